#pragma once
// What a big-base paste loses before it is split: an entry that repeats an
// earlier one (it would be played twice, once in each half) and an entry
// that is no bet of the page. Both are taken out and the user is told.
#include <QString>
#include <QStringList>

// How many of the dropped malformed entries the notice names.
inline constexpr int kBigBaseNamedEntries = 5;
// A named entry longer than this is cut and ends in "…".
inline constexpr int kBigBaseNamedLength = 20;

struct BigBaseCleaning {
    int duplicates = 0; // entries equal to an earlier entry, dropped
    int malformed = 0;  // entries that are no bet of the page, every occurrence, dropped
    // The first kBigBaseNamedEntries different malformed entries, as
    // pasted, each cut to kBigBaseNamedLength, a lone CR or LF in it shown
    // as a space; and whether there are more.
    QStringList named;
    bool moreMalformed = false;
    int betLength = 0; // SSC: the length the kept entries have (the most common one); 0 elsewhere

    bool dropped() const { return duplicates > 0 || malformed > 0; }
    // Counts `occurrences` of a malformed entry and names it, unless it is
    // named already or kBigBaseNamedEntries are.
    void addMalformed(QStringView entry, int occurrences = 1);
};

// The notice for a cleaning that dropped something, lines joined by CR LF:
//   大底已去掉以下号码，剩下<kept>注：
//   重复的号码<duplicates>注
//   格式不对的号码<malformed>注（应为<betLength>位）：<e1>、<e2>、…、<e5>等
// The duplicates line only when there are any; the malformed line only
// when there are any, "（应为n位）" only where betLength is set, "等" only
// when more different entries were dropped than are named. Empty when nothing was
// dropped.
QString big_base_cleaning_notice(const BigBaseCleaning &cleaning, int kept);
