#pragma once
// 大底验证: a pasted history of draws checked against a list of bets, draw
// by draw, under the hit rule of a play type.
#include "lottery/bet_shape.h"
#include "plays/play_type.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

// The readings the check offers for a lottery are check_plays(lottery):
// each play type's PlayCheck rows, the pages' first (SSC 前二, 后二, 前三,
// 中三, 后三, 四星 (the last four), 五星; 11x5 前二直选, 前三直选, 前三组选,
// 任选三 to 任选五; PK10 前二 to 前六直选), then the toolbox's own (SSC
// 组三 and 组六 前中后, 前二 and 后二组选, 定位胆; 11x5 任选二, 任选六 to
// 任选八, 前二组选, 定位胆; PK10 冠军, 定位胆, 冠亚和).

// Numbers in one draw: SSC and 11x5 5, PK10 10.
int draw_size(Lottery lottery);

struct Draw {
    int line = 0;  // 1-based line of the pasted history
    QString issue; // the issue number written before the numbers, if any
    std::array<int, 10> numbers{};
    QString text; // the numbers as the lottery writes them ("12345", "01 02 03 04 05")
};

struct DrawProblem {
    int line = 0;
    QString text;   // the line as pasted
    QString reason; // why it was skipped
};

struct DrawHistory {
    std::vector<Draw> draws;
    std::vector<DrawProblem> problems;
};

// One draw a line. The numbers come last: either one block of digits (SSC
// "12345", 11x5 "0102030405", PK10 twenty digits) or separate numbers of one
// or two digits ("1 2 3 4 5", "01,02,03,04,05"). What stands before them is
// the issue number, in the forms draw lists print it ("20240101023",
// "20240101-023", "20240101-01", "第20240101023期"), with any separator
// before the numbers or, before a block, none. A short run joined to the
// issue by a dash is part of the issue, never a number, unless dashes part
// the numbers as well and the count then fits. A PK10 draw holds all ten
// numbers, so a line of eleven short runs starts with the day's draw
// number ("5 01 02 03 04 05 06 07 08 09 10"). Spaces, tabs, , ， 、 ; ； | /
// - : ： . and 第 期 may separate. Empty lines are passed over. A line with
// any other character, or without digits, cannot be read; a line with the
// wrong count of numbers, a number out of range or (11x5, PK10) a repeated
// number is refused; each such line is reported with its number and skipped.
DrawHistory parse_draw_history(Lottery lottery, QStringView text);

// The bets (ordinals of play.shape) a draw pays: one for direct and group
// plays, C(5, k) for 任选k.
std::vector<std::uint32_t> winning_bets(const CheckPlay &play, const Draw &draw);

struct DrawCheck {
    std::vector<std::uint32_t> hits; // the list's bets that this draw pays, ascending
};

struct CheckSummary {
    std::vector<DrawCheck> rows; // one a draw, in pasted order
    int hitDraws = 0;            // draws with at least one hit
    int longestMissRun = 0;      // most draws in a row without a hit
    double hitRate() const { return rows.empty() ? 0.0 : double(hitDraws) / double(rows.size()); }
};

// inList is indexed by ordinal of play.shape (size total): non-zero for the
// bets of the list.
CheckSummary batch_check(const CheckPlay &play, const std::vector<Draw> &draws,
                         const std::vector<std::uint8_t> &inList);

// The table as text for copy and export: a header line, a line a draw
// (issue, numbers, 中 or 不中, the bets hit), then the totals; tabs between
// the columns, CR LF after every line.
QString check_table_text(const CheckPlay &play, const std::vector<Draw> &draws, const CheckSummary &summary);
