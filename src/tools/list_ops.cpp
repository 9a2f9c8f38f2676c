#include "tools/list_ops.h"

#include <algorithm>
#include <bit>

namespace {

bool digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

CleanedList cleanDigitRuns(const BetShape &shape, QStringView text, int perBet)
{
    CleanedList out;
    out.ordinals.reserve(std::size_t(text.size() / perBet + 1));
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

// One line of a list read in a single pass, as the page's cleaning and
// parse_bet would read it one after the other: every character but digits
// and "," is a space, runs of spaces are one, none at the ends (the cleaned
// length); in what is left, spaces and commas part the numbers, a run of one
// or two digits is one number and a longer run of even length is read two
// digits a number. A big base reads 100,000 lines; cleaning each into a
// buffer first and reading it again took twice the time.
struct LineReading {
    qint64 length = 0;    // characters of the cleaned line
    int count = 0;        // numbers read
    bool readable = true; // no run of odd length above two digits
    BetNumbers numbers{}; // the first kMaxPositions of them
};

inline void pushNumber(LineReading &r, int v)
{
    if (r.count < kMaxPositions)
        r.numbers[std::size_t(r.count)] = v;
    ++r.count;
}

// Reads from `p` to the end of its line; returns where the line ends.
const char16_t *readLine(const char16_t *p, const char16_t *const end, LineReading &r)
{
    bool gap = false;
    while (p < end) {
        const char16_t c = *p;
        if (c == u'\r' || c == u'\n')
            break;
        if (!digit(c) && c != u',') {
            gap = true;
            ++p;
            continue;
        }
        if (gap && r.length > 0)
            ++r.length;
        gap = false;
        if (c == u',') {
            ++r.length;
            ++p;
            continue;
        }
        const char16_t *const run = p;
        while (p < end && digit(*p))
            ++p;
        const qsizetype digits = p - run;
        r.length += digits;
        if (digits <= 2) {
            pushNumber(r, digits == 1 ? run[0] - u'0' : (run[0] - u'0') * 10 + (run[1] - u'0'));
        } else if (digits % 2 == 0) {
            for (const char16_t *d = run; d < p; d += 2)
                pushNumber(r, (d[0] - u'0') * 10 + (d[1] - u'0'));
        } else {
            r.readable = false;
        }
    }
    return p;
}

// The ordinal of the line's bet, the bet parse_bet reads from the cleaned
// line, or -1 when it reads none.
int lineOrdinal(const BetShape &shape, LineReading &r)
{
    if (!r.readable || r.count != shape.k)
        return -1;
    const int n = shape.range();
    int ordinal = 0;
    std::uint32_t seen = 0;
    for (int i = 0; i < shape.k; ++i) {
        const int v = r.numbers[std::size_t(i)];
        if (v < shape.low || v > shape.high || (seen & (1u << v)))
            return -1;
        seen |= 1u << v;
        // Direct selection, as bet_ordinal reads it: the unused numbers
        // below this one, as a digit of falling base n - i.
        int below = v - shape.low;
        for (int j = 0; j < i; ++j)
            below -= r.numbers[std::size_t(j)] < v ? 1 : 0;
        ordinal = ordinal * (n - i) + below;
    }
    if (shape.kind == ShapeKind::Arrangement)
        return ordinal;
    sort_numbers(r.numbers, shape.k);
    return bet_ordinal(shape, r.numbers);
}

// Whether the line at `p` is a bet written the way the pages write one: k
// two-digit numbers parted by single spaces or commas, then the line's end.
// Such a line reads as its numbers and is as long cleaned as written, so
// the usual lists skip the character-by-character reading.
bool writtenAsPagesDo(const char16_t *p, const char16_t *const end, int k, LineReading &r)
{
    const qsizetype length = 3 * k - 1;
    if (end - p < length || (end - p > length && p[length] != u'\r' && p[length] != u'\n'))
        return false;
    for (int i = 0; i < k; ++i, p += 3) {
        if (!digit(p[0]) || !digit(p[1]) || (i + 1 < k && p[2] != u' ' && p[2] != u','))
            return false;
        r.numbers[std::size_t(i)] = (p[0] - u'0') * 10 + (p[1] - u'0');
    }
    r.count = k;
    r.length = length;
    return true;
}

CleanedList cleanLines(const BetShape &shape, QStringView text, int perBet)
{
    CleanedList out;
    out.ordinals.reserve(std::size_t(text.size() / perBet + 1));
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p <= end) {
        LineReading line;
        if (writtenAsPagesDo(p, end, shape.k, line))
            p += line.length;
        else
            p = readLine(p, end, line);
        // The pages take lines of five characters and more; 冠军 and 冠亚和
        // bets are one number.
        if (line.length >= (shape.k == 1 ? 1 : 5)) {
            out.cleanedChars += line.length + (out.entries > 0 ? 2 : 0);
            ++out.entries;
            if (const int ordinal = lineOrdinal(shape, line); ordinal >= 0)
                out.ordinals.push_back(std::uint32_t(ordinal));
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
    // Room for the most bets the text can hold (a bet takes at least its
    // numbers' digits and a separator), so that the list is written once
    // rather than copied as it grows. Untouched room costs no memory.
    if (shape.lottery == Lottery::Ssc)
        return cleanDigitRuns(shape, text, shape.k + 1);
    return cleanLines(shape, text, shape.k == 1 ? 2 : 2 * shape.k + 1);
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
