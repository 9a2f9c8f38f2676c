#include "tools/list_ops.h"

#include <algorithm>
#include <bit>

namespace {

bool digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

CleanedList cleanDigitRuns(const BetShape &shape, QStringView text)
{
    CleanedList out;
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        if (!digit(*p)) {
            ++p;
            continue;
        }
        const char16_t *const start = p;
        int value = 0;
        while (p < end && digit(*p)) {
            // Only runs of k digits are bets; longer ones are counted, not read.
            if (p - start < shape.k)
                value = value * 10 + (*p - u'0');
            ++p;
        }
        const qint64 length = p - start;
        out.cleanedChars += length + (out.entries > 0 ? 1 : 0);
        ++out.entries;
        if (length != shape.k) {
            ++out.invalid;
        } else if (shape.kind == ShapeKind::Digits) {
            out.ordinals.push_back(std::uint32_t(value));
        } else {
            // 组三, 组六, 二星组选: the digits in any order, of the bet's form.
            const std::optional<BetNumbers> bet = parse_bet(shape, QStringView(start, length));
            if (bet)
                out.ordinals.push_back(std::uint32_t(bet_ordinal(shape, *bet)));
            else
                ++out.invalid;
        }
    }
    return out;
}

// A line of the list as the page cleans it: every character but digits and
// "," a space, runs of spaces one, none at the ends.
QString cleanedLine(const char16_t *from, const char16_t *to)
{
    QString out;
    bool gap = false;
    for (const char16_t *p = from; p < to; ++p) {
        if (!digit(*p) && *p != u',') {
            gap = true;
            continue;
        }
        if (gap && !out.isEmpty())
            out += u' ';
        gap = false;
        out += QChar(*p);
    }
    return out;
}

CleanedList cleanLines(const BetShape &shape, QStringView text)
{
    CleanedList out;
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    // One cleaned line at a time; lines of bets are short. A longer one is
    // cleaned again whole: commas are kept, so "01,,,…,02,03" may still be
    // a bet, as the page reads it.
    constexpr int kLine = 64;
    char16_t line[kLine];
    while (p <= end) {
        const char16_t *const lineStart = p;
        qint64 length = 0;
        bool gap = false;
        for (; p < end && *p != u'\r' && *p != u'\n'; ++p) {
            const char16_t c = *p;
            if (!digit(c) && c != u',') {
                gap = true;
                continue;
            }
            if (gap && length > 0) {
                if (length < kLine)
                    line[length] = u' ';
                ++length;
            }
            gap = false;
            if (length < kLine)
                line[length] = c;
            ++length;
        }
        // The pages take lines of five characters and more; 冠军 and 冠亚和
        // bets are one number.
        if (length >= (shape.k == 1 ? 1 : 5)) {
            out.cleanedChars += length + (out.entries > 0 ? 2 : 0);
            ++out.entries;
            const std::optional<BetNumbers> bet = length <= kLine ? parse_bet(shape, QStringView(line, length))
                                                                  : parse_bet(shape, cleanedLine(lineStart, p));
            if (bet)
                out.ordinals.push_back(std::uint32_t(bet_ordinal(shape, *bet)));
            else
                ++out.invalid;
        }
        if (p == end)
            break;
        // CR LF is one line end; a lone CR or LF is one too.
        if (*p == u'\r' && p + 1 < end && p[1] == u'\n')
            ++p;
        ++p;
    }
    return out;
}

// 定位胆: every line, and every part of a line between commas, is an entry
// when it holds more than spaces.
CleanedList cleanPositions(const BetShape &shape, QStringView text)
{
    CleanedList out;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n' && text[i] != u',' && text[i] != u'，')
            continue;
        const QStringView entry = text.sliced(from, i - from).trimmed();
        from = i + 1;
        if (entry.isEmpty())
            continue;
        out.cleanedChars += entry.size() + (out.entries > 0 ? 2 : 0);
        ++out.entries;
        const std::optional<BetNumbers> bet = parse_bet(shape, entry);
        if (bet)
            out.ordinals.push_back(std::uint32_t(bet_ordinal(shape, *bet)));
        else
            ++out.invalid;
    }
    return out;
}

} // namespace

CleanedList clean_list(const BetShape &shape, QStringView text)
{
    if (shape.kind == ShapeKind::Positional)
        return cleanPositions(shape, text);
    return shape.lottery == Lottery::Ssc ? cleanDigitRuns(shape, text) : cleanLines(shape, text);
}

SetResult set_operation(int total, const std::vector<const std::vector<std::uint32_t> *> &lists, SetOperation operation,
                        int atLeast)
{
    SetResult out;
    const int n = int(lists.size());
    out.distinct.assign(std::size_t(n), 0);
    if (n == 0 || n > 8 || total <= 0)
        return out;
    // Bit i of an ordinal's mark: list i holds that bet.
    std::vector<std::uint8_t> marks(std::size_t(total), 0);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t bit = std::uint8_t(1u << i);
        for (std::uint32_t o : *lists[std::size_t(i)]) {
            if (o < std::uint32_t(total))
                marks[o] |= bit;
        }
    }
    const std::uint8_t every = std::uint8_t((1u << n) - 1u);
    for (int o = 0; o < total; ++o) {
        const std::uint8_t m = marks[std::size_t(o)];
        if (!m)
            continue;
        for (int i = 0; i < n; ++i)
            out.distinct[std::size_t(i)] += (m >> i) & 1;
        bool keep = false;
        switch (operation) {
        case SetOperation::Union: keep = true; break;
        case SetOperation::Intersection: keep = m == every; break;
        case SetOperation::Difference: keep = m == 1; break;
        case SetOperation::SymmetricDifference: keep = std::popcount(m) == 1; break;
        case SetOperation::Dedupe: keep = (m & 1) != 0; break;
        case SetOperation::AtLeast: keep = std::popcount(m) >= atLeast; break;
        }
        if (keep)
            out.ordinals.push_back(std::uint32_t(o));
    }
    return out;
}
