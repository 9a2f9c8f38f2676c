#pragma once
// The random dans pick shared by the "出胆" buttons of all three pages.
#include <QString>

class Rng;

// Draws k different entries from pool (entries separated by single spaces,
// each the decimal text of a number from 0 to 11, such as "7" or "07"), each
// pick uniform over the entries that remain, and lists them in ascending
// numeric order, each as written in the pool, separated by single spaces,
// or with no spaces at all when noSpaces is set.
// k is limited to the number of entries; an entry whose value is not 0..11
// has no place in the ascending list and is left out.
QString pick_dans(const QString &pool, int k, bool noSpaces, Rng &rng);
