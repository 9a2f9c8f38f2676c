#include "lottery/big_base_clean.h"

void BigBaseCleaning::addMalformed(QStringView entry, int occurrences)
{
    malformed += occurrences;
    if (moreMalformed)
        return;
    // A forty-digit run or a long line stays readable in a message box, and
    // a lone CR or LF inside a line does not break the notice's lines.
    QString name = entry.size() > kBigBaseNamedLength ? entry.left(kBigBaseNamedLength).toString() + QStringLiteral("…")
                                                      : entry.toString();
    name.replace(u'\r', u' ').replace(u'\n', u' ');
    if (named.contains(name))
        return;
    if (named.size() < kBigBaseNamedEntries)
        named.append(name);
    else
        moreMalformed = true;
}

QString big_base_cleaning_notice(const BigBaseCleaning &cleaning, int kept)
{
    if (!cleaning.dropped())
        return {};
    QStringList lines{QStringLiteral("大底已去掉以下号码，剩下%1注：").arg(kept)};
    if (cleaning.duplicates > 0)
        lines << QStringLiteral("重复的号码%1注").arg(cleaning.duplicates);
    if (cleaning.malformed > 0) {
        QString line = QStringLiteral("格式不对的号码%1注").arg(cleaning.malformed);
        if (cleaning.betLength > 0)
            line += QStringLiteral("（应为%1位）").arg(cleaning.betLength);
        line += QStringLiteral("：") + cleaning.named.join(QStringLiteral("、"));
        if (cleaning.moreMalformed)
            line += QStringLiteral("等");
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}
