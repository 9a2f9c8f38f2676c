/*
 * Exports a result box to the desktop. It derives the bet count from two captions and builds the
 * file name from the play type, the count and the locale's time. It picks a path that avoids
 * existing files, writes the text, and turns the outcome into message-box text. export_result
 * calls export_file_name and then unique_export_path before writing. Each failure goes through
 * exportFailure, which logs it and puts the path on its own line.
 */
#include "lottery/export_name.h"

#include "common/file_rules.h"
#include "lottery/bet_text.h"
#include "platform/log_categories.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

// The line break used in message-box texts; in the log it is replaced by a space, so each failure
// logs on a single line.
const QString kCrLf = QStringLiteral("\r\n");

// The locale's long time format without its time-zone field: the time with
// seconds as the system shows it ("HH:mm:ss", "h:mm:ss AP", ...).
QString time_format_without_zone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    // Quote characters switch literal text on and off and are themselves kept, so a 't' inside
    // quotes survives and only an unquoted 't', the zone field, is dropped.
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    // Some locales bracket the zone, "h:mm:ss [t]".
    out.remove(QStringLiteral("[]"));
    out.remove(QStringLiteral("()"));
    // simplified() removes the space the zone leaves behind, e.g. "h:mm:ss t" becomes "h:mm:ss".
    return out.simplified();
}

Failure exportFailure(Failure::Kind kind, const QString &reason, const QString &where)
{
    QString full = reason;
    if (!where.isEmpty())
        full += kCrLf + QStringLiteral("位置：") + QDir::toNativeSeparators(where);
    // The play-type name and the path only: the bets stay out of the log.
    qCWarning(lcFiles).noquote() << "export failed:" << QString(full).replace(kCrLf, QStringLiteral(" "));
    return failure(kind, full);
}

bool taken(const QString &path)
{
    // A dangling link counts as taken: creating the file would fail there.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

int export_bet_count(QStringView firstCaption, QStringView secondCaption)
{
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    // The sum is done in 64 bits and then clamped, so two very large captions cannot overflow:
    // 2,000,000,000 plus 2,000,000,000 gives INT_MAX.
    const qint64 sum = qint64(count_from_text(secondCaption, lo, hi)) + qint64(count_from_text(firstCaption, lo, hi));
    return int(std::clamp<qint64>(sum, lo, hi));
}

QString export_time_text(QTime time, const QLocale &locale)
{
    QString text = locale.toString(time, time_format_without_zone(locale));
    text.replace(u':', u';');
    return text;
}

QString export_file_name(const QString &name, int count, QTime time, const QLocale &locale)
{
    return name + QString::number(count) + QStringLiteral("注 ") + export_time_text(time, locale) +
           QStringLiteral(".txt");
}

QString unique_export_path(const QString &folder, const QString &fileName)
{
    const QString first = folder + u'/' + fileName;
    if (!taken(first))
        return first;
    const QString extension = QStringLiteral(".txt");
    const bool hasExtension = fileName.endsWith(extension);
    const QString stem = hasExtension ? fileName.chopped(extension.size()) : fileName;
    const QString tail = hasExtension ? extension : QString();
    // The loop has no upper bound; it checks each numbered candidate on disk in turn and returns
    // the first free one, e.g. "a.txt" taken and "a (2).txt" taken gives "a (3).txt".
    for (int n = 2;; ++n) {
        const QString candidate = folder + u'/' + stem + QStringLiteral(" (") + QString::number(n) + u')' + tail;
        if (!taken(candidate))
            return candidate;
    }
}

ExportOutcome export_result(const QString &text, int betCount, const QString &name, DesktopFolder &desktop, QTime now,
                            const QLocale &locale)
{
    const QString folder = desktop.path();
    // An empty path means no desktop folder was reported, so there is no location to add to the
    // reason.
    if (folder.isEmpty())
        return exportFailure(Failure::Kind::NotFound, QStringLiteral("找不到桌面文件夹。"), {});
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return exportFailure(Failure::Kind::NotFound, QStringLiteral("桌面文件夹不存在。"), folder);
    if (!folderInfo.isDir())
        return exportFailure(Failure::Kind::NotFound, QStringLiteral("桌面路径不是文件夹。"), folder);

    const QString path = unique_export_path(folder, export_file_name(name, betCount, now, locale));
    // The write asks for a new file; on failure its kind is kept and its reason is wrapped in the
    // user-facing sentence, with the path as the location.
    if (const Outcome written = write_text_file(path, text, WriteMode::CreateNew); !written)
        return exportFailure(written.failure().kind,
                             QStringLiteral("无法写入文件（") + written.reason() + QStringLiteral("）。"), path);

    qCDebug(lcFiles).noquote() << "exported to" << QDir::toNativeSeparators(path);
    // The reported name is taken from the final path, so it includes any " (n)" that
    // unique_export_path added.
    return ExportedFile{path, QFileInfo(path).fileName()};
}

QString export_message(const ExportOutcome &outcome)
{
    // On failure the reason already carries the "位置：" line that exportFailure added.
    if (!outcome)
        return QStringLiteral("导出失败，没有导出任何文件。") + kCrLf + kCrLf + QStringLiteral("原因：") +
               outcome.reason();
    return QStringLiteral("导出成功") + kCrLf + kCrLf + QStringLiteral("位于桌面") + kCrLf + kCrLf +
           QStringLiteral("文件名称:") + outcome->fileName;
}
