#pragma once
// What every fuzz target shares: a reader that turns the fuzzer's bytes into
// the program's inputs, and a check that stops the run when a property fails.
//
// Texts come from bytes one character a byte: bytes below 0x80 stand for
// themselves, so seed files are plain ASCII and readable, and the bytes
// above map to characters that matter to the rules (full-width digits,
// non-breaking and ideographic spaces, Chinese characters, lone surrogates,
// letters whose case folding is unusual). A 0 byte ends one text and starts
// the next, so targets with several inputs read them in turn.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }

    // The next byte, or 0 when the input is used up.
    std::uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }

    // Characters up to the next 0 byte (which is consumed) or the end.
    QString text()
    {
        QString out;
        while (!empty()) {
            const std::uint8_t b = m_data[m_pos++];
            if (b == 0)
                break;
            out += charOf(b);
        }
        return out;
    }

    // The raw bytes that are left.
    QByteArray rest()
    {
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(m_size - m_pos));
        m_pos = m_size;
        return out;
    }

    static QChar charOf(std::uint8_t b)
    {
        static constexpr char16_t kSpecial[] = {
            0x00A0, 0x3000, 0xFF10, 0xFF11, 0xFF19, 0xFF0C, 0x4E2D, 0x6CE8, 0x5F69, 0x20AC,
            0xFFFD, 0xD800, 0xDC00, 0xD83D, 0xDE00, 0x00B7, 0x2028, 0x0085, 0xFEFF, 0xE000,
            0x00E9, 0x0130, 0x0131, 0x00DF, 0x017F, 0x212A, 0x1E9E, 0x0660, 0x00B2, 0x2460,
            0x0000, 0x000B, 0x000C, 0x3001, 0x00AD, 0x200B, 0x4E00, 0x9FA5, 0x00FF, 0x0080,
        };
        constexpr int kSpecialCount = int(sizeof kSpecial / sizeof kSpecial[0]);
        if (b < 0x80)
            return QChar(char16_t(b));
        const int i = b - 0x80;
        if (i < kSpecialCount)
            return QChar(kSpecial[i]);
        // The rest: common Chinese characters, spread over the block.
        return QChar(char16_t(0x4E00 + (i - kSpecialCount) * 211));
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
#define QIMORA_FUZZ_TARGET extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
