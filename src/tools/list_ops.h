#pragma once
// 大底运算: pasted lists of bets (big bases) cleaned the way the pages clean
// them, and the set operations players run across several lists.
#include "lottery/bet_shape.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// One pasted list after cleaning.
struct CleanedList {
    std::vector<std::uint32_t> ordinals; // the entries that are bets, in pasted order, repeats kept
    int entries = 0;                     // entries the page's cleaning finds
    int invalid = 0;                     // of those, entries that are no bet of the play type
    qint64 cleanedChars = 0;             // length of the cleaned text as the page would show it
};

// Cleans a pasted list with the rules of the play type's page.
// SSC: every character but 0-9 separates, each run of digits is an entry
// (the page's rule); an entry is a bet when it has exactly k digits.
// 11x5 and PK10: every character but digits, "," and line breaks is a
// space, each line trimmed of spaces is an entry when at least 5
// characters long (the page's rule); it is a bet when parse_bet reads it.
// Unlike the page, a lone LF or CR also ends a line, so that lists saved
// with any kind of line end read alike; a line of a one-number play (PK10
// 冠军, 冠亚和) is an entry from one character on. 定位胆: each line, or
// part of a line between commas, is an entry ("万位 7").
CleanedList clean_list(const BetShape &shape, QStringView text);

enum class SetOperation {
    Union,               // 并集: in any list
    Intersection,        // 交集: in every list
    Difference,          // 差集: in the first list and in none of the others (A − B)
    SymmetricDifference, // 对称差: in exactly one of the lists
    Dedupe,              // 去重: the first list, each bet once
    AtLeast,             // in at least k of the lists
};

struct SetResult {
    std::vector<std::uint32_t> ordinals; // ascending: the page's order
    std::vector<int> distinct;           // different bets in each list
};

// The operation over 1 to 8 lists of ordinals below total; atLeast is the
// k of SetOperation::AtLeast. One pass over the ordinals.
SetResult set_operation(int total, const std::vector<const std::vector<std::uint32_t> *> &lists, SetOperation operation,
                        int atLeast = 1);
