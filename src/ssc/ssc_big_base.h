#pragma once
// The SSC big-base split: a pasted list of candidate bets dealt alternately
// into two halves.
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
// and any kind of line break only divide; entries of any length are kept,
// duplicates too. Three or more entries are dealt: the 1st, 3rd, 5th, ... to
// the first half and the 2nd, 4th, ... to the second, each half joined by ","
// in comma mode and by " " otherwise. There is no upper limit on the number
// of entries; the work is linear in the length of the text.
SscBigBase ssc_big_base_split_text(QStringView pasted, bool comma);
