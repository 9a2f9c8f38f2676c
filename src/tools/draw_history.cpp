/*
 * Merges pasted draw lines into a stored history kept oldest first by issue. The text's lines are
 * counted against the limit, then parsed, and each parsed draw is checked against the stored draws
 * and against the text's other lines. The draws taken are sorted by issue and merged in. Issue
 * order comes from a byte key compared plainly, shared by the merge and issue_before. The history
 * is written back as tab-separated lines in a file named per lottery.
 */
#include "tools/draw_history.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// The issue as one byte string whose plain order is issue_before's: each
// part without its leading zeros, after a byte giving its length.
QByteArray issueKey(QStringView issue)
{
    QByteArray key;
    key.reserve(issue.size() + 4);
    qsizetype at = 0;
    while (at < issue.size()) {
        qsizetype end = at;
        while (end < issue.size() && issue[end] != u'-')
            ++end;
        qsizetype first = at;
        // At least one character of each part is kept, so "000" becomes "0". Example:
        // "20240101-023" gives byte 0x28 then "20240101", and byte 0x22 then "23"; against
        // "20240101-100" the second part's length byte 0x22 < 0x23 puts 023 first. "023" and "23"
        // give the same key.
        while (first + 1 < end && issue[first] == u'0')
            ++first;
        // The length byte is capped so it stays between 0x20 and 0x7F.
        key.append(char(0x20 + std::min<qsizetype>(end - first, 0x5F)));
        for (qsizetype i = first; i < end; ++i)
            key.append(char(issue[i].unicode()));
        at = end + 1;
    }
    return key;
}

qsizetype countLines(QStringView text)
{
    // A count of lines holding more than CR, spaces and tabs, made without parsing, so that an
    // oversized paste is refused before any draw is built.
    qsizetype lines = 0;
    bool content = false;
    for (QChar c : text) {
        if (c == u'\n') {
            lines += content ? 1 : 0;
            content = false;
        } else if (c != u'\r' && c != u' ' && c != u'\t') {
            content = true;
        }
    }
    return lines + (content ? 1 : 0);
}

bool sameNumbers(const Draw &a, const Draw &b)
{
    // All ten slots are compared; the slots past a draw's size stay zero as Draw initialises them.
    return a.numbers == b.numbers;
}

Failure tooLarge(int limit)
{
    // 100000 reads "10万"; 12345 stays "12345".
    const QString most = limit % 10000 == 0 ? QStringLiteral("%1万").arg(limit / 10000) : QString::number(limit);
    return failure(Failure::Kind::TooLarge,
                   QStringLiteral("开奖历史最多保存%1期，这些号码超出了上限，未合并").arg(most));
}

} // namespace

bool issue_before(QStringView a, QStringView b)
{
    return issueKey(a) < issueKey(b);
}

Result<HistoryMerge> merge_draw_history(Lottery lottery, const std::vector<Draw> &history, QStringView text, int limit)
{
    // A first, rough check on lines; the check before the merge counts the draws actually added.
    if (countLines(text) > limit)
        return tooLarge(limit);
    DrawHistory pasted = parse_draw_history(lottery, text);
    HistoryMerge out;
    out.problems = std::move(pasted.problems);

    // The stored draws by issue.
    QHash<QByteArray, std::size_t> stored;
    stored.reserve(qsizetype(history.size()));
    // Once any draw, stored or pasted, has an issue, every pasted draw needs one, or the merged
    // list could not be ordered by issue.
    bool numbered = false;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (!history[i].issue.isEmpty()) {
            stored.insert(issueKey(history[i].issue), i);
            numbered = true;
        }
    }
    for (const Draw &d : pasted.draws)
        numbered = numbered || !d.issue.isEmpty();

    // The text's own draws by issue: for each draw the first of its issue,
    // and for that first whether a later line gave the issue other numbers.
    // A kept history is written oldest first, so its equal issues stand
    // together and a look at the neighbour does what a table would.
    const std::size_t n = pasted.draws.size();
    std::vector<QByteArray> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!pasted.draws[i].issue.isEmpty())
            keys[i] = issueKey(pasted.draws[i].issue);
    }
    // Empty keys sort before all others, so a text mixing draws with and without issues usually
    // takes the hash path.
    const bool inOrder = std::is_sorted(keys.begin(), keys.end());
    std::vector<std::size_t> first(n);
    std::vector<char> conflict(n, 0);
    std::vector<int> lineOf(n);
    QHash<QByteArray, std::size_t> firstByKey;
    if (!inOrder)
        firstByKey.reserve(qsizetype(n));
    for (std::size_t i = 0; i < n; ++i) {
        lineOf[i] = pasted.draws[i].line;
        first[i] = i;
        if (keys[i].isEmpty())
            continue;
        if (inOrder) {
            if (i > 0 && keys[i] == keys[i - 1])
                first[i] = first[i - 1];
        } else if (const auto it = firstByKey.constFind(keys[i]); it != firstByKey.constEnd()) {
            first[i] = *it;
        } else {
            firstByKey.insert(keys[i], i);
        }
        // The mark goes on the first draw of the issue, so every line of that issue is refused
        // below, the first included.
        if (first[i] != i && !sameNumbers(pasted.draws[first[i]], pasted.draws[i]))
            conflict[first[i]] = 1;
    }

    // The draws taken are moved to the front of the parsed ones, their keys
    // with them: a kept history of a million draws is not copied again.
    std::vector<Draw> &fresh = pasted.draws;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Draw &d = fresh[i];
        const auto skip = [&](const QString &reason) {
            out.problems.push_back({d.line, d.issue.isEmpty() ? d.text : d.issue + u' ' + d.text, reason});
        };
        if (d.issue.isEmpty()) {
            if (numbered) {
                skip(QStringLiteral("没有期号，无法与有期号的历史合并"));
                continue;
            }
        } else if (const auto s = stored.constFind(keys[i]); s != stored.constEnd()) {
            const Draw &old = history[*s];
            if (sameNumbers(old, d))
                out.duplicates.push_back({d.line, d.issue + u' ' + d.text, QStringLiteral("历史中已有")});
            else
                skip(QStringLiteral("与历史中第%1期的号码%2不同，未合并").arg(old.issue, old.text));
            continue;
        } else if (conflict[first[i]]) {
            skip(QStringLiteral("期号%1在这段文字里出现了不同的号码，未合并").arg(d.issue));
            continue;
        } else if (first[i] != i) {
            out.duplicates.push_back(
                {d.line, d.issue + u' ' + d.text, QStringLiteral("与第%1行相同").arg(lineOf[first[i]])});
            continue;
        }
        // Compaction keeps keys[i] paired with fresh[i] for the sort below.
        if (kept != i) {
            fresh[kept] = std::move(d);
            keys[kept] = std::move(keys[i]);
        }
        ++kept;
    }
    fresh.resize(kept);
    keys.resize(kept);
    // Parse problems and merge skips come in two batches; sorting by line interleaves them. The
    // sort is not stable, so entries sharing a line may change order.
    std::sort(out.problems.begin(), out.problems.end(),
              [](const DrawProblem &a, const DrawProblem &b) { return a.line < b.line; });

    // Counted after duplicates are dropped, so a paste that repeats stored draws can still fit.
    if (history.size() + fresh.size() > std::size_t(limit))
        return tooLarge(limit);
    out.added = int(fresh.size());
    const bool freshInOrder = !numbered || std::is_sorted(keys.begin(), keys.end());
    // With nothing stored and new draws already in issue order, the parsed vector becomes the
    // history without copying.
    if (history.empty() && freshInOrder) {
        out.draws = std::move(fresh);
        return out;
    }
    out.draws.reserve(history.size() + fresh.size());
    out.draws.insert(out.draws.end(), history.begin(), history.end());
    if (numbered) {
        // Oldest first by issue; the history is in that order already, so
        // only the new draws need sorting before the two runs are merged.
        std::vector<std::size_t> order(fresh.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        // Stable, so draws sharing a key keep their text order.
        if (!freshInOrder)
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        const std::size_t mid = out.draws.size();
        for (std::size_t i : order)
            out.draws.push_back(std::move(fresh[i]));
        // Both runs are in issue order. No issue appears in both runs, because stored issues were
        // skipped above.
        if (mid > 0 && !fresh.empty()) {
            std::inplace_merge(out.draws.begin(), out.draws.begin() + std::ptrdiff_t(mid), out.draws.end(),
                               [](const Draw &a, const Draw &b) { return issue_before(a.issue, b.issue); });
        }
    } else {
        // Without issues, new draws follow the stored ones in text order.
        for (Draw &d : fresh)
            out.draws.push_back(std::move(d));
    }
    return out;
}

QString history_text(const std::vector<Draw> &draws)
{
    QString out;
    out.reserve(qsizetype(draws.size()) * 48);
    for (const Draw &d : draws) {
        // A draw without an issue starts its line with a tab, which parsing trims away.
        out += d.issue;
        out += u'\t';
        out += d.text;
        out += QStringLiteral("\r\n");
    }
    return out;
}

QByteArray history_file_bytes(const std::vector<Draw> &draws)
{
    return history_text(draws).toUtf8();
}

Result<HistoryMerge> read_history_text(Lottery lottery, QStringView text)
{
    // No stored history and merge_draw_history's default limit; duplicates and conflicts within
    // the text are still reported.
    return merge_draw_history(lottery, {}, text);
}

QString history_file_name(Lottery lottery)
{
    switch (lottery) {
    case Lottery::Ssc: return QStringLiteral("history_ssc.txt");
    case Lottery::C11x5: return QStringLiteral("history_11x5.txt");
    case Lottery::Pk10: return QStringLiteral("history_pk10.txt");
    }
    // Reached only for a value outside the three lotteries.
    return {};
}
