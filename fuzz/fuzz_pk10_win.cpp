// PK10 win check: only k ASCII digits make a draw; its text lists k
// two-digit numbers (0 standing for 10), and it wins exactly when that text
// occurs in the results.
#include "fuzz_input.h"

#include "pk10/pk10_win.h"

#include <QStringList>

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const int k = 1 + in.byte() % 10;
    const QString typed = in.text();
    const QString results = in.text();

    const bool complete =
        typed.size() == k && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const QString draw = pk10_draw_text(typed, k);
    const QString caption = pk10_win_caption(typed, k, results);
    if (!complete) {
        FUZZ_CHECK(draw.isEmpty());
        FUZZ_CHECK(caption == QStringLiteral("中奖查询"));
        return 0;
    }
    const QStringList numbers = draw.split(u' ');
    FUZZ_CHECK(numbers.size() == k);
    for (int i = 0; i < k; ++i) {
        const int digit = typed[i].unicode() - u'0';
        FUZZ_CHECK(numbers[i].toInt() == (digit == 0 ? 10 : digit) && numbers[i].size() == 2);
    }
    FUZZ_CHECK(caption == (results.contains(draw) ? QStringLiteral("中奖了:)") : QStringLiteral("不中:(")));
    return 0;
}
