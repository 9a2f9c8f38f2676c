// The GBK codec: text GBK can hold comes back unchanged from a trip through
// bytes, every other character becomes one '?', and whatever bytes arrive
// decode to text that encodes and decodes to itself and gives the very same
// bytes back when nothing was damaged.
#include "fuzz_input.h"

#include "platform/gbk.h"

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const QString text = in.text();
    const QByteArray bytes = in.rest();

    // Character by character: what GBK can hold stays, the rest becomes '?'.
    QString expected;
    QByteArray expectedBytes;
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair is one character; a lone surrogate is one too.
        const qsizetype len =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
        const QString one = text.mid(at, len);
        at += len;
        const QByteArray encoded = gbk::encode(one);
        const bool held = gbk::decode(encoded) == one;
        FUZZ_CHECK(held || encoded == "?");
        if (!held)
            expected += QString::fromLatin1(encoded);
        else
            expected += one;
        expectedBytes += encoded;
    }
    const QByteArray encoded = gbk::encode(text);
    FUZZ_CHECK(encoded == expectedBytes);
    FUZZ_CHECK(gbk::decode(encoded) == expected);
    FUZZ_CHECK(gbk::roundTrip(text) == expected);

    const QString decoded = gbk::decode(bytes);
    FUZZ_CHECK(decoded.size() <= bytes.size());
    QString withoutDamage = decoded;
    withoutDamage.remove(QChar(0xFFFD));
    FUZZ_CHECK(gbk::decode(gbk::encode(withoutDamage)) == withoutDamage);
    // Bytes that decode without damage are exactly what encoding gives
    // back; a lead byte cut off at the very end counts as damage.
    if (withoutDamage.size() == decoded.size())
        FUZZ_CHECK(gbk::encode(decoded) == bytes);
    return 0;
}
