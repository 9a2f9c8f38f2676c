// The size limits of the 11x5 and PK10 big-base split, reached: a piece of
// text given once is repeated up to some hundred thousand times, so that
// the count of entries and the length of the list both pass their limits.
// The split refuses exactly the lists past one of them, as TooLarge, and
// takes every other whole, whatever the piece holds.
#include "fuzz_input.h"
#include "fuzz_line_rule.h"

#include "lottery/line_big_base.h"

namespace {

// The lengths of one piece's entries.
QList<qsizetype> entryLengths(const QString &piece)
{
    QList<qsizetype> lengths;
    for (const QString &entry : fuzz_line_rule::plainEntries(piece))
        lengths << entry.size();
    return lengths;
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const bool comma = in.byte() & 1;
    qint64 repeats = in.byte();
    repeats = repeats << 8 | in.byte();
    repeats = (repeats << 8 | in.byte()) % 400000 + 1;
    // Each piece ends a line, so every repeat holds the same entries.
    const QString piece = in.text() + QStringLiteral("\r\n");
    // Beyond the character limit with room, never more.
    repeats = std::min<qint64>(repeats, (kLineBigBaseCharCapacity + 200000) / piece.size() + 1);

    const QList<qsizetype> lengths = entryLengths(piece);
    qint64 pieceChars = 0;
    for (qsizetype l : lengths)
        pieceChars += l + (comma ? 1 : 0) + 2;
    const qint64 entries = repeats * lengths.size();
    const qint64 chars = entries == 0 ? 0 : repeats * pieceChars - 2;

    const QString text = piece.repeated(qsizetype(repeats));
    const Result<LineBigBase> split = line_big_base_split(text, comma);
    const bool within = entries <= kLineBigBaseCapacity && chars <= kLineBigBaseCharCapacity;
    FUZZ_CHECK(split.ok() == within);
    if (!split) {
        FUZZ_CHECK(split.failure().kind == Failure::Kind::TooLarge);
        FUZZ_CHECK(split.reason() ==
                   big_base_fits(entries, chars, kLineBigBaseCapacity, kLineBigBaseCharCapacity).reason());
        return 0;
    }
    FUZZ_CHECK(split->accepted == entries);
    FUZZ_CHECK(split->chars == chars);
    if (entries >= 2)
        FUZZ_CHECK(split->all.size() == chars && split->allCount == entries);
    return 0;
}
