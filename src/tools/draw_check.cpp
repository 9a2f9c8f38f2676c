#include "tools/draw_check.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The fewest digits of an issue written with no separator before a block
// of numbers ("2024010102312345"); a block with a few digits too many is a
// mistyped draw, not an issue.
constexpr qsizetype kGluedIssueDigits = 7;

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u',':
    case u'，':
    case u'、':
    case u';':
    case u'；':
    case u'|':
    case u'/':
    case u'-':
    case u':':
    case u'：':
    case u'.':
    case u'第':
    case u'期': return true;
    default: return false;
    }
}

// How a line's runs of digits divide into the issue and the numbers.
struct IssueAndNumbers {
    std::size_t issueRuns = 0; // the leading runs that are the issue, whole
    // The issue's last piece when it is not a whole run of its own kind: a
    // short run joined to the issue by a dash ("20240101-01"), or the
    // digits before a block of numbers written straight after the issue.
    QStringView suffix;
    bool suffixRun = false; // suffix is run issueRuns (not part of a block)
    QStringView block;      // the numbers as one block of digits; empty when they stand apart
};

// A line ends in the numbers; what stands before them is the issue, in the
// forms the draw lists print: "20240101023", "20240101-023",
// "20240101-01", "第20240101023期", followed by any separator or none.
// A short run joined to a longer one by a dash is the issue's suffix, never
// a number, unless dashes also part the numbers and the count then fits
// ("20240101-01-02-03-04-05" is issue 20240101 and five numbers). Where a
// draw holds every number of the lottery (PK10's ten places), one short
// run more than a draw, at the start of the line, is the day's draw
// number ("5 01 02 ... 10"): ten numbers after it leave it no other part.
IssueAndNumbers splitIssue(const std::vector<QStringView> &runs, const std::vector<QStringView> &gaps, int size,
                           int width, bool everyNumber)
{
    IssueAndNumbers out;
    const std::size_t n = runs.size();
    const qsizetype blockLength = qsizetype(size) * width;
    const auto dashJoined = [&](std::size_t i) {
        return i >= 1 && i < n && gaps[i] == u"-" && runs[i - 1].size() >= 3;
    };
    const QStringView last = runs.back();
    if (last.size() == blockLength) {
        out.issueRuns = n - 1;
        out.block = last;
        return out;
    }
    if (last.size() > blockLength) {
        // The issue written straight before the block: the digits ahead of
        // it complete a dashed issue, or are a whole issue long enough that
        // no mistyped draw reads as one.
        const QStringView head = last.first(last.size() - blockLength);
        out.issueRuns = n; // no numbers unless the head is an issue
        if (dashJoined(n - 1) || head.size() >= kGluedIssueDigits) {
            out.issueRuns = n - 1;
            out.suffix = head;
            out.block = last.sliced(head.size());
        }
        return out;
    }
    // Separate numbers of one or two digits, at the end of the line.
    std::size_t first = n;
    while (first > 0 && runs[first - 1].size() <= 2)
        --first;
    out.issueRuns = first;
    const std::size_t count = n - first;
    if (everyNumber && first == 0 && count == std::size_t(size) + 1) {
        out.issueRuns = 1;
        return out;
    }
    if (first > 0 && count > 0 && dashJoined(first)) {
        const bool dashesPartNumbers = first + 1 < n && gaps[first + 1] == u"-";
        if (count == std::size_t(size) + 1 || !(dashesPartNumbers && count == std::size_t(size))) {
            out.suffix = runs[first];
            out.suffixRun = true;
        }
    }
    return out;
}

// Ascending numbers → every k-subset, in ascending order of the subsets.
void subsets(const int *numbers, int n, int k, int start, BetNumbers &pick, int depth, const BetShape &shape,
             std::vector<std::uint32_t> &out)
{
    if (depth == k) {
        out.push_back(std::uint32_t(bet_ordinal(shape, pick)));
        return;
    }
    for (int i = start; i <= n - (k - depth); ++i) {
        pick[std::size_t(depth)] = numbers[i];
        subsets(numbers, n, k, i + 1, pick, depth + 1, shape, out);
    }
}

// Every r-subset of n ascending numbers, in ascending order.
void collectSubsets(const int *numbers, int n, int r, int start, BetNumbers &pick, int depth,
                    std::vector<BetNumbers> &out)
{
    if (depth == r) {
        out.push_back(pick);
        return;
    }
    for (int i = start; i <= n - (r - depth); ++i) {
        pick[std::size_t(depth)] = numbers[i];
        collectSubsets(numbers, n, r, i + 1, pick, depth + 1, out);
    }
}

QString drawText(Lottery lottery, const std::array<int, 10> &numbers)
{
    QString out;
    const int n = draw_size(lottery);
    out.reserve(lottery == Lottery::Ssc ? n : 3 * n - 1);
    for (int i = 0; i < n; ++i) {
        const int v = numbers[std::size_t(i)];
        if (lottery == Lottery::Ssc) {
            out += QChar(u'0' + v);
        } else {
            if (i)
                out += u' ';
            out += QChar(u'0' + v / 10);
            out += QChar(u'0' + v % 10);
        }
    }
    return out;
}

} // namespace

int draw_size(Lottery lottery)
{
    return lottery == Lottery::Pk10 ? 10 : 5;
}

DrawHistory parse_draw_history(Lottery lottery, QStringView text)
{
    DrawHistory out;
    // A draw a line: room for as many as the text has lines, so that a kept
    // history of a hundred thousand draws is not moved as it grows.
    out.draws.reserve(std::size_t(text.count(u'\n') + 1));
    const int size = draw_size(lottery);
    const int low = lottery == Lottery::Ssc ? 0 : 1;
    const int high = lottery == Lottery::Ssc ? 9 : lottery == Lottery::C11x5 ? 11 : 10;
    // A block of digits without separators: one digit a number for SSC,
    // two for the others.
    const int width = lottery == Lottery::Ssc ? 1 : 2;

    // A history runs to a million lines: the runs of each are read into the
    // same two lists.
    std::vector<QStringView> runs;
    std::vector<QStringView> gaps;
    std::vector<int> numbers;
    int lineNo = 0;
    qsizetype at = 0;
    while (at <= text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView raw = text.sliced(at, end - at);
        ++lineNo;
        at = end;
        if (at < text.size() && text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        ++at;

        const QStringView line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const auto refuse = [&](const QString &reason) { out.problems.push_back({lineNo, line.toString(), reason}); };

        // The runs of digits, each with the separators written before it.
        runs.clear();
        gaps.clear();
        bool readable = true;
        qsizetype gapFrom = 0;
        for (qsizetype i = 0; i < line.size();) {
            if (isDigit(line[i])) {
                qsizetype j = i;
                while (j < line.size() && isDigit(line[j]))
                    ++j;
                gaps.push_back(line.sliced(gapFrom, i - gapFrom));
                runs.push_back(line.sliced(i, j - i));
                i = j;
                gapFrom = j;
            } else if (isSeparator(line[i])) {
                ++i;
            } else {
                readable = false;
                break;
            }
        }
        if (!readable || runs.empty()) {
            refuse(QStringLiteral("无法识别，已跳过"));
            continue;
        }

        numbers.clear();
        const IssueAndNumbers read = splitIssue(runs, gaps, size, width, high - low + 1 == size);
        if (!read.block.isEmpty()) {
            for (qsizetype i = 0; i < read.block.size(); i += width) {
                int v = 0;
                for (int d = 0; d < width; ++d)
                    v = v * 10 + (read.block[i + d].unicode() - u'0');
                numbers.push_back(v);
            }
        } else {
            // Runs of one or two digits.
            for (std::size_t i = read.issueRuns + (read.suffixRun ? 1 : 0); i < runs.size(); ++i) {
                int v = 0;
                for (QChar d : runs[i])
                    v = v * 10 + (d.unicode() - u'0');
                numbers.push_back(v);
            }
        }
        if (numbers.empty()) {
            // One block of the wrong length: as many numbers as its digits make.
            const qsizetype digits = runs.back().size();
            if (digits % width != 0) {
                refuse(QStringLiteral("无法识别，已跳过"));
                continue;
            }
            refuse(QStringLiteral("号码个数不对：应为%1个，这里是%2个").arg(size).arg(digits / width));
            continue;
        }
        if (int(numbers.size()) != size) {
            refuse(QStringLiteral("号码个数不对：应为%1个，这里是%2个").arg(size).arg(numbers.size()));
            continue;
        }
        QString problem;
        std::uint32_t seen = 0;
        for (int v : numbers) {
            if (v < low || v > high) {
                problem = QStringLiteral("号码%1超出范围").arg(v);
                break;
            }
            if (lottery != Lottery::Ssc && (seen & (1u << v))) {
                problem = QStringLiteral("号码%1重复").arg(v, 2, 10, QLatin1Char('0'));
                break;
            }
            seen |= 1u << v;
        }
        if (!problem.isEmpty()) {
            refuse(problem);
            continue;
        }

        Draw draw;
        draw.line = lineNo;
        // The issue's parts joined by dashes.
        for (std::size_t i = 0; i < read.issueRuns; ++i) {
            if (i)
                draw.issue += u'-';
            draw.issue += runs[i];
        }
        if (!read.suffix.isEmpty()) {
            if (read.issueRuns > 0)
                draw.issue += u'-';
            draw.issue += read.suffix;
        }
        std::copy(numbers.begin(), numbers.end(), draw.numbers.begin());
        draw.text = drawText(lottery, draw.numbers);
        out.draws.push_back(std::move(draw));
    }
    return out;
}

std::vector<std::uint32_t> winning_bets(const CheckPlay &play, const Draw &draw)
{
    std::vector<std::uint32_t> out;
    const int k = play.shape.k;
    BetNumbers bet{};
    switch (play.rule) {
    case HitRule::Direct:
        for (int i = 0; i < k; ++i)
            bet[std::size_t(i)] = draw.numbers[std::size_t(play.from + i)];
        out.push_back(std::uint32_t(bet_ordinal(play.shape, bet)));
        break;
    case HitRule::Group: {
        for (int i = 0; i < k; ++i)
            bet[std::size_t(i)] = draw.numbers[std::size_t(play.from + i)];
        sort_numbers(bet, k);
        // Digits of another form are no bet of the shape: a pair pays no
        // 组六 or 二星组选, three different digits no 组三.
        const int o = bet_ordinal(play.shape, bet);
        if (o >= 0)
            out.push_back(std::uint32_t(o));
        break;
    }
    case HitRule::AnyOf: {
        std::array<int, 10> sorted = draw.numbers;
        const int n = draw_size(play.shape.lottery);
        std::sort(sorted.begin(), sorted.begin() + n);
        if (k <= n) {
            subsets(sorted.data(), n, k, 0, bet, 0, play.shape, out);
            break;
        }
        // 任选六 to 任选八: the five drawn and any k - 5 of the others.
        std::array<int, 16> others{};
        int m = 0;
        for (int v = play.shape.low; v <= play.shape.high; ++v) {
            if (std::find(sorted.begin(), sorted.begin() + n, v) == sorted.begin() + n)
                others[std::size_t(m++)] = v;
        }
        BetNumbers extra{};
        std::vector<BetNumbers> sets;
        collectSubsets(others.data(), m, k - n, 0, extra, 0, sets);
        for (BetNumbers s : sets) {
            for (int i = 0; i < n; ++i)
                s[std::size_t(k - n + i)] = sorted[std::size_t(i)];
            sort_numbers(s, k);
            out.push_back(std::uint32_t(bet_ordinal(play.shape, s)));
        }
        std::sort(out.begin(), out.end());
        break;
    }
    case HitRule::Position:
        for (int p = 0; p < draw_size(play.shape.lottery); ++p) {
            bet[0] = draw.numbers[std::size_t(p)];
            bet[1] = p;
            const int o = bet_ordinal(play.shape, bet);
            if (o >= 0)
                out.push_back(std::uint32_t(o));
        }
        break;
    case HitRule::Sum: {
        bet[0] = draw.numbers[std::size_t(play.from)] + draw.numbers[std::size_t(play.from + 1)];
        const int o = bet_ordinal(play.shape, bet);
        if (o >= 0)
            out.push_back(std::uint32_t(o));
        break;
    }
    }
    return out;
}

CheckSummary batch_check(const CheckPlay &play, const std::vector<Draw> &draws, const std::vector<std::uint8_t> &inList)
{
    CheckSummary out;
    out.rows.reserve(draws.size());
    int run = 0;
    for (const Draw &draw : draws) {
        DrawCheck row;
        for (std::uint32_t o : winning_bets(play, draw)) {
            if (o < inList.size() && inList[o])
                row.hits.push_back(o);
        }
        std::sort(row.hits.begin(), row.hits.end());
        if (row.hits.empty()) {
            out.longestMissRun = std::max(out.longestMissRun, ++run);
        } else {
            run = 0;
            ++out.hitDraws;
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

QString check_table_text(const CheckPlay &play, const std::vector<Draw> &draws, const CheckSummary &summary)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out = QStringLiteral("期号\t开奖号码\t是否中奖\t中奖号码") + crlf;
    for (std::size_t i = 0; i < draws.size() && i < summary.rows.size(); ++i) {
        const DrawCheck &row = summary.rows[i];
        QStringList hits;
        for (std::uint32_t o : row.hits)
            hits << bet_text(play.shape, bet_numbers(play.shape, int(o)));
        out += draws[i].issue + u'\t' + draws[i].text + u'\t' +
               (row.hits.empty() ? QStringLiteral("不中") : QStringLiteral("中")) + u'\t' +
               hits.join(QStringLiteral(",")) + crlf;
    }
    out += QStringLiteral("共%1期，中%2期，中奖率%3%，最长连续不中%4期")
               .arg(summary.rows.size())
               .arg(summary.hitDraws)
               .arg(summary.hitRate() * 100.0, 0, 'f', 2)
               .arg(summary.longestMissRun) +
           crlf;
    return out;
}
