/*
 * Holds the fixed table of every play type for SSC, 11x5 and PK10, and answers lookups on it. Each
 * row names a writer that turns half marks into bet texts, and some rows also name a win check.
 * The small adapters here move the marks into each lottery's own draw type and copy the result
 * back into PlayBets. Lookups walk the table in order, so the first matching row wins. The table
 * is static, so returned pointers stay valid for the whole run. The check list is built once, on
 * first use.
 */
#include "plays/play_type.h"

#include "c11x5/c11x5_bets.h"
#include "pk10/pk10_bets.h"
#include "pk10/pk10_win.h"
#include "plays/plain_writer.h"
#include "ssc/ssc_bets.h"
#include "ssc/ssc_win.h"

namespace {

// Shared by both SSC writers. The shape's k becomes the digit count n, and the six fields of
// SscBets are moved into PlayBets in declaration order.
PlayBets sscBets(const PlayType &play, HalfMarks marks, bool comma, bool fourPerLine)
{
    SscDraw draw;
    // This assignment sets only the HalfMarks base part of draw; the other SscDraw fields keep
    // their defaults.
    static_cast<HalfMarks &>(draw) = std::move(marks);
    draw.n = play.shape.k;
    SscBets bets = ssc_bet_texts(draw, comma, fourPerLine);
    return {std::move(bets.all), std::move(bets.firstHalf), std::move(bets.secondHalf),
            bets.firstCount,     bets.secondCount,          bets.grid};
}

// SSC bets on one line.
PlayBets sscLine(const PlayType &play, HalfMarks marks, bool comma)
{
    // The last argument selects the layout; false keeps every bet on one line.
    return sscBets(play, std::move(marks), comma, false);
}

// SSC bets four a line: five-digit lists run to 99,998 bets.
PlayBets sscFourPerLine(const PlayType &play, HalfMarks marks, bool comma)
{
    return sscBets(play, std::move(marks), comma, true);
}

// 11x5 bets one a line, from the play type's bet table.
PlayBets c11x5Lines(const PlayType &play, HalfMarks marks, bool comma)
{
    C11x5Draw draw;
    static_cast<HalfMarks &>(draw) = std::move(marks);
    // The second argument is true only for Arrangement shapes, so the direct-selection rows get
    // ordered bets and the set shapes get unordered ones.
    draw.bets = c11x5_bet_table(play.shape.k, play.shape.kind == ShapeKind::Arrangement);
    C11x5Bets bets = c11x5_bet_texts(draw, comma);
    // 11x5 output has no grid, so the last PlayBets field is left empty.
    return {std::move(bets.all), std::move(bets.firstHalf), std::move(bets.secondHalf),
            bets.firstCount,     bets.secondCount,          {}};
}

// PK10 bets one a line.
PlayBets pk10Lines(const PlayType &play, HalfMarks marks, bool comma)
{
    // Only marks.half is passed on; the counts in the result come from pk10_bet_texts, not from
    // marks.
    Pk10Bets bets = pk10_bet_texts(play.shape.k, marks.half, comma);
    return {std::move(bets.all), std::move(bets.firstHalf), std::move(bets.secondHalf),
            bets.firstCount,     bets.secondCount,          bets.grid};
}

// The win-check adapters add only the shape's k; rows with no .winCheck have no win check.
QString sscWin(const PlayType &play, QStringView typed, QStringView results, const BetGrid *grid)
{
    return ssc_win_caption(typed, play.shape.k, results, grid);
}

QString pk10Win(const PlayType &play, QStringView typed, QStringView results, const BetGrid *grid)
{
    return pk10_win_caption(typed, play.shape.k, results, grid);
}

// These constexpr helpers keep the table rows short: each one names a shape kind and takes only k.
constexpr BetShape arrangement11x5(int k)
{
    return c11x5_shape(ShapeKind::Arrangement, k);
}
constexpr BetShape set11x5(int k)
{
    return c11x5_shape(ShapeKind::Combination, k);
}

// The rows read best as a table.
// clang-format off
const PlayType kPlays[] = {
    // SSC: n-star direct selection, n digits that may repeat. The page
    // always leaves two bets undrawn.
    {.shape = ssc_shape(2), .name = u"二星直选",
     .checks = {{HitRule::Direct, 0, u"前二直选"}, {HitRule::Direct, 3, u"后二直选"}},
     .pageType = 2, .columnTitle = u"二星直选随机号码", .exportName = u"二星直选", .maxCount = 98,
     .write = sscLine, .winCheck = sscWin},
    {.shape = ssc_shape(3), .name = u"三星直选",
     .checks = {{HitRule::Direct, 0, u"前三直选"}, {HitRule::Direct, 1, u"中三直选"}, {HitRule::Direct, 2, u"后三直选"}},
     .pageType = 3, .columnTitle = u"三星直选随机号码", .exportName = u"三星直选", .maxCount = 998,
     .write = sscLine, .winCheck = sscWin},
    {.shape = ssc_shape(4), .name = u"四星直选",
     .checks = {{HitRule::Direct, 1, u"四星直选"}},
     .pageType = 4, .columnTitle = u"四星直选随机号码", .exportName = u"四星直选", .maxCount = 9998,
     .write = sscLine, .winCheck = sscWin},
    {.shape = ssc_shape(5), .name = u"五星直选",
     .checks = {{HitRule::Direct, 0, u"五星直选"}},
     .pageType = 5, .columnTitle = u"五星直选随机号码", .exportName = u"五星直选", .maxCount = 99998,
     .write = sscFourPerLine, .winCheck = sscWin},
    // The toolbox's alone: group selection over three or two digits and
    // 定位胆, a bet per position and digit.
    {.shape = ssc_pair_shape(), .name = u"组三",
     .checks = {{HitRule::Group, 0, u"前三组三"}, {HitRule::Group, 1, u"中三组三"}, {HitRule::Group, 2, u"后三组三"}},
     .exportName = u"组三", .maxCount = 89, .write = plain_bet_lines},
    {.shape = ssc_set_shape(3), .name = u"组六",
     .checks = {{HitRule::Group, 0, u"前三组六"}, {HitRule::Group, 1, u"中三组六"}, {HitRule::Group, 2, u"后三组六"}},
     .exportName = u"组六", .maxCount = 119, .write = plain_bet_lines},
    {.shape = ssc_set_shape(2), .name = u"二星组选",
     .checks = {{HitRule::Group, 0, u"前二组选"}, {HitRule::Group, 3, u"后二组选"}},
     .exportName = u"二星组选", .maxCount = 44, .write = plain_bet_lines},
    {.shape = positional_shape(Lottery::Ssc), .name = u"定位胆",
     .checks = {{HitRule::Position, 0, u"定位胆"}},
     .exportName = u"定位胆", .maxCount = 49, .write = plain_bet_lines},

    // 11x5: direct selection keeps the numbers in position order, group and
    // any-N list ascending sets. A generation leaves one bet undrawn.
    {.shape = arrangement11x5(2), .name = u"前二直选",
     .checks = {{HitRule::Direct, 0, u"前二直选"}},
     .pageType = 2, .columnTitle = u"前二直选随机出号", .exportName = u"11x5前二直选",
     .helpEntry = u"11选5前二直选说明", .maxCount = 109, .write = c11x5Lines},
    {.shape = arrangement11x5(3), .name = u"前三直选",
     .checks = {{HitRule::Direct, 0, u"前三直选"}},
     .pageType = 3, .columnTitle = u"前三直选随机出号", .exportName = u"11x5前三直选",
     .helpEntry = u"11选5前三直选说明", .maxCount = 989, .write = c11x5Lines},
    {.shape = set11x5(3), .name = u"前三/任选三组选",
     .checks = {{HitRule::Group, 0, u"前三组选"}, {HitRule::AnyOf, 0, u"任选三"}},
     .pageType = 4, .columnTitle = u"前三/任选三组选随机出号", .exportName = u"11x5任三星组选",
     .helpEntry = u"11选5前三/任选三组选说明", .maxCount = 164, .write = c11x5Lines},
    {.shape = set11x5(4), .name = u"任选四",
     .checks = {{HitRule::AnyOf, 0, u"任选四"}},
     .pageType = 5, .columnTitle = u"任选四随机出号", .exportName = u"11x5任四星组选",
     .helpEntry = u"11选5任选四说明", .maxCount = 329, .write = c11x5Lines},
    {.shape = set11x5(5), .name = u"任选五",
     .checks = {{HitRule::AnyOf, 0, u"任选五"}},
     .pageType = 6, .columnTitle = u"任选五随机出号", .exportName = u"11x5任五星组选",
     .helpEntry = u"11选5任选五说明", .maxCount = 461, .write = c11x5Lines},
    // Not on the page: the toolbox's alone, 任选 running on from 任选二.
    {.shape = set11x5(2), .name = u"任选二",
     .checks = {{HitRule::AnyOf, 0, u"任选二"}},
     .exportName = u"11x5任二星组选", .maxCount = 54, .write = c11x5Lines},
    {.shape = set11x5(6), .name = u"任选六",
     .checks = {{HitRule::AnyOf, 0, u"任选六"}},
     .exportName = u"11x5任选六", .maxCount = 461, .write = plain_bet_lines},
    {.shape = set11x5(7), .name = u"任选七",
     .checks = {{HitRule::AnyOf, 0, u"任选七"}},
     .exportName = u"11x5任选七", .maxCount = 329, .write = plain_bet_lines},
    {.shape = set11x5(8), .name = u"任选八",
     .checks = {{HitRule::AnyOf, 0, u"任选八"}},
     .exportName = u"11x5任选八", .maxCount = 164, .write = plain_bet_lines},
    {.shape = set11x5(2), .name = u"前二组选",
     .checks = {{HitRule::Group, 0, u"前二组选"}},
     .exportName = u"11x5前二组选", .maxCount = 54, .write = plain_bet_lines},
    {.shape = positional_shape(Lottery::C11x5), .name = u"定位胆",
     .checks = {{HitRule::Position, 0, u"定位胆"}},
     .exportName = u"11x5定位胆", .maxCount = 54, .write = plain_bet_lines},

    // PK10: 前k直选, the numbers of the first k positions in order. A
    // generation leaves one bet undrawn.
    {.shape = pk10_shape(2), .name = u"前二直选",
     .checks = {{HitRule::Direct, 0, u"前二直选"}},
     .pageType = 2, .columnTitle = u"前二直选随机出号", .exportName = u"前二直选",
     .helpEntry = u"PK10前二直选中奖查询", .maxCount = 89, .write = pk10Lines, .winCheck = pk10Win},
    {.shape = pk10_shape(3), .name = u"前三直选",
     .checks = {{HitRule::Direct, 0, u"前三直选"}},
     .pageType = 3, .columnTitle = u"前三直选随机出号", .exportName = u"前三直选",
     .helpEntry = u"PK10前三直选中奖查询", .maxCount = 719, .write = pk10Lines, .winCheck = pk10Win},
    {.shape = pk10_shape(4), .name = u"前四直选",
     .checks = {{HitRule::Direct, 0, u"前四直选"}},
     .pageType = 4, .columnTitle = u"前四直选随机出号", .exportName = u"前四直选",
     .helpEntry = u"PK10前四直选中奖查询", .maxCount = 5039, .write = pk10Lines, .winCheck = pk10Win},
    {.shape = pk10_shape(5), .name = u"前五直选",
     .checks = {{HitRule::Direct, 0, u"前五直选"}},
     .pageType = 5, .columnTitle = u"前五直选随机出号", .exportName = u"前五直选",
     .helpEntry = u"PK10前五直选中奖查询", .maxCount = 30239, .write = pk10Lines, .winCheck = pk10Win},
    {.shape = pk10_shape(6), .name = u"前六直选",
     .checks = {{HitRule::Direct, 0, u"前六直选"}},
     .pageType = 6, .columnTitle = u"前六直选随机出号", .exportName = u"前六直选",
     .helpEntry = u"PK10前六直选中奖查询", .maxCount = 151199, .write = pk10Lines, .winCheck = pk10Win},
    // The toolbox's alone: 冠军 (前一), 定位胆 over the ten positions and 冠亚和.
    {.shape = pk10_shape(1), .name = u"冠军",
     .checks = {{HitRule::Direct, 0, u"冠军"}},
     .exportName = u"PK10冠军", .maxCount = 9, .write = plain_bet_lines},
    {.shape = positional_shape(Lottery::Pk10), .name = u"定位胆",
     .checks = {{HitRule::Position, 0, u"定位胆"}},
     .exportName = u"PK10定位胆", .maxCount = 99, .write = plain_bet_lines},
    {.shape = pk10_sum_shape(), .name = u"冠亚和",
     .checks = {{HitRule::Sum, 0, u"冠亚和"}},
     .exportName = u"PK10冠亚和", .maxCount = 16, .write = plain_bet_lines},
};
// clang-format on

std::vector<CheckPlay> makeChecks()
{
    // Flattens every row's checks into one list, with one entry per check whose title is not
    // empty. For example, the 二星直选 SSC row yields two entries, and both carry a pointer to that
    // row and a copy of its shape.
    std::vector<CheckPlay> out;
    for (const PlayType &play : kPlays) {
        for (const PlayCheck &check : play.checks) {
            if (!check.title.isEmpty())
                out.push_back({&play, play.shape, check.rule, check.from, check.title});
        }
    }
    return out;
}

} // namespace

// The whole table in table order, as a view over static storage.
std::span<const PlayType> play_types()
{
    return kPlays;
}

// Rows of one lottery in table order; for 11x5 this puts the rows with a page type before the
// toolbox-only ones, since the table lists them that way.
std::vector<const PlayType *> play_types(Lottery lottery)
{
    std::vector<const PlayType *> out;
    for (const PlayType &p : kPlays) {
        if (p.lottery() == lottery)
            out.push_back(&p);
    }
    return out;
}

// Returns the first row of that lottery that is on the page with that page type. For example, Pk10
// with 4 gives the 前四直选 row. A page type that no row has gives nullptr.
const PlayType *page_play(Lottery lottery, int pageType)
{
    for (const PlayType &p : kPlays) {
        if (p.lottery() == lottery && p.onPage() && p.pageType == pageType)
            return &p;
    }
    return nullptr;
}

std::vector<const CheckPlay *> check_plays(Lottery lottery)
{
    // Built on the first call and kept in a function-local static, whose initialisation C++ makes
    // thread-safe. The returned pointers therefore stay valid across calls.
    static const std::vector<CheckPlay> checks = makeChecks();
    std::vector<const CheckPlay *> out;
    for (const CheckPlay &c : checks) {
        // The filter uses the shape copied into each entry, which matches the row's own lottery.
        if (c.shape.lottery == lottery)
            out.push_back(&c);
    }
    return out;
}
