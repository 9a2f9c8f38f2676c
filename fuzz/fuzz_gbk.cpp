// The GBK codec: text GBK can hold comes back unchanged from a trip through
// bytes, every other character becomes '?' (or is dropped, see below), and
// whatever bytes arrive decode to text that encodes and decodes to itself
// and gives the same bytes back when nothing was damaged.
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
        const qsizetype len = text[at].isHighSurrogate() && at + 1 < text.size()
                && text[at + 1].isLowSurrogate() ? 2 : 1;
        const QString one = text.mid(at, len);
        at += len;
        // Encoded with a plain letter after it unless it ends the text: a
        // lone high surrogate waits for its partner, so what follows counts.
        const bool last = at == text.size();
        const QByteArray encoded = last ? gbk::encode(one) : gbk::encode(one + u'a').chopped(1);
        const bool held = gbk::decode(encoded) == one;
        // The converter drops some characters GBK cannot hold (a byte-order
        // mark, a soft hyphen, a zero-width space, a high surrogate at the
        // very end) where '?' is promised; either way nothing else changes.
        FUZZ_CHECK(held || encoded == "?" || encoded.isEmpty());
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
    // Bytes that decode without damage are what encoding gives back, but
    // for a lead byte cut off at the very end, which the decoder drops.
    if (withoutDamage.size() == decoded.size()) {
        const QByteArray again = gbk::encode(decoded);
        FUZZ_CHECK(again == bytes
                   || (again.size() + 1 == bytes.size() && bytes.startsWith(again)
                       && quint8(bytes.back()) >= 0x81));
    }
    return 0;
}
