#pragma once
// The big-base (大底) split of the pages whose bets stand one a line (11x5
// and PK10): a pasted list of candidate bets is cleaned and dealt
// alternately into two halves.
#include "lottery/bet_shape.h"
#include "lottery/big_base_clean.h"
#include "platform/outcome.h"

#include <QString>
#include <QStringView>

#include <span>

// The most entries a split shows; a longer big base is refused whole.
inline constexpr int kLineBigBaseCapacity = 100000;
// The most characters the kept list may hold: room for the capacity of the
// longest bets (a PK10 front-six entry with its comma and line break takes
// 20), while a few megabyte-long lines, which would freeze the window while
// they are laid out, are refused like too many entries.
inline constexpr int kLineBigBaseCharCapacity = 2400000;

struct LineBigBase {
    QString all;        // kept entries joined by CR LF, no break after the last
    QString firstHalf;  // entries 1, 3, 5, ... joined the same way
    QString secondHalf; // entries 2, 4, 6, ...
    int allCount = 0;   // what the three count labels show
    int firstCount = 0;
    int secondCount = 0;
    int accepted = 0;    // acceptable lines found, before the cleaning
    int kept = 0;        // of those, the entries left after the cleaning, also when fewer than two show nothing
    qsizetype chars = 0; // length of the acceptable lines as a list
    BigBaseCleaning cleaning;
};

// Splits the pasted text. Every character other than a digit, ",", CR and
// LF counts as a space, runs of such characters shrink to one space, the
// text is cut into lines at each CR LF and every line is trimmed of spaces;
// a line of 5 or more characters is an acceptable line, taken over
// unchanged (plus "," in comma mode), so a lone CR or LF stays inside its
// line. More than kLineBigBaseCapacity acceptable lines, or a list of them
// longer than kLineBigBaseCharCapacity characters, is the big_base_fits
// failure for those limits.
//
// Then, given the page's play types as `bets`, the cleaning (with no
// `bets`, every acceptable line is an entry): a line that parse_bet reads
// as a bet of none of them is malformed, every time it occurs; a
// line that reads as the same bet as an earlier kept line (the first of
// `bets` that reads it decides: "01,02,03" repeats "01 02 03") is a
// duplicate. Both are dropped and counted in `cleaning`; the kept lines
// stay in pasted order. They go alternately to the first and the second
// half. Fewer than two kept entries give empty texts and zero counts.
// Linear: one pass over the text, one mark a bet, the texts written once.
Result<LineBigBase> line_big_base_split(QStringView text, bool comma, std::span<const BetShape> bets = {});

// Whether a cleaned big base of `entries` entries in `chars` characters
// stays within maxEntries and maxChars; if not, a TooLarge failure whose
// reason is the notice the user is shown, for the entries when both are
// past. Every page's "粘贴大底" and the tools refuse in these words.
Outcome big_base_fits(qint64 entries, qint64 chars, qint64 maxEntries, qint64 maxChars);
