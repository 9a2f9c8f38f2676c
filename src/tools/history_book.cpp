/*
 * Keeps one lazily loaded draw list per lottery in draws_, filled from that lottery's file the
 * first time draws is called. merge builds on those cached draws, writes the file only when draws
 * were added, and replaces the cached list only after that write succeeds. With an empty folder
 * path nothing is ever read or written, so the histories last for this run only.
 */
#include "tools/history_book.h"

#include "platform/file_write.h"
#include "platform/log_categories.h"
#include "tools/list_file.h"
#include "tools/list_limits.h"

#include <QDir>
#include <QFileInfo>

HistoryBook::HistoryBook(QString folder) : folder_(std::move(folder)) {}

QString HistoryBook::path(Lottery lottery) const
{
    return folder_.isEmpty() ? QString() : QDir(folder_).filePath(history_file_name(lottery));
}

const std::vector<Draw> &HistoryBook::draws(Lottery lottery)
{
    // The slot is indexed by the lottery's enum value; a filled optional means the lottery was
    // already loaded, even if that load found nothing.
    std::optional<std::vector<Draw>> &slot = draws_[std::size_t(lottery)];
    if (slot)
        return *slot;
    // The empty history is set before reading, so every early return below leaves the lottery
    // marked as loaded and a bad file is not read again on each call.
    slot.emplace();
    const QString file = path(lottery);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return *slot;
    const Result<QString> text = read_list_file(file, kDrawHistoryLimits);
    if (!text) {
        qCWarning(lcFiles).noquote() << "draw history not read:" << text.reason();
        return *slot;
    }
    Result<HistoryMerge> read = read_history_text(lottery, *text);
    if (!read) {
        qCWarning(lcFiles).noquote() << "draw history not read:" << read.reason();
        return *slot;
    }
    if (!read->problems.empty())
        qCWarning(lcFiles).noquote() << "draw history:" << read->problems.size() << "lines skipped";
    *slot = std::move(read).value().draws;
    return *slot;
}

Result<HistoryMerge> HistoryBook::merge(Lottery lottery, QStringView text)
{
    // Merging starts from the cached draws, loading them from the file first if this is the
    // lottery's first use.
    Result<HistoryMerge> merged = merge_draw_history(lottery, draws(lottery), text);
    if (!merged)
        return merged;
    const QString file = path(lottery);
    // Nothing is written when the merge added no draws, for example when a paste holds only draws
    // already known.
    if (!file.isEmpty() && merged->added > 0) {
        if (!QDir().mkpath(folder_))
            return failure(Failure::Kind::NoPermission,
                           QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder_)));
        if (const Outcome written = replace_file_bytes(file, history_file_bytes(merged->draws)); !written) {
            qCWarning(lcFiles).noquote() << "draw history not saved:" << written.reason();
            return written.failure();
        }
    }
    // The cache changes only after a successful write or when there is no file, so a failed write
    // leaves cache and file as they were.
    draws_[std::size_t(lottery)] = merged->draws;
    return merged;
}
