// Big-base split of the 11x5 and PK10 pages: the kept entries are exactly
// the cleaned lines of five or more characters, the halves deal them
// alternately without loss or overlap, and the counts agree with the texts.
#include "fuzz_input.h"
#include "fuzz_line_rule.h"

#include "lottery/line_big_base.h"

#include <QStringList>

namespace {

// The entries as the split keeps them: with a comma after each when asked.
QStringList expectedEntries(const QString &text, bool comma)
{
    QStringList entries = fuzz_line_rule::plainEntries(text);
    if (comma) {
        for (QString &e : entries)
            e += u',';
    }
    return entries;
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const bool comma = in.byte() & 1;
    const QString text = in.text();
    const Result<LineBigBase> fits = line_big_base_split(text, comma);
    const QStringList entries = expectedEntries(text, comma);

    const QString crlf = QStringLiteral("\r\n");
    const bool tooLarge = entries.size() > kLineBigBaseCapacity ||
                          (!entries.isEmpty() && entries.join(crlf).size() > kLineBigBaseCharCapacity);
    FUZZ_CHECK(fits.ok() == !tooLarge);
    if (!fits) {
        FUZZ_CHECK(fits.failure().kind == Failure::Kind::TooLarge);
        return 0;
    }
    const LineBigBase &split = *fits;
    FUZZ_CHECK(split.accepted == entries.size());
    if (entries.size() < 2) {
        FUZZ_CHECK(split.all.isEmpty() && split.firstHalf.isEmpty() && split.secondHalf.isEmpty());
        FUZZ_CHECK(split.allCount == 0 && split.firstCount == 0 && split.secondCount == 0);
        return 0;
    }
    FUZZ_CHECK(split.all == entries.join(crlf));
    QStringList first, second;
    for (qsizetype i = 0; i < entries.size(); ++i)
        (i % 2 == 0 ? first : second) << entries.at(i);
    FUZZ_CHECK(split.firstHalf == first.join(crlf));
    FUZZ_CHECK(split.secondHalf == second.join(crlf));
    FUZZ_CHECK(split.allCount == entries.size());
    FUZZ_CHECK(split.firstCount == first.size() && split.secondCount == second.size());
    return 0;
}
