#include "ssc/ssc_big_base.h"

#include "common/text_rules.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

SscBigBase ssc_big_base_split_text(QStringView pasted, bool comma)
{
    SscBigBase out;
    out.text = only_str(pasted, u"0123456789");
    const QStringView text = out.text;
    if (text.isEmpty())
        return out;

    qint64 entries = 1;
    for (QChar c : text) {
        if (c == u' ')
            ++entries;
    }
    // Counts are shown and handed on as 32-bit numbers.
    out.count = int(std::min<qint64>(entries, std::numeric_limits<int>::max()));
    if (entries < 3)
        return out;

    // Each half takes about half of the characters; reserve once.
    out.firstHalf.reserve(text.size() / 2 + 64);
    out.secondHalf.reserve(text.size() / 2 + 64);
    const QChar separator = comma ? u',' : u' ';
    qsizetype start = 0;
    qint64 index = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0)
            end = text.size();
        QString &half = (index % 2 == 0) ? out.firstHalf : out.secondHalf;
        if (!half.isEmpty())
            half += separator;
        half += text.sliced(start, end - start);
        ++index;
        start = end + 1;
    }
    out.firstCount = int((entries + 1) / 2);
    out.secondCount = int(entries / 2);
    return out;
}

SscBigBaseEntries ssc_big_base_clean(QStringView entries)
{
    SscBigBaseEntries out;
    if (entries.isEmpty())
        return out;

    // One pass: each different entry once, in the order first met, with how
    // often it occurs; and how many different entries have each length.
    struct Different {
        QStringView entry;
        int occurrences;
    };
    struct Length {
        int different = 0;
        qsizetype firstMet = 0; // index in `different` of its first entry
    };
    const qsizetype total = entries.count(u' ') + 1;
    std::vector<Different> different;
    different.reserve(std::size_t(total));
    QHash<QStringView, qsizetype> seen; // entry -> its index in `different`, plus one
    seen.reserve(total);
    QHash<qsizetype, Length> lengths;
    qsizetype start = 0;
    while (start <= entries.size()) {
        qsizetype end = entries.indexOf(u' ', start);
        if (end < 0)
            end = entries.size();
        const QStringView entry = entries.sliced(start, end - start);
        start = end + 1;
        qsizetype &slot = seen[entry];
        if (slot != 0) {
            ++different[std::size_t(slot - 1)].occurrences;
            continue;
        }
        slot = qsizetype(different.size()) + 1;
        Length &length = lengths[entry.size()];
        if (length.different++ == 0)
            length.firstMet = qsizetype(different.size());
        different.push_back({entry, 1});
    }

    qsizetype betLength = 0;
    const Length *best = nullptr;
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it) {
        const Length &l = it.value();
        if (!best || l.different > best->different || (l.different == best->different && l.firstMet < best->firstMet)) {
            best = &l;
            betLength = it.key();
        }
    }
    out.cleaning.betLength = int(std::min<qsizetype>(betLength, std::numeric_limits<int>::max()));

    out.text.reserve(entries.size());
    for (const Different &d : different) {
        if (d.entry.size() != betLength) {
            out.cleaning.addMalformed(d.entry, d.occurrences);
            continue;
        }
        out.cleaning.duplicates += d.occurrences - 1;
        if (!out.text.isEmpty())
            out.text += u' ';
        out.text += d.entry;
        ++out.count;
    }
    return out;
}
