#include "panels/pk10_page.h"

#include "pk10/pk10_bets.h"
#include "pk10/pk10_win.h"

// Where every control of the page stands: the only place its element
// indexes are written.
const PageLayout &pk10_layout()
{
    // The table reads best as a table.
    // clang-format off
    // Five rows fit between the signature slot and the big base at this
    // pitch; the big base then sits where it does on the 11x5 page.
    static const DansRow dans[] = {
        // caption, k dans, box, "出胆", "复制"
        {u"前二随机五胆", 5, 0, 0, 1},
        {u"前三随机五胆", 5, 1, 2, 3},
        {u"前四随机五胆", 5, 2, 4, 5},
        {u"前五随机四胆", 4, 3, 6, 7},
        {u"前六随机三胆", 3, 4, 8, 9},
    };
    const auto max = [](int type) { return pk10_play(type)->maxCount; };
    static const ColumnLayout columns[] = {
        // type, left, title, export name, help entry, largest count;
        //  result/count/win box, half labels, win label, 清空, 说明, separators, 开始出号, 全部复制, 导出,
        //  half copies, raised 清空
        {2, 4290,  u"前二直选随机出号", u"前二直选", u"PK10前二直选中奖查询", max(2),
         8,  9,  10, 3,  4,  0, 16, 17, 18, 19, 20, 21, 22, 23, 24, true},
        {3, 6960,  u"前三直选随机出号", u"前三直选", u"PK10前三直选中奖查询", max(3),
         11, 12, 13, 5,  6,  1, 25, 26, 27, 28, 29, 30, 31, 32, 33, false},
        {4, 9660,  u"前四直选随机出号", u"前四直选", u"PK10前四直选中奖查询", max(4),
         14, 15, 16, 7,  8,  2, 34, 35, 36, 37, 38, 39, 40, 41, 42, false},
        {5, 12360, u"前五直选随机出号", u"前五直选", u"PK10前五直选中奖查询", max(5),
         17, 18, 19, 9,  10, 3, 43, 44, 45, 46, 47, 48, 49, 50, 51, false},
        {6, 15060, u"前六直选随机出号", u"前六直选", u"PK10前六直选中奖查询", max(6),
         20, 21, 22, 11, 12, 4, 52, 53, 54, 55, 56, 57, 58, 59, 60, false},
    };
    static const PageLayout layout{
        // page, the arrays (buttons, texts, counts, win labels), first separator, placeholder colour, win check
        2, u"C_pk_gn", u"T_pk_canshu", u"L_pk_zhushu", u"Lpk_dj", u"换行", colors::silver, true,
        // dans: panel, row pitch, height, pool, written without spaces, rows
        {2, 450, 2310, u"01 02 03 04 05 06 07 08 09 10", false, dans},
        // big base: panel, placeholder, boxes, buttons, labels
        {QRect(30, 3600, 4245, 2475), u"大底格式支持逗号或者换行隔开", 5, 6, 7, 10, 11, 12, 13, 14, 15, 0, 1, 2},
        columns,
    };
    // clang-format on
    return layout;
}

Pk10Page::Pk10Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, pk10_layout(), services, code)
{
}

int Pk10Page::betPoolSize(int type) const
{
    const Pk10Play *play = pk10_play(type);
    return play ? play->total : 0;
}

PageBets Pk10Page::writeBets(int type, HalfMarks marks, bool comma) const
{
    Pk10Bets bets = pk10_bet_texts(type, marks.half, comma);
    return {std::move(bets.all), std::move(bets.firstHalf), std::move(bets.secondHalf), bets.grid};
}

void Pk10Page::exportColumn(const ColumnLayout &column)
{
    export_result_pk(column.resultBox, column.firstLabel, column.secondLabel, column.exportName.toString());
}

QString Pk10Page::winCaption(int type, QStringView typed, QStringView results, const BetGrid *grid) const
{
    const Pk10Play *play = pk10_play(type);
    return play ? pk10_win_caption(typed, play->k, results, grid) : QString();
}
