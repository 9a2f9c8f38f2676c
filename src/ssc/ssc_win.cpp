#include "ssc/ssc_win.h"

namespace {

bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool all_digits(QStringView text)
{
    for (QChar c : text) {
        if (!is_digit(c))
            return false;
    }
    return true;
}

// True when bet occurs in text with no digit right before or after it. Bets
// in a result box are separated by spaces, commas or line breaks, so this
// finds exactly the bets equal to it, even in a hand-edited box.
bool has_whole_bet(QStringView text, QStringView bet)
{
    for (qsizetype at = text.indexOf(bet); at >= 0; at = text.indexOf(bet, at + 1)) {
        const qsizetype end = at + bet.size();
        const bool clearBefore = at == 0 || !is_digit(text.at(at - 1));
        const bool clearAfter = end == text.size() || !is_digit(text.at(end));
        if (clearBefore && clearAfter)
            return true;
    }
    return false;
}

} // namespace

QString ssc_win_caption(QStringView typed, int n, QStringView resultText, const BetGrid *grid)
{
    if (typed.size() != n)
        return QStringLiteral("中奖查询");
    if (n > 0 && all_digits(typed) &&
        (grid ? bet_grid_contains(resultText, *grid, typed) : has_whole_bet(resultText, typed)))
        return QStringLiteral("中奖了:)");
    return QStringLiteral("不中:(");
}
