#include "ssc/ssc_big_base.h"

#include "common/text_rules.h"

#include <algorithm>
#include <limits>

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
