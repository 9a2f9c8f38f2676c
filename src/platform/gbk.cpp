#include "platform/gbk.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gbk {

namespace {

constexpr int kTrailsPerLead = 190; // 0x40..0x7E and 0x80..0xFE

// The program's own table rather than a converter looked up by name: Qt built
// without ICU (as for Windows) has no "GBK" converter and would hand back
// empty text without an error, and a system code page differs from machine to
// machine. One table gives the same bytes everywhere.
constexpr char16_t kDecode[126 * kTrailsPerLead] = {
#include "platform/gbk_table.inc"
};

// Single bytes that code page 936 gives a character of their own.
constexpr char16_t kEuro = 0x20AC;      // 0x80
constexpr char16_t kPrivateFF = 0xF8F5; // 0xFF
constexpr char kUnknown = '?';

bool isTrail(uint8_t b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

int trailIndex(uint8_t b)
{
    return b < 0x7F ? b - 0x40 : b - 0x41;
}

// Unicode value -> two GBK bytes (lead << 8 | trail), 0 when GBK has none.
// Built once from the decode table, which is one-to-one.
const std::array<uint16_t, 0x10000> &encodeTable()
{
    static const std::array<uint16_t, 0x10000> table = [] {
        std::array<uint16_t, 0x10000> t{};
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F)
                    continue;
                const char16_t u = kDecode[(lead - 0x81) * kTrailsPerLead + trailIndex(uint8_t(trail))];
                if (u != 0)
                    t[u] = uint16_t(lead << 8 | trail);
            }
        }
        t[kEuro] = 0x80;
        t[kPrivateFF] = 0xFF;
        return t;
    }();
    return table;
}

} // namespace

QByteArray encode(QStringView text, qsizetype spare)
{
    const qsizetype n = text.size();
    const char16_t *src = text.utf16();
    // An export is millions of characters: the output is sized once for the
    // worst case (two bytes a character), written through a pointer with one
    // table lookup a character, and cut to what was written, so that no
    // byte is appended on its own and nothing is moved again.
    QByteArray out(n * 2 + spare, Qt::Uninitialized);
    char *dst = out.data();
    qsizetype w = 0;
    const auto &table = encodeTable();
    // Bet lists are plain ASCII but for a title or a signature: each block
    // of plain ASCII is narrowed in loops without a branch a character,
    // which the compiler turns into vector code; a block holding anything
    // else goes a character at a time.
    constexpr qsizetype kBlock = 64;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype blockEnd = std::min(n, i + kBlock);
        if (blockEnd - i == kBlock) {
            char16_t any = 0;
            for (qsizetype j = 0; j < kBlock; ++j)
                any |= src[i + j];
            if (any < 0x80) {
                for (qsizetype j = 0; j < kBlock; ++j)
                    dst[w + j] = char(src[i + j]);
                i += kBlock;
                w += kBlock;
                continue;
            }
        }
        // A surrogate pair may end one past the block.
        while (i < blockEnd) {
            const char16_t c = src[i++];
            if (c < 0x80) {
                dst[w++] = char(c);
                continue;
            }
            if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(src[i])) {
                // Characters beyond the BMP have no GBK form: one '?' for the pair.
                ++i;
                dst[w++] = kUnknown;
                continue;
            }
            const uint16_t code = table[c];
            if (code == 0) {
                dst[w++] = kUnknown;
            } else if (code <= 0xFF) {
                dst[w++] = char(code);
            } else {
                dst[w++] = char(code >> 8);
                dst[w++] = char(code & 0xFF);
            }
        }
    }
    // Cutting keeps the room behind the bytes for what the caller adds.
    out.truncate(w);
    return out;
}

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    qsizetype w = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uint8_t b = uint8_t(bytes[i]);
        if (b < 0x80) {
            dst[w++] = b;
        } else if (b == 0x80) {
            dst[w++] = kEuro;
        } else if (b == 0xFF) {
            dst[w++] = kPrivateFF;
        } else if (i + 1 < n && isTrail(uint8_t(bytes[i + 1]))) {
            dst[w++] = kDecode[(b - 0x81) * kTrailsPerLead + trailIndex(uint8_t(bytes[i + 1]))];
            ++i;
        } else {
            // A lead byte without a valid second byte, also at the very end:
            // mark it, and read whatever follows on its own.
            dst[w++] = QChar::ReplacementCharacter;
        }
    }
    out.truncate(w);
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
