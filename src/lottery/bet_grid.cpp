/*
 * Binary search over the bets a BetGrid places in a generated list: each probe compares betLength
 * characters at offsetOf(mid) with the typed bet.
 */
#include "lottery/bet_grid.h"

bool bet_grid_contains(QStringView text, const BetGrid &grid, QStringView bet)
{
    if (bet.size() != grid.betLength || grid.count <= 0)
        return false;
    qsizetype low = 0, high = grid.count;
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        const int order = text.mid(grid.offsetOf(mid), grid.betLength).compare(bet);
        if (order == 0)
            return true;
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return false;
}
