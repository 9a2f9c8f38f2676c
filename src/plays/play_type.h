#pragma once
// Every play type the program knows, one row each: the bets it allows, how
// they are listed, how a draw pays them, and, for the play types that have
// a column on a page, that column's captions and largest count. The pages,
// the toolbox's filtered draw, set operations and batch check, the help
// entries and the benchmarks all read these rows; nothing else describes a
// play type.
//
// A new play type is one row in play_type.cpp, plus a writer or a win check
// where none of the existing ones fits.
#include "lottery/bet_grid.h"
#include "lottery/bet_shape.h"
#include "lottery/draw.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

// How a draw pays a bet of the play type in the batch check.
enum class HitRule {
    Direct, // the numbers at positions from .. from + k - 1, in order
    // The same numbers in any order (11x5 前三组选); for SSC 组三, 组六 and
    // 二星组选 the drawn digits must also have the bet's form.
    Group,
    // 11x5 任选k: for k up to 5 every number of the bet among the five drawn,
    // from k = 5 on the five drawn all among the bet's.
    AnyOf,
    Position, // 定位胆: a bet per position, the number drawn there
    Sum,      // 冠亚和: the sum of the numbers at from and from + 1
};

// One way the batch check reads a draw for the play type's bets: SSC
// two-digit bets count against the first two or the last two digits.
struct PlayCheck {
    HitRule rule = HitRule::Direct;
    int from = 0; // first position of the draw that counts (0-based)
    QStringView title{};
};

// The three lists of a generation, as the play type's page writes them.
struct PlayBets {
    QString all;        // every drawn bet, in the list order
    QString firstHalf;  // the bets drawn 1st, 3rd, 5th, ..., same order and form
    QString secondHalf; // the bets drawn 2nd, 4th, ...
    int firstCount = 0;
    int secondCount = 0;
    BetGrid grid; // where the bets stand in `all`; empty where no win check looks them up
};

struct PlayType;
// Lists the marked bets (marks indexed by bet number, see HalfMarks) with
// " " or line breaks, or with "," when comma is true.
using PlayWriter = PlayBets (*)(const PlayType &play, HalfMarks marks, bool comma);
// The win label's caption for a typed draw against a result box's text and,
// while that text is still the generation's own, its grid.
using PlayWinCheck = QString (*)(const PlayType &play, QStringView typed, QStringView results, const BetGrid *grid);

struct PlayType {
    BetShape shape{};   // the bets: their lottery, numbers and order
    QStringView name{}; // as the toolbox lists it
    // The batch check's readings of a draw (one or more, titles non-empty).
    PlayCheck checks[3] = {};

    // On a page: the type code its "开始出号" passes on (0: the play type has
    // no column), the caption over its result box, the stem of its export
    // files, its help entry behind "说明" (empty: none) and the most bets one
    // generation takes.
    int pageType = 0;
    QStringView columnTitle{};
    QStringView exportName{};
    QStringView helpEntry{};
    int maxCount = 0;

    PlayWriter write = nullptr;
    PlayWinCheck winCheck = nullptr; // nullptr: the page does not check wins

    Lottery lottery() const { return shape.lottery; }
    // Every bet the play type allows: what a generation draws from.
    int poolSize() const { return shape.total(); }
    bool onPage() const { return pageType != 0; }
    // The lists of a draw over this play type's pool.
    PlayBets bets(HalfMarks marks, bool comma) const { return write(*this, std::move(marks), comma); }
};

// Every row, lottery by lottery, each lottery's rows in the order its page
// and the toolbox show them.
std::span<const PlayType> play_types();
// The rows of one lottery, in that order.
std::vector<const PlayType *> play_types(Lottery lottery);
// The row of a page's play type code, or nullptr.
const PlayType *page_play(Lottery lottery, int pageType);

// One reading of the batch check, with the play type it reads.
struct CheckPlay {
    const PlayType *play;
    BetShape shape; // the bets of the list: play->shape
    HitRule rule;
    int from;
    QStringView title;
};
// Every reading of a lottery's play types, in row order.
std::vector<const CheckPlay *> check_plays(Lottery lottery);
