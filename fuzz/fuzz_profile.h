#pragma once
// What the settings-file targets check a save against: the format trims
// blanks at a value's ends and keeps only what GBK holds.
#include "platform/gbk.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace fuzz_profile {

inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

inline QString trimmed(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

inline bool gbkHolds(const QString &s)
{
    return gbk::decode(gbk::encode(s)) == s;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace fuzz_profile
