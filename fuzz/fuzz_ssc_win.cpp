// SSC win check: a typed draw wins exactly when it is n ASCII digits that
// stand in the results as a whole bet, never as part of a longer number.
#include "fuzz_input.h"

#include "ssc/ssc_win.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const int n = 1 + in.byte() % 6;
    const QString typed = in.text();
    const QString results = in.text();
    const QString caption = ssc_win_caption(typed, n, results);

    if (typed.size() != n) {
        FUZZ_CHECK(caption == QStringLiteral("中奖查询"));
        return 0;
    }
    bool wins = std::all_of(typed.begin(), typed.end(), isDigit);
    if (wins) {
        wins = false;
        for (qsizetype at = results.indexOf(typed); at >= 0 && !wins; at = results.indexOf(typed, at + 1)) {
            const bool before = at > 0 && isDigit(results[at - 1]);
            const qsizetype end = at + typed.size();
            const bool after = end < results.size() && isDigit(results[end]);
            wins = !before && !after;
        }
    }
    FUZZ_CHECK(caption == (wins ? QStringLiteral("中奖了:)") : QStringLiteral("不中:(")));
    return 0;
}
