#pragma once
// The program's command line: the server-base options, --log, --help,
// --version and the hidden --startup-markers of the start-up benchmark. Anything else
// is refused with a message instead of being ignored.
#include <QString>
#include <QStringList>

// Hidden option for the start-up benchmark: print "qimora: shown" once the
// window is shown and "qimora: usable" once start-up has released it, then
// end the program.
inline constexpr char kStartupMarkersOption[] = "startup-markers";

// Switches on the debug detail of the qimora.* logging categories, as
// QT_LOGGING_RULES="qimora.*.debug=true" does, for a maintainer or a user
// asked to send in the support log.
inline constexpr char kLogOption[] = "log";

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    QString reply; // what to print for Help, Version and Refuse
    bool startupMarkers = false;
    bool debugLog = false; // --log
};

// `arguments` as QCoreApplication::arguments() gives them, program name
// first (Qt's own options such as -platform already taken out by Qt). The
// server bases themselves are read by online_config_load().
CommandLine command_line_parse(const QStringList &arguments);

// Answers --help and --version before any window system is needed, so that
// they work without a display: the reply's exit code, or -1 when the program
// is to start (Qt's own options and refusals are dealt with once the
// application object has taken out what belongs to Qt).
int command_line_answer_early(int argc, char *argv[]);

// Prints the reply (help and version to standard output, a refusal to
// standard error) and returns the exit code: 0, or 1 for a refusal.
int command_line_answer(const CommandLine &commandLine);
