#pragma once
// The 11x5 and PK10 big-base cleaning rule written the plain way, for the
// targets that check the split against it: every character but digits, ","
// and line breaks is a space, runs of spaces are one, the text is cut at
// CR LF, each line trimmed, and lines of five characters or more are kept.
#include <QString>
#include <QStringList>

namespace fuzz_line_rule {

inline QStringList plainEntries(const QString &text)
{
    QString mapped;
    for (QChar c : text) {
        const bool kept = (c >= u'0' && c <= u'9') || c == u',' || c == u'\r' || c == u'\n';
        const QChar m = kept ? c : QChar(u' ');
        if (m == u' ' && mapped.endsWith(u' '))
            continue;
        mapped += m;
    }
    QStringList entries;
    for (const QString &line : mapped.split(QStringLiteral("\r\n"))) {
        qsizetype b = 0, e = line.size();
        while (b < e && line[b] == u' ')
            ++b;
        while (e > b && line[e - 1] == u' ')
            --e;
        if (e - b >= 5)
            entries << line.mid(b, e - b);
    }
    return entries;
}

} // namespace fuzz_line_rule
