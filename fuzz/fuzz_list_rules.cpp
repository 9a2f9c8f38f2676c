// The toolbox's list rules: list_fits refuses exactly the texts a plain
// count of lines, line lengths and characters finds past a limit (limits
// taken small, so every one is reached), and clean_list finds the entries,
// bets and lengths the page's cleaning rule finds, written the plain way.
#include "fuzz_input.h"

#include "lottery/bet_shape.h"
#include "tools/list_limits.h"
#include "tools/list_ops.h"

#include <QStringList>

namespace {

const BetShape kShapes[] = {ssc_shape(3), ssc_shape(5), c11x5_shape(ShapeKind::Combination, 3),
                            c11x5_shape(ShapeKind::Arrangement, 2), pk10_shape(4)};

// Lines cut at CR LF, a lone CR or a lone LF.
QStringList linesOf(const QString &text)
{
    // CR LF becomes one LF before lone CRs are turned into LFs, so "a\r\nb" gives two lines, not
    // three with an empty one between.
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    return normal.split(u'\n');
}

// Only a line holding something other than space, tab or ideographic space counts toward the line
// limit; blank lines are never counted.
bool filled(const QString &line)
{
    for (QChar c : line) {
        if (c != u' ' && c != u'\t' && c != u'\u3000')
            return true;
    }
    return false;
}

CleanedList expectedCleaning(const BetShape &shape, const QString &text)
{
    CleanedList out;
    QStringList entries;
    // For digit plays, entries are the runs of ASCII digits anywhere in the text, across line
    // breaks too, so "12ab345" gives "12" and "345".
    if (shape.kind == ShapeKind::Digits) {
        QString run;
        // The loop runs one step past the end so that a run reaching the last character is still
        // flushed.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
                run += text[i];
            } else if (!run.isEmpty()) {
                entries << run;
                run.clear();
            }
        }
        // Characters counted are those of the entries joined by single spaces: "12" and "345" give
        // 6, and no entries give 0.
        out.cleanedChars = entries.isEmpty() ? 0 : entries.join(u' ').size();
    } else {
        // For other plays, each line maps everything but digits and commas to spaces, collapses
        // and trims them, and is kept only at five characters or more.
        for (const QString &line : linesOf(text)) {
            QString mapped;
            for (QChar c : line)
                mapped += (c >= u'0' && c <= u'9') || c == u',' ? c : QChar(u' ');
            const QString cleaned = mapped.simplified();
            if (cleaned.size() >= 5)
                entries << cleaned;
        }
        out.cleanedChars = entries.isEmpty() ? 0 : entries.join(QStringLiteral("\r\n")).size();
    }
    out.entries = int(entries.size());
    for (const QString &e : entries) {
        // A digit entry whose length is not k is invalid without being parsed: with k = 3, "1234"
        // adds one to invalid.
        const std::optional<BetNumbers> bet = shape.kind == ShapeKind::Digits
                                                  ? (e.size() == shape.k ? parse_bet(shape, e) : std::nullopt)
                                                  : parse_bet(shape, e);
        if (bet)
            out.ordinals.push_back(std::uint32_t(bet_ordinal(shape, *bet)));
        else
            ++out.invalid;
    }
    return out;
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const BetShape &shape = kShapes[in.byte() % std::size(kShapes)];
    const ListLimits limits{1 + in.byte() % 8, 1 + in.byte() % 40, 1 + in.byte() % 200};
    const QString text = in.text();

    const Outcome fits = list_fits(text, limits, u"粘贴");
    const QStringList lines = linesOf(text);
    qsizetype longest = 0, filledLines = 0;
    for (const QString &line : lines) {
        // The longest line is taken over every line, blank ones included, while the character
        // limit looks at the whole text with its breaks.
        longest = std::max(longest, line.size());
        filledLines += filled(line) ? 1 : 0;
    }
    const bool within =
        text.size() <= limits.maxChars && longest <= limits.maxLineChars && filledLines <= limits.maxLines;
    FUZZ_CHECK(fits.ok() == within);
    if (!fits) {
        FUZZ_CHECK(fits.failure().kind == Failure::Kind::TooLarge);
        // A refusal reason is one line ending with the name passed in.
        FUZZ_CHECK(!fits.reason().contains(u'\n'));
        FUZZ_CHECK(fits.reason().endsWith(QStringLiteral("粘贴")));
    }

    const CleanedList cleaned = clean_list(shape, text);
    const CleanedList expected = expectedCleaning(shape, text);
    FUZZ_CHECK(cleaned.entries == expected.entries);
    FUZZ_CHECK(cleaned.invalid == expected.invalid);
    FUZZ_CHECK(cleaned.cleanedChars == expected.cleanedChars);
    FUZZ_CHECK(cleaned.ordinals == expected.ordinals);
    return 0;
}
