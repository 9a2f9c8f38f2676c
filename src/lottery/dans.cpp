#include "lottery/dans.h"

#include "common/rng.h"

#include <QStringList>

#include <array>

QString pick_dans(const QString &pool, int k, bool noSpaces, Rng &rng)
{
    QStringList entries = pool.split(u' ');
    // One slot per possible value puts the picks in ascending order for free.
    std::array<QString, 12> slots;
    for (int picked = 0; picked < k && !entries.isEmpty(); ++picked) {
        const qsizetype remaining = entries.size();
        const auto j = qsizetype(rng.below(std::uint32_t(remaining)));
        bool numeric = false;
        const int value = entries.at(j).toInt(&numeric, 10);
        if (numeric && value >= 0 && value < int(slots.size()))
            slots[std::size_t(value)] = entries.at(j);
        // Constant-time removal: the last entry takes the place of the pick.
        entries[j] = entries.at(remaining - 1);
        entries.removeLast();
    }
    QString out;
    for (const QString &slot : slots) {
        if (slot.isEmpty())
            continue;
        if (!out.isEmpty() && !noSpaces)
            out += u' ';
        out += slot;
    }
    return out;
}
