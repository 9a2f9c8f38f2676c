/*
 * Holds the 11x5 page's layout table and the constructor that hands it to LotteryPage, which
 * builds every control from it. The tables are function-local statics, built on the first call and
 * shared by every page made from them. Each number in a row is an element index. It names a
 * control within the buttons, texts, counts or winLabels family, whose prefixes the PageLayout
 * sets, and the page's procedures reach that control by the same index.
 */
#include "panels/c11x5_page.h"

// Where every control of the page stands: the only place its element
// indexes are written.
const PageLayout &c11x5_layout()
{
    // Looks up this lottery's play type by its page type; the five columns below take types 2 to 6
    // in turn.
    const auto play = [](int type) { return page_play(Lottery::C11x5, type); };
    // The table reads best as a table.
    // clang-format off
    // Every row draws five numbers; the last row keeps its caption all the same.
    static const DansRow dans[] = {
        {.caption = u"二星随机五胆", .k = 5, .box = 0, .pickButton = 0, .copyButton = 1},
        {.caption = u"三星随机五胆", .k = 5, .box = 1, .pickButton = 2, .copyButton = 3},
        {.caption = u"四星随机五胆", .k = 5, .box = 2, .pickButton = 4, .copyButton = 5},
        {.caption = u"五星随机四胆", .k = 5, .box = 3, .pickButton = 6, .copyButton = 7},
    };
    // The page shares the SSC page's win labels, which its "不支持" boxes
    // never change.
    static const ColumnLayout columns[] = {
    {.play = play(2), .left = 4290,
     .resultBox = 7, .countBox = 8, .winBox = 9,
     .firstLabel = 3, .secondLabel = 4, .winLabel = 7,
     .clearButton = 14, .helpButton = 15, .firstSeparator = 16, .commaSeparator = 17,
     .startButton = 18, .copyAllButton = 19, .exportButton = 20,
     .copyFirstButton = 21, .copySecondButton = 22, .raisedClear = true},
    {.play = play(3), .left = 6960,
     .resultBox = 10, .countBox = 11, .winBox = 12,
     .firstLabel = 5, .secondLabel = 6, .winLabel = 6,
     .clearButton = 23, .helpButton = 24, .firstSeparator = 25, .commaSeparator = 26,
     .startButton = 27, .copyAllButton = 28, .exportButton = 29,
     .copyFirstButton = 30, .copySecondButton = 31},
    {.play = play(4), .left = 9660,
     .resultBox = 13, .countBox = 14, .winBox = 15,
     .firstLabel = 7, .secondLabel = 8, .winLabel = 5,
     .clearButton = 32, .helpButton = 33, .firstSeparator = 34, .commaSeparator = 35,
     .startButton = 36, .copyAllButton = 37, .exportButton = 38,
     .copyFirstButton = 39, .copySecondButton = 40},
    {.play = play(5), .left = 12360,
     .resultBox = 16, .countBox = 17, .winBox = 18,
     .firstLabel = 9, .secondLabel = 10, .winLabel = 4,
     .clearButton = 41, .helpButton = 42, .firstSeparator = 43, .commaSeparator = 44,
     .startButton = 45, .copyAllButton = 46, .exportButton = 47,
     .copyFirstButton = 48, .copySecondButton = 49},
    {.play = play(6), .left = 15060,
     .resultBox = 19, .countBox = 20, .winBox = 21,
     .firstLabel = 11, .secondLabel = 12, .winLabel = 8,
     .clearButton = 50, .helpButton = 51, .firstSeparator = 52, .commaSeparator = 53,
     .startButton = 54, .copyAllButton = 55, .exportButton = 56,
     .copyFirstButton = 57, .copySecondButton = 58},
    };
    // pageIndex 1 gives the page picture and dans panel their element indexes. winCheck false
    // leaves each win box showing "不支持" with no check run. The dans pool holds eleven numbers, and
    // each row draws from it. The big-base panel is 2475 twips high, the design height
    // buildBigBase measures its box against. Pasted bets are kept there only when they fit one of
    // the five columns' play types.
    static const PageLayout layout{
        .pageIndex = 1,
        .buttons = u"C_11x5_gn", .texts = u"T_11x5_canshu", .counts = u"L_11x5_zhushu", .winLabels = u"Lssc_dj",
        .firstSeparatorCaption = u"换行", .placeholderColor = colors::silver, .winCheck = false,
        .dans = {.panelIndex = 1, .rowPitch = 360, .height = 1515, .pool = u"01 02 03 04 05 06 07 08 09 10 11",
                 .noSpaces = false, .rows = dans},
        .bigBase = {.panel = QRect(30, 3600, 4245, 2475), .placeholder = u"大底格式支持逗号或者换行隔开",
                    .box = 4, .firstBox = 5, .secondBox = 6,
                    .clearButton = 8, .pasteButton = 9, .firstSeparator = 10, .commaSeparator = 11,
                    .copyFirst = 12, .copySecond = 13,
                    .countLabel = 0, .firstLabel = 1, .secondLabel = 2},
        .columns = columns,
    };
    // clang-format on
    return layout;
}

// The layout is static, so what the base takes from it stays valid for the page's whole life.
C11x5Page::C11x5Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, c11x5_layout(), services, code)
{
}
