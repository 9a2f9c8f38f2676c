// SSC big-base split: the entries are exactly the runs of ASCII digits of the
// pasted text, and the two halves deal them alternately without loss or
// overlap.
#include "fuzz_input.h"

#include "ssc/ssc_big_base.h"

#include <QStringList>

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const bool comma = in.byte() & 1;
    const QString pasted = in.text();
    const SscBigBase split = ssc_big_base_split_text(pasted, comma);

    QStringList entries;
    QString run;
    for (QChar c : pasted) {
        if (c >= u'0' && c <= u'9') {
            run += c;
        } else if (!run.isEmpty()) {
            entries << run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        entries << run;

    FUZZ_CHECK(split.count == entries.size());
    FUZZ_CHECK(split.text == entries.join(u' '));
    if (entries.size() < 3) {
        FUZZ_CHECK(split.firstHalf.isEmpty() && split.secondHalf.isEmpty());
        FUZZ_CHECK(split.firstCount == 0 && split.secondCount == 0);
        return 0;
    }
    const QChar separator = comma ? u',' : u' ';
    const QStringList first = split.firstHalf.split(separator);
    const QStringList second = split.secondHalf.split(separator);
    FUZZ_CHECK(first.size() == split.firstCount && second.size() == split.secondCount);
    FUZZ_CHECK(split.firstCount + split.secondCount == split.count);
    FUZZ_CHECK(split.firstCount - split.secondCount == (split.count % 2));
    // Dealt in turn: entry i of the paste is entry i/2 of its half.
    for (qsizetype i = 0; i < entries.size(); ++i)
        FUZZ_CHECK((i % 2 == 0 ? first : second).at(i / 2) == entries.at(i));
    return 0;
}
