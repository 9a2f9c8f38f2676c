/*
 * Turns typed counts and generated bets into the texts the pages show: a lenient number read
 * clamped to a range, joining flagged bets in a list's separator mode, tidying runs of spaces,
 * wrapping at a fixed width, and a two-digit lookup in an index list. No state is shared; each
 * function reads its input and returns new text.
 */
#include "lottery/bet_text.h"

#include <cmath>
#include <string>

int count_from_text(QStringView text, int min, int max)
{
    // Gather the characters of the leading number, skipping blanks.
    std::string number;
    bool digits = false, point = false, exponent = false, expDigits = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n' || u == u'\r')
            continue;
        if (u >= u'0' && u <= u'9') {
            number.push_back(char(u));
            (exponent ? expDigits : digits) = true;
            continue;
        }
        // A sign counts only first or right after the exponent mark, so "1-2" stops at the minus
        // and reads 1.
        if ((u == u'+' || u == u'-') && (number.empty() || (exponent && (number.back() == 'e')))) {
            number.push_back(char(u));
            continue;
        }
        if (u == u'.' && !point && !exponent) {
            number.push_back('.');
            point = true;
            continue;
        }
        // 'd' and 'D' are stored as 'e' so that strtod reads "1d3" as 1000.
        if ((u == u'e' || u == u'E' || u == u'd' || u == u'D') && digits && !exponent) {
            number.push_back('e');
            exponent = true;
            continue;
        }
        break;
    }
    // An exponent without digits ("1e", "1e+") does not continue the number.
    if (exponent && !expDigits)
        number.erase(number.find('e'));
    // In the default rounding mode nearbyint rounds halves to even: "2.5" gives 2, "3.5" gives 4;
    // no digits at all reads 0, then clamps to min.
    const double value = digits ? std::nearbyint(std::strtod(number.c_str(), nullptr)) : 0.0;
    if (std::isnan(value) || value < double(min))
        return min;
    // The comparison is made on the double before the cast, so "1e10" with max 500 returns 500
    // without overflowing int.
    if (value > double(max))
        return max;
    return int(value);
}

QString bets_list_join(const QList<QString> &bets, const std::vector<std::int32_t> &flags, int first, int last,
                       int mode, const QString &separator)
{
    static const QString crlf = QStringLiteral("\r\n");
    QString out;
    bool any = false;
    for (int j = first; j <= last; ++j) {
        // flags and bets are indexed by bet number; first..last must lie within both.
        if (flags[std::size_t(j)] != 1)
            continue;
        any = true;
        if (mode == 0) {
            out += bets[j];
        } else if (mode == 1) {
            out += bets[j];
            out += separator;
        }
        out += crlf;
    }
    return any ? out : QString();
}

namespace {

// True when two spaces stand side by side. One plain pass: a five-star list
// has a space every six characters, which a substring search stops at each
// time.
bool hasDoubleSpace(QStringView text)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    // Branch-free, so that the compiler can test many pairs a step.
    unsigned found = 0;
    // found is only ORed, with no early exit, so every pair is tested.
    for (qsizetype i = 0; i + 1 < n; ++i)
        found |= unsigned(p[i] == u' ') & unsigned(p[i + 1] == u' ');
    return found != 0;
}

} // namespace

QString bets_text_format(QString text, int mode, const QString &separator)
{
    static const QString twoSpaces = QStringLiteral("  ");
    static const QString oneSpace = QStringLiteral(" ");
    // One replace pass halves a run (four spaces become two), so it repeats until no pair is left.
    while (hasDoubleSpace(text))
        text.replace(twoSpaces, oneSpace);
    if (mode == 1) {
        if (separator.size() == 1)
            text.replace(u' ', separator.front());
        else
            text.replace(oneSpace, separator);
    }
    return text;
}

QString lines_of_bets(const QString &text, int hang)
{
    if (text.isEmpty())
        return {};
    // Widened before multiplying; a hang of zero or less returns the text unwrapped.
    const qsizetype piece = qsizetype(hang) * 6;
    if (piece <= 0)
        return text;
    constexpr qsizetype maxPieces = 100000;
    QString out;
    // Two characters of CR LF for each piece.
    out.reserve(text.size() + (text.size() / piece + 1) * 2);
    qsizetype pieces = 0;
    // Text beyond maxPieces pieces is dropped.
    for (qsizetype start = 0; start < text.size() && pieces < maxPieces; start += piece, ++pieces) {
        if (pieces > 0)
            out += QLatin1String("\r\n");
        out += QStringView(text).mid(start, piece);
    }
    return out;
}

bool index_list_has(QStringView list, int i)
{
    if (i < 0 || i > 30)
        return false;
    // "0%1" with 7 gives "07", with 12 gives "012", whose last two characters are "12".
    const QString pair = QStringLiteral("0%1").arg(i).right(2);
    return list.contains(pair);
}
