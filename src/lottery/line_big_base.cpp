#include "lottery/line_big_base.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct Span {
    qsizetype start; // in the joined whole list
    qsizetype length;
};

bool kept(char16_t u)
{
    return (u >= u'0' && u <= u'9') || u == u',' || u == u'\r' || u == u'\n';
}

// Entries `parity`, parity + 2, ... of the whole list, joined by CR LF.
QString joinEvery(const QString &all, const std::vector<Span> &spans, std::size_t parity)
{
    qsizetype size = 0;
    std::size_t items = 0;
    for (std::size_t i = parity; i < spans.size(); i += 2) {
        size += spans[i].length;
        ++items;
    }
    if (items == 0)
        return {};
    size += qsizetype(items - 1) * 2;
    QString out(size, Qt::Uninitialized);
    QChar *p = out.data();
    const QChar *from = all.constData();
    for (std::size_t i = parity; i < spans.size(); i += 2) {
        if (i != parity) {
            *p++ = QLatin1Char('\r');
            *p++ = QLatin1Char('\n');
        }
        std::memcpy(static_cast<void *>(p), from + spans[i].start, std::size_t(spans[i].length) * sizeof(QChar));
        p += spans[i].length;
    }
    return out;
}

// Where each play type's bets start in one row of marks: a bet of shape i
// with ordinal o is mark offsets[i] + o.
std::vector<qsizetype> markOffsets(std::span<const BetShape> bets)
{
    std::vector<qsizetype> offsets;
    qsizetype next = 0;
    for (const BetShape &shape : bets) {
        offsets.push_back(next);
        next += shape.total();
    }
    offsets.push_back(next);
    return offsets;
}

// The mark of the bet a line reads as: the first of `bets` that reads it.
std::optional<qsizetype> betMark(QStringView line, std::span<const BetShape> bets,
                                 const std::vector<qsizetype> &offsets)
{
    for (std::size_t i = 0; i < bets.size(); ++i) {
        if (const std::optional<BetNumbers> numbers = parse_bet(bets[i], line))
            return offsets[i] + bet_ordinal(bets[i], *numbers);
    }
    return std::nullopt;
}

// Drops the lines that are no bet and the repeats of earlier bets from
// `spans`, and closes the gaps they leave in `all` (every kept line only
// moves towards the start). Returns the new end of the list.
QChar *clean(QChar *const base, QChar *const end, std::vector<Span> &spans, bool comma, std::span<const BetShape> bets,
             BigBaseCleaning &cleaning)
{
    const std::vector<qsizetype> offsets = markOffsets(bets);
    std::vector<bool> seen(std::size_t(offsets.back()), false);
    std::size_t kept = 0;
    for (const Span &span : spans) {
        // The comma of comma mode is no part of the pasted line.
        const QStringView line(base + span.start, span.length - (comma ? 1 : 0));
        const std::optional<qsizetype> mark = betMark(line, bets, offsets);
        if (!mark) {
            cleaning.addMalformed(line);
            continue;
        }
        if (seen[std::size_t(*mark)]) {
            ++cleaning.duplicates;
            continue;
        }
        seen[std::size_t(*mark)] = true;
        spans[kept++] = span;
    }
    if (kept == spans.size())
        return end;
    spans.resize(kept);
    QChar *p = base;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (i) {
            *p++ = QLatin1Char('\r');
            *p++ = QLatin1Char('\n');
        }
        std::memmove(static_cast<void *>(p), base + spans[i].start, std::size_t(spans[i].length) * sizeof(QChar));
        spans[i].start = p - base;
        p += spans[i].length;
    }
    return p;
}

} // namespace

Result<LineBigBase> line_big_base_split(QStringView text, bool comma, std::span<const BetShape> bets)
{
    LineBigBase result;
    const qsizetype size = text.size();

    // The whole list is written straight into its final text. Each pasted
    // character gives at most one character (a run of dropped characters
    // gives one space, a CR LF between lines gives the CR LF between
    // entries); only the comma mode adds one character an entry, and an
    // entry takes at least five pasted characters.
    QString all(size + size / 5 + 8, Qt::Uninitialized);
    QChar *const base = all.data();
    QChar *p = base;
    std::vector<Span> spans;
    spans.reserve(std::size_t(std::min<qsizetype>(kLineBigBaseCapacity, size / 7 + 2)));

    const QChar *s = text.data();
    const QChar *const end = s + size;
    for (;;) {
        QChar *const rollback = p;
        if (!spans.empty()) {
            *p++ = QLatin1Char('\r');
            *p++ = QLatin1Char('\n');
        }
        QChar *const lineStart = p;
        bool gap = false;
        for (; s < end; ++s) {
            const char16_t u = s->unicode();
            if (u == u'\r' && s + 1 < end && s[1].unicode() == u'\n')
                break;
            if (!kept(u)) {
                gap = true;
                continue;
            }
            // Spaces before the first kept character and after the last
            // one are trimmed away, so a gap counts only between two.
            if (gap && p != lineStart)
                *p++ = QLatin1Char(' ');
            gap = false;
            *p++ = *s;
        }
        if (p - lineStart >= 5 && ++result.accepted <= kLineBigBaseCapacity) {
            if (comma)
                *p++ = QLatin1Char(',');
            spans.push_back({lineStart - base, p - lineStart});
        } else {
            p = rollback;
        }
        if (s == end)
            break;
        s += 2; // the CR LF that ended the line
    }

    // Every entry the capacity allows is in the list; later ones were rolled
    // back, so a refusal for too many entries stands on its own.
    result.chars = p - base;
    if (Outcome fits = big_base_fits(result.accepted, result.chars, kLineBigBaseCapacity, kLineBigBaseCharCapacity);
        !fits)
        return fits.failure();

    // Repeats and lines that are no bet go before the split, so that no
    // bet is dealt into both halves.
    if (!bets.empty())
        p = clean(base, p, spans, comma, bets, result.cleaning);
    result.kept = int(spans.size());
    if (result.kept < 2)
        return result;

    all.truncate(p - base);
    result.firstHalf = joinEvery(all, spans, 0);
    result.secondHalf = joinEvery(all, spans, 1);
    result.all = std::move(all);
    result.allCount = result.kept;
    result.firstCount = (result.kept + 1) / 2;
    result.secondCount = result.kept / 2;
    return result;
}

Outcome big_base_fits(qint64 entries, qint64 chars, qint64 maxEntries, qint64 maxChars)
{
    if (entries > maxEntries)
        return failure(Failure::Kind::TooLarge,
                       QStringLiteral("大底共有%1注，超过了%2注的上限，请分批粘贴").arg(entries).arg(maxEntries));
    if (chars > maxChars)
        return failure(Failure::Kind::TooLarge,
                       QStringLiteral("大底共有%1个字符，超过了%2个字符的上限，请分批粘贴").arg(chars).arg(maxChars));
    return {};
}
