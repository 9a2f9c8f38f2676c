// Count boxes: whatever is typed, the count lies within the bounds; blanks
// anywhere change nothing; the leading number is read as a decimal number
// rounded half to even.
#include "fuzz_input.h"

#include "panels/bet_text.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The leading number of the text with blanks removed, as a regular
// expression sees it: sign, digits with at most one point, then an
// exponent (e or d) only after a digit and only with digits of its own.
int expected(const QString &text, int min, int max)
{
    QString s = text;
    s.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?"));
    static const QRegularExpression exponent(QStringLiteral("^[eEdD]([+-]?[0-9]+)"));
    const QRegularExpressionMatch m = number.match(s);
    const QString whole = m.captured(2), fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return min > 0 ? min : (max < 0 ? max : 0);
    QString c = m.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.'
        + fraction + QStringLiteral("0");
    const QRegularExpressionMatch e = exponent.match(QStringView(s).mid(m.capturedEnd(0)));
    if (e.hasMatch())
        c += u'e' + e.captured(1);
    const double value = std::nearbyint(std::strtod(c.toLatin1().constData(), nullptr));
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
