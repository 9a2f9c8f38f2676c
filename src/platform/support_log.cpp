/*
 * Copies the messages of the qimora.* logging categories into a size-capped file, and still passes
 * every message on to the handler that was installed before. The log and the previous handler are
 * file-scope globals, so only one log is active at a time. support_log_install creates the log and
 * installs the handler; support_log_uninstall restores the old handler and drops the log. append
 * builds the whole line before it takes the mutex, then rotates the file and writes the line under
 * that lock.
 */
#include "platform/support_log.h"

#include "platform/log_categories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

// With QtInfoMsg as the default threshold, debug messages in these categories stay off until
// support_log_enable_debug sets a filter rule.
Q_LOGGING_CATEGORY(lcOnline, "qimora.online", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "qimora.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcClipboard, "qimora.clipboard", QtInfoMsg)

namespace {

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

std::unique_ptr<SupportLog> g_log;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Comparing the first 7 characters against "qimora." keeps other libraries' categories out of
    // the file; every message still reaches the previous handler below.
    if (g_log && context.category && qstrncmp(context.category, "qimora.", 7) == 0)
        g_log->append(type, context.category, message);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

SupportLog::SupportLog(QString path, qint64 maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

bool SupportLog::append(QtMsgType type, const char *category, const QString &message)
{
    QString text = message;
    // One message, one line, whatever it holds.
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + ' ' + levelName(type) +
                            ' ' + category + ": " + text.toUtf8() + '\n';

    const QMutexLocker lock(&mutex_);
    const qint64 size = QFileInfo(path_).size();
    // Rotation happens only when the file already has content: with the 262144-byte cap, a
    // 261000-byte file and a 2000-byte line, the file becomes .1 and the line starts a new file.
    if (size > 0 && size + line.size() > maxBytes_) {
        const QString older = path_ + QStringLiteral(".1");
        // QFile::rename does not overwrite an existing target, so the older copy is removed first.
        QFile::remove(older);
        QFile::rename(path_, older);
    }
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // A line longer than the whole cap is cut to fit.
    const QByteArray kept = line.size() > maxBytes_ ? line.left(maxBytes_ - 1) + '\n' : line;
    return file.write(kept) == kept.size();
}

QString support_log_install(const QString &folder, qint64 maxBytes)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("qimora.log"));
    g_log = std::make_unique<SupportLog>(path, maxBytes);
    const QtMessageHandler previous = qInstallMessageHandler(handler);
    // Without this check a second install would record the handler as its own predecessor, and the
    // handler would then call itself without end.
    if (previous != handler)
        g_previous = previous;
    return path;
}

void support_log_uninstall()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_log.reset();
}

QString support_log_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void support_log_enable_debug()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qimora.*.debug=true"));
}
