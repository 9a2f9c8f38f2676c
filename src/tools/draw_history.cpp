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
        while (first + 1 < end && issue[first] == u'0')
            ++first;
        key.append(char(0x20 + std::min<qsizetype>(end - first, 0x5F)));
        for (qsizetype i = first; i < end; ++i)
            key.append(char(issue[i].unicode()));
        at = end + 1;
    }
    return key;
}

qsizetype countLines(QStringView text)
{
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
    return a.numbers == b.numbers;
}

Failure tooLarge(int limit)
{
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
    if (countLines(text) > limit)
        return tooLarge(limit);
    DrawHistory pasted = parse_draw_history(lottery, text);
    HistoryMerge out;
    out.problems = std::move(pasted.problems);

    // The stored draws by issue.
    QHash<QByteArray, std::size_t> stored;
    stored.reserve(qsizetype(history.size()));
    bool numbered = false;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (!history[i].issue.isEmpty()) {
            stored.insert(issueKey(history[i].issue), i);
            numbered = true;
        }
    }
    for (const Draw &d : pasted.draws)
        numbered = numbered || !d.issue.isEmpty();

    // The text's own draws by issue: the first line of each, and whether a
    // later line gave that issue other numbers.
    struct Seen {
        std::size_t first;
        bool conflict = false;
    };
    QHash<QByteArray, Seen> inText;
    inText.reserve(qsizetype(pasted.draws.size()));
    std::vector<QByteArray> keys(pasted.draws.size());
    for (std::size_t i = 0; i < pasted.draws.size(); ++i) {
        const Draw &d = pasted.draws[i];
        if (d.issue.isEmpty())
            continue;
        keys[i] = issueKey(d.issue);
        auto it = inText.find(keys[i]);
        if (it == inText.end())
            inText.insert(keys[i], Seen{i});
        else if (!sameNumbers(pasted.draws[it->first], d))
            it->conflict = true;
    }

    std::vector<Draw> fresh;
    fresh.reserve(pasted.draws.size());
    for (std::size_t i = 0; i < pasted.draws.size(); ++i) {
        Draw &d = pasted.draws[i];
        const auto skip = [&](const QString &reason) {
            out.problems.push_back({d.line, d.issue.isEmpty() ? d.text : d.issue + u' ' + d.text, reason});
        };
        if (d.issue.isEmpty()) {
            if (numbered) {
                skip(QStringLiteral("没有期号，无法与有期号的历史合并"));
                continue;
            }
            fresh.push_back(std::move(d));
            continue;
        }
        if (const auto s = stored.constFind(keys[i]); s != stored.constEnd()) {
            const Draw &old = history[*s];
            if (sameNumbers(old, d))
                out.duplicates.push_back({d.line, d.issue + u' ' + d.text, QStringLiteral("历史中已有")});
            else
                skip(QStringLiteral("与历史中第%1期的号码%2不同，未合并").arg(old.issue, old.text));
            continue;
        }
        const Seen &seen = inText[keys[i]];
        if (seen.conflict) {
            skip(QStringLiteral("期号%1在这段文字里出现了不同的号码，未合并").arg(d.issue));
            continue;
        }
        if (seen.first != i) {
            out.duplicates.push_back(
                {d.line, d.issue + u' ' + d.text, QStringLiteral("与第%1行相同").arg(pasted.draws[seen.first].line)});
            continue;
        }
        fresh.push_back(std::move(d));
    }
    std::sort(out.problems.begin(), out.problems.end(),
              [](const DrawProblem &a, const DrawProblem &b) { return a.line < b.line; });

    if (history.size() + fresh.size() > std::size_t(limit))
        return tooLarge(limit);
    out.added = int(fresh.size());
    out.draws.reserve(history.size() + fresh.size());
    out.draws.insert(out.draws.end(), history.begin(), history.end());
    if (numbered) {
        // Oldest first by issue; the history is in that order already, so
        // only the new draws need sorting before the two runs are merged.
        std::vector<QByteArray> freshKeys;
        freshKeys.reserve(fresh.size());
        for (const Draw &d : fresh)
            freshKeys.push_back(issueKey(d.issue));
        std::vector<std::size_t> order(fresh.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        if (!std::is_sorted(freshKeys.begin(), freshKeys.end())) {
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return freshKeys[a] < freshKeys[b]; });
        }
        const std::size_t mid = out.draws.size();
        for (std::size_t i : order)
            out.draws.push_back(std::move(fresh[i]));
        if (mid > 0 && !fresh.empty()) {
            std::inplace_merge(out.draws.begin(), out.draws.begin() + std::ptrdiff_t(mid), out.draws.end(),
                               [](const Draw &a, const Draw &b) { return issue_before(a.issue, b.issue); });
        }
    } else {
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
    return merge_draw_history(lottery, {}, text);
}

QString history_file_name(Lottery lottery)
{
    switch (lottery) {
    case Lottery::Ssc: return QStringLiteral("history_ssc.txt");
    case Lottery::C11x5: return QStringLiteral("history_11x5.txt");
    case Lottery::Pk10: return QStringLiteral("history_pk10.txt");
    }
    return {};
}
