// Count boxes: whatever is typed, the count lies within the bounds; blanks
// anywhere change nothing; the leading number is read as a decimal number
// rounded half to even.
#include "fuzz_input.h"

#include "lottery/bet_text.h"

#include <cmath>

namespace {

// The leading number of the text with blanks removed, read in the plain
// order of its parts: sign, digits with at most one point, then an exponent
// (e or d) only after a digit and only with digits of its own.
int expected(const QString &text, int min, int max)
{
    QString s;
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            s += c;
    }
    qsizetype i = 0;
    const auto digitsAt = [&](qsizetype from) {
        qsizetype j = from;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9')
            ++j;
        return j;
    };
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number += s[i++];
    qsizetype end = digitsAt(i);
    const bool whole = end > i;
    number += whole ? s.mid(i, end - i) : QStringLiteral("0");
    i = end;
    bool fraction = false;
    if (i < s.size() && s[i] == u'.') {
        end = digitsAt(i + 1);
        fraction = end > i + 1;
        number += u'.' + s.mid(i + 1, end - i - 1);
        i = end;
    }
    if (!whole && !fraction)
        return min > 0 ? min : (max < 0 ? max : 0);
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent += s[j++];
        end = digitsAt(j);
        if (end > j)
            number += exponent + s.mid(j, end - j);
    }
    const double value = std::nearbyint(std::strtod(number.toLatin1().constData(), nullptr));
    if (value < min)
        return min;
    if (value > max)
        return max;
    return int(value);
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    // Bounds from small to the whole 32-bit range, in either sign.
    const int scale = in.byte() % 4;
    auto bound = [&](std::uint8_t b) {
        static constexpr int kScales[] = {1, 1000, 1000000, 2000000000};
        return int((qint64(b) - 128) * kScales[scale] / 128);
    };
    int min = bound(in.byte()), max = bound(in.byte());
    if (min > max)
        std::swap(min, max);
    const QString text = in.text();

    const int count = count_from_text(text, min, max);
    FUZZ_CHECK(count >= min && count <= max);
    FUZZ_CHECK(count == expected(text, min, max));

    QString spaced;
    for (QChar c : text)
        spaced += c + QStringLiteral(" \t");
    FUZZ_CHECK(count_from_text(spaced, min, max) == count);
    return 0;
}
