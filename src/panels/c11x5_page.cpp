#include "panels/c11x5_page.h"

#include "c11x5/c11x5_bets.h"

// Where every control of the page stands: the only place its element
// indexes are written.
const PageLayout &c11x5_layout()
{
    // The table reads best as a table.
    // clang-format off
    // Every row draws five numbers; the last row keeps its caption all the same.
    static const DansRow dans[] = {
        // caption, k dans, box, "出胆", "复制"
        {u"二星随机五胆", 5, 0, 0, 1},
        {u"三星随机五胆", 5, 1, 2, 3},
        {u"四星随机五胆", 5, 2, 4, 5},
        {u"五星随机四胆", 5, 3, 6, 7},
    };
    const auto max = [](int type) { return c11x5_play(type)->maxCount; };
    // The page shares the SSC page's win labels, which its "不支持" boxes
    // never change.
    static const ColumnLayout columns[] = {
        // type, left, title, export name, help entry, largest count;
        //  result/count/win box, half labels, win label, 清空, 说明, separators, 开始出号, 全部复制, 导出,
        //  half copies, raised 清空
        {2, 4290,  u"前二直选随机出号",        u"11x5前二直选",   u"11选5前二直选说明",        max(2),
         7,  8,  9,  3,  4,  7, 14, 15, 16, 17, 18, 19, 20, 21, 22, true},
        {3, 6960,  u"前三直选随机出号",        u"11x5前三直选",   u"11选5前三直选说明",        max(3),
         10, 11, 12, 5,  6,  6, 23, 24, 25, 26, 27, 28, 29, 30, 31, false},
        {4, 9660,  u"前三/任选三组选随机出号", u"11x5任三星组选", u"11选5前三/任选三组选说明", max(4),
         13, 14, 15, 7,  8,  5, 32, 33, 34, 35, 36, 37, 38, 39, 40, false},
        {5, 12360, u"任选四随机出号",          u"11x5任四星组选", u"11选5任选四说明",          max(5),
         16, 17, 18, 9,  10, 4, 41, 42, 43, 44, 45, 46, 47, 48, 49, false},
        {6, 15060, u"任选五随机出号",          u"11x5任五星组选", u"11选5任选五说明",          max(6),
         19, 20, 21, 11, 12, 8, 50, 51, 52, 53, 54, 55, 56, 57, 58, false},
    };
    static const PageLayout layout{
        // page, the arrays (buttons, texts, counts, win labels), first separator, placeholder colour, win check
        1, u"C_11x5_gn", u"T_11x5_canshu", u"L_11x5_zhushu", u"Lssc_dj", u"换行", colors::silver, false,
        // dans: panel, row pitch, height, pool, written without spaces, rows
        {1, 360, 1515, u"01 02 03 04 05 06 07 08 09 10 11", false, dans},
        // big base: panel, placeholder, boxes, buttons, labels
        {QRect(30, 3600, 4245, 2475), u"大底格式支持逗号或者换行隔开", 4, 5, 6, 8, 9, 10, 11, 12, 13, 0, 1, 2},
        columns,
    };
    // clang-format on
    return layout;
}

C11x5Page::C11x5Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, c11x5_layout(), services, code)
{
}

int C11x5Page::betPoolSize(int type) const
{
    const C11x5Play *play = c11x5_play(type);
    return play ? play->betCount : 0;
}

PageBets C11x5Page::writeBets(int type, HalfMarks marks, bool comma) const
{
    C11x5Draw draw;
    static_cast<HalfMarks &>(draw) = std::move(marks);
    draw.bets = c11x5_bet_table(type);
    C11x5Bets bets = c11x5_bet_texts(draw, comma);
    return {std::move(bets.all), std::move(bets.firstHalf), std::move(bets.secondHalf), {}};
}

void C11x5Page::exportColumn(const ColumnLayout &column)
{
    export_result_11x5(column.resultBox, column.firstLabel, column.secondLabel, column.exportName.toString());
}
