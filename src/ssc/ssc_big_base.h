#pragma once
// The SSC big-base split: a pasted list of candidate bets dealt alternately
// into two halves.
#include "lottery/big_base_clean.h"

#include <QString>
#include <QStringView>

struct SscBigBase {
    QString text;       // the entries (runs of digits) joined by single spaces, pasted order
    int count = 0;      // number of entries
    QString firstHalf;  // entries 1, 3, 5, ... joined by " " or ","; empty for count <= 2
    QString secondHalf; // entries 2, 4, 6, ...; empty for count <= 2
    int firstCount = 0; // (count + 1) / 2 for count >= 3, else 0
    int secondCount = 0;
};

// Splits a pasted text (as read from the clipboard). Every character other
// than 0..9 separates entries, so letters, punctuation, full-width digits
// and any kind of line break only divide; every entry is dealt as it
// stands: the page cleans the entries first (ssc_big_base_clean). Three or more entries are dealt: the 1st, 3rd, 5th, ... to
// the first half and the 2nd, 4th, ... to the second, each half joined by ","
// in comma mode and by " " otherwise. There is no upper limit on the number
// of entries; the work is linear in the length of the text.
SscBigBase ssc_big_base_split_text(QStringView pasted, bool comma);

// The entries of a big base that the split takes.
struct SscBigBaseEntries {
    QString text;  // the kept entries joined by single spaces, in pasted order
    int count = 0; // number of kept entries
    BigBaseCleaning cleaning;
};

// Cleans the entries of a paste, runs of digits joined by single spaces as
// only_str leaves them. The bets of one big base have one length: the most
// common length among the different entries, on a tie the one met first,
// is the bet length (cleaning.betLength). An entry of that length is kept
// the first time it occurs; its repeats are duplicates. Every occurrence of
// an entry of another length is malformed, and each such entry is named
// once. Kept entries stay in pasted order. Linear in the length of the
// text: two passes, each entry looked up once a pass, an entry of up to six
// digits in a table by its value, a longer one in a hash table.
SscBigBaseEntries ssc_big_base_clean(QStringView entries);
