#pragma once
// Reading generated bet texts back in tests.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The bets of a one-line or wrapped list, whatever separates them.
inline QStringList betsOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[ ,\r\n]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// The lines of a list that ends every line with CR LF; a list without the
// final break gives a marker line that no check accepts.
inline QStringList linesOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("<no final CR LF>")};
    return text.chopped(2).split(QStringLiteral("\r\n"));
}

// The numbers one bet names, as written: an SSC bet digit by digit, an 11x5
// or PK10 bet as its space-separated two-digit numbers.
inline QList<int> numbersOf(const QString &bet, bool ssc)
{
    QList<int> out;
    if (ssc) {
        for (QChar c : bet)
            out << c.digitValue();
    } else {
        for (const QString &n : bet.split(QLatin1Char(' ')))
            out << n.toInt();
    }
    return out;
}

// A pasted big base of n entries "0", "1", ... of the given width, one a
// line; the numbers start again after 99999, so only the first 100,000 are
// distinct.
inline QString numberedEntries(int n, int width)
{
    QString out;
    out.reserve(qsizetype(n) * (width + 2));
    for (int i = 0; i < n; ++i) {
        out += QStringLiteral("%1").arg(i % 100000, width, 10, QLatin1Char('0'));
        out += QLatin1String("\r\n");
    }
    return out;
}
