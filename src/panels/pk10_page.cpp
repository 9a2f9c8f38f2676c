/*
 * Gives the PK10 page its table of control positions and element numbers, and a constructor that
 * hands that table to the shared lottery page, which builds and wires the controls from it. The
 * table is made of function-local statics, so it is built once, on the first call, and every later
 * call returns the same object. The spans inside it point at arrays that live as long as the
 * program. Five play-type columns, types 2 to 6, stand side by side to the right of the dans and
 * big-base panels.
 */
#include "panels/pk10_page.h"

// Where every control of the page stands: the only place its element
// indexes are written.
const PageLayout &pk10_layout()
{
    // Binds the lottery here, so each column row names only its play-type number.
    const auto play = [](int type) { return page_play(Lottery::Pk10, type); };
    // The table reads best as a table.
    // clang-format off
    // Five rows fit between the signature slot and the big base at this
    // pitch; the big base then sits where it does on the 11x5 page.
    static const DansRow dans[] = {
        {.caption = u"前二随机五胆", .k = 5, .box = 0, .pickButton = 0, .copyButton = 1},
        {.caption = u"前三随机五胆", .k = 5, .box = 1, .pickButton = 2, .copyButton = 3},
        {.caption = u"前四随机五胆", .k = 5, .box = 2, .pickButton = 4, .copyButton = 5},
        {.caption = u"前五随机四胆", .k = 4, .box = 3, .pickButton = 6, .copyButton = 7},
        {.caption = u"前六随机三胆", .k = 3, .box = 4, .pickButton = 8, .copyButton = 9},
    };
    // Each row continues the numbering where the one before stopped: three text boxes, two count
    // labels, one win label and nine buttons. The first column therefore starts at box 8, label 3
    // and button 16, just past the big base's box 7, label 2 and button 15.
    static const ColumnLayout columns[] = {
    {.play = play(2), .left = 4290,
     .resultBox = 8, .countBox = 9, .winBox = 10,
     .firstLabel = 3, .secondLabel = 4, .winLabel = 0,
     .clearButton = 16, .helpButton = 17, .firstSeparator = 18, .commaSeparator = 19,
     .startButton = 20, .copyAllButton = 21, .exportButton = 22,
     .copyFirstButton = 23, .copySecondButton = 24, .raisedClear = true},
    {.play = play(3), .left = 6960,
     .resultBox = 11, .countBox = 12, .winBox = 13,
     .firstLabel = 5, .secondLabel = 6, .winLabel = 1,
     .clearButton = 25, .helpButton = 26, .firstSeparator = 27, .commaSeparator = 28,
     .startButton = 29, .copyAllButton = 30, .exportButton = 31,
     .copyFirstButton = 32, .copySecondButton = 33},
    {.play = play(4), .left = 9660,
     .resultBox = 14, .countBox = 15, .winBox = 16,
     .firstLabel = 7, .secondLabel = 8, .winLabel = 2,
     .clearButton = 34, .helpButton = 35, .firstSeparator = 36, .commaSeparator = 37,
     .startButton = 38, .copyAllButton = 39, .exportButton = 40,
     .copyFirstButton = 41, .copySecondButton = 42},
    {.play = play(5), .left = 12360,
     .resultBox = 17, .countBox = 18, .winBox = 19,
     .firstLabel = 9, .secondLabel = 10, .winLabel = 3,
     .clearButton = 43, .helpButton = 44, .firstSeparator = 45, .commaSeparator = 46,
     .startButton = 47, .copyAllButton = 48, .exportButton = 49,
     .copyFirstButton = 50, .copySecondButton = 51},
    {.play = play(6), .left = 15060,
     .resultBox = 20, .countBox = 21, .winBox = 22,
     .firstLabel = 11, .secondLabel = 12, .winLabel = 4,
     .clearButton = 52, .helpButton = 53, .firstSeparator = 54, .commaSeparator = 55,
     .startButton = 56, .copyAllButton = 57, .exportButton = 58,
     .copyFirstButton = 59, .copySecondButton = 60},
    };
    // Five dans rows at a pitch of 450 take 2250 of the panel's 2310 twips.
    static const PageLayout layout{
        .pageIndex = 2,
        .buttons = u"C_pk_gn", .texts = u"T_pk_canshu", .counts = u"L_pk_zhushu", .winLabels = u"Lpk_dj",
        .firstSeparatorCaption = u"换行", .placeholderColor = colors::silver, .winCheck = true,
        .dans = {.panelIndex = 2, .rowPitch = 450, .height = 2310, .pool = u"01 02 03 04 05 06 07 08 09 10",
                 .noSpaces = false, .rows = dans},
        .bigBase = {.panel = QRect(30, 3600, 4245, 2475), .placeholder = u"大底格式支持逗号或者换行隔开",
                    .box = 5, .firstBox = 6, .secondBox = 7,
                    .clearButton = 10, .pasteButton = 11, .firstSeparator = 12, .commaSeparator = 13,
                    .copyFirst = 14, .copySecond = 15,
                    .countLabel = 0, .firstLabel = 1, .secondLabel = 2},
        .columns = columns,
    };
    // clang-format on
    return layout;
}

// The page adds nothing to the base class here; all of its layout comes from the table.
Pk10Page::Pk10Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, pk10_layout(), services, code)
{
}
