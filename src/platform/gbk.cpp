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
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return decode(encode(text));
    }
    return text;
}

} // namespace gbk
