#include "platform/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace gbk {

QByteArray encode(QStringView text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Default);
    QByteArray out = encoder.encode(text);
    return out;
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder("GBK", QStringConverter::Flag::Default);
    QString out = decoder.decode(bytes);
    return out;
}

QString roundTrip(const QString &text)
{
    // One pass without a branch a character: generated lists are plain
    // ASCII of up to three million characters.
    char16_t any = 0;
    for (QChar c : text)
        any |= c.unicode();
    return any >= 0x80 ? decode(encode(text)) : text;
}

} // namespace gbk
