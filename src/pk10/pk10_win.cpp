#include "pk10/pk10_win.h"

QString pk10_draw_text(QStringView typed, int k)
{
    if (k < 1 || typed.size() != k)
        return {};
    QString out(3 * k - 1, QLatin1Char(' '));
    for (int i = 0; i < k; ++i) {
        const char16_t c = typed[i].unicode();
        // Only ASCII digits name a number; letters, signs, blanks, line
        // breaks and full-width digits leave the draw incomplete.
        if (c < u'0' || c > u'9')
            return {};
        out[3 * i] = c == u'0' ? QLatin1Char('1') : QLatin1Char('0');
        out[3 * i + 1] = QChar(c);
    }
    return out;
}

QString pk10_win_caption(QStringView typed, int k, QStringView results, const BetGrid *grid)
{
    const QString draw = pk10_draw_text(typed, k);
    if (draw.isEmpty())
        return QStringLiteral("中奖查询");
    const bool found = grid ? bet_grid_contains(results, *grid, draw) : results.contains(draw);
    return found ? QStringLiteral("中奖了:)") : QStringLiteral("不中:(");
}
