#pragma once
// The support log: what the program's logging categories ("qimora.*")
// report is appended, one line a message, to a file in the user's data
// folder that a user can send in. The file never grows past a cap: when the
// next line would pass it, the file becomes "<name>.1" (replacing an older
// one) and a new file starts, so at most twice the cap is kept.
#include <QMutex>
#include <QString>
#include <QtGlobal>

inline constexpr qint64 kSupportLogMaxBytes = 256 * 1024;

class SupportLog {
public:
    SupportLog(QString path, qint64 maxBytes = kSupportLogMaxBytes);

    // Appends "<UTC time> <level> <category>: <message>" and a line break;
    // false when the file cannot be written (nothing else is done then).
    bool append(QtMsgType type, const char *category, const QString &message);

    const QString &path() const { return path_; }

private:
    QString path_;
    qint64 maxBytes_;
    QMutex mutex_;
};

// Sends the messages of the qimora.* categories to a support log at
// folder/qimora.log as well as to where they went before (the console).
// The folder is created when missing. Returns the log's path.
QString support_log_install(const QString &folder, qint64 maxBytes = kSupportLogMaxBytes);

// Restores the message handler that was in place before the install.
void support_log_uninstall();

// Lets the debug messages of the qimora.* categories through (they are off
// by default), as QT_LOGGING_RULES="qimora.*.debug=true" does; rules in that
// variable still have the last word.
void support_log_enable_debug();

// The folder install uses in the program: the user's data folder.
QString support_log_folder();
