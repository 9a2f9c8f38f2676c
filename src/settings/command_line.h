#pragma once
// The program's command line: the server-base options, --log, --help,
// --help-all, --version and the hidden --startup-markers of the start-up
// benchmark, beside the options Qt reads itself (-platform, -style, ...).
// Anything else is refused with a message instead of being ignored.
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
    enum class Action { Run, Help, HelpAll, Version, Refuse };
    Action action = Action::Run;
    QString reply; // what to print for Help, HelpAll, Version and Refuse
    bool startupMarkers = false;
    bool debugLog = false; // --log
};

// `arguments` program name first, as the system hands them over: Qt's own
// options (-platform offscreen, --style=Fusion, ...) are accepted and left to
// Qt, whether or not Qt has taken them out already. The server bases
// themselves are read by online_config_load().
CommandLine command_line_parse(const QStringList &arguments);

// The arguments without the options Qt's application object reads itself,
// each with its value where it takes one.
QStringList command_line_without_qt_options(const QStringList &arguments);

// Answers --help, --help-all, --version and every refusal before any window
// system is needed, so that they work without a display and before anything
// is fetched: the reply's exit code, or -1 when the program is to start.
int command_line_answer_early(int argc, char *argv[]);

// Prints the reply (help and version to standard output, a refusal to
// standard error) and returns the exit code: 0, or 1 for a refusal.
int command_line_answer(const CommandLine &commandLine);
