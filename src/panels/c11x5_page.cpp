#include "panels/c11x5_page.h"

#include "c11x5/c11x5_bets.h"
#include "platform/services.h"
#include "panels/mycode.h"
#include "common/rng.h"

#include <QLabel>

const QString C11x5Page::bigBasePlaceholder = QStringLiteral("大底格式支持逗号或者换行隔开");
const QString C11x5Page::dansPool = QStringLiteral("01 02 03 04 05 06 07 08 09 10 11");

namespace {

constexpr int kColumns = 5;
constexpr int kFirstColumnButton = 14;
constexpr int kButtonsPerColumn = 9;

// Column c (0 前二直选 .. 4 任选五) of the page; play type c + 2.
ColumnIndexes c11x5Column(int c)
{
    static const int winLabels[kColumns] = {7, 6, 5, 4, 8};
    const int b = kFirstColumnButton + kButtonsPerColumn * c;
    ColumnIndexes ix{};
    ix.resultBox = 7 + 3 * c;
    ix.countBox = 8 + 3 * c;
    ix.winBox = 9 + 3 * c;
    ix.clearButton = b;
    ix.helpButton = b + 1;
    ix.firstSeparator = b + 2;
    ix.commaSeparator = b + 3;
    ix.startButton = b + 4;
    ix.copyAllButton = b + 5;
    ix.exportButton = b + 6;
    ix.copyFirstButton = b + 7;
    ix.copySecondButton = b + 8;
    ix.firstLabel = 3 + 2 * c;
    ix.secondLabel = 4 + 2 * c;
    ix.winLabel = winLabels[c];
    return ix;
}

const int kColumnLeft[kColumns] = {4290, 6960, 9660, 12360, 15060};

// The help entry behind each column's "说明".
const char16_t *const kHelpEntry[kColumns] = {u"11选5前二直选说明", u"11选5前三直选说明",
                                              u"11选5前三/任选三组选说明", u"11选5任选四说明",
                                              u"11选5任选五说明"};

} // namespace

QString C11x5Page::resultPlaceholder(int maxCount)
{
    return QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(maxCount);
}

C11x5Page::C11x5Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, 1,
                  {QStringLiteral("C_11x5_gn"), QStringLiteral("T_11x5_canshu"), QStringLiteral("L_11x5_zhushu"),
                   QStringLiteral("Lssc_dj")},
                  services, code)
{
    buildLayout();
}

LotteryPage::BigBaseIndexes C11x5Page::bigBaseIndexes()
{
    BigBaseIndexes big{};
    big.box = 4;
    big.firstBox = 5;
    big.secondBox = 6;
    big.clearButton = 8;
    big.pasteButton = 9;
    big.firstSeparator = 10;
    big.commaSeparator = 11;
    big.copyFirst = 12;
    big.copySecond = 13;
    big.countLabel = 0;
    big.firstLabel = 1;
    big.secondLabel = 2;
    return big;
}

void C11x5Page::buildLayout()
{
    // Every row draws five numbers; the last row keeps its caption all the same.
    buildDansPanel(1,
                   {QStringLiteral("二星随机五胆"), QStringLiteral("三星随机五胆"), QStringLiteral("四星随机五胆"),
                    QStringLiteral("五星随机四胆")},
                   0, 360);
    if (auto *dans = findChild<VbPicture *>(QStringLiteral("Pic_k_1"), Qt::FindDirectChildrenOnly))
        dans->setGeometry(twipRect(30, 1230, 4245, 1515));
    buildBigBase(QRect(30, 3600, 4245, 2475), bigBaseIndexes(), bigBasePlaceholder, QStringLiteral("换行"));

    for (int c = 0; c < kColumns; ++c) {
        const C11x5Play *play = c11x5_play(c + 2);
        const ColumnIndexes ix = c11x5Column(c);
        buildColumn(kColumnLeft[c], play->title.toString(), ix, play->maxCount, colors::silver,
                    QStringLiteral("换行"));
        canshu(ix.winBox)->setText(QStringLiteral("不支持"));
    }
    // The "说明" buttons stand at 1920, 330 of their strip; only the first
    // column's "清空" sits at the very top, with its "说明" lined up under it.
    gn(c11x5Column(0).helpButton)->move(twips(1890), twips(330));
    VbButton *clear = gn(kFirstColumnButton);
    clear->move(clear->x(), twips(0));
}

void C11x5Page::c11x5_gn_dispatch(int index)
{
    switch (index) {
    case 0: case 2: case 4: case 6:
        dans_pick(index / 2, dansPool, 5, false);
        return;
    case 1: case 3: case 5: case 7:
        code_.data_cpp(canshu(index / 2)->text());
        return;
    case 8:
        result_box_reset_11x5(4);
        clear_texts_by_list_11x5(u"05.06");
        zero_counts_by_list_11x5(u"00.01.02");
        return;
    case 9:
        c11x5_big_base_split();
        return;
    case 10:
        separator_toggle(10, 11);
        return;
    case 11:
        separator_toggle(11, 10);
        return;
    case 12:
    case 13:
        code_.data_cpp(canshu(index - 7)->text());
        return;
    default:
        break;
    }
    if (index < kFirstColumnButton || index >= kFirstColumnButton + kColumns * kButtonsPerColumn)
        return;
    const int c = (index - kFirstColumnButton) / kButtonsPerColumn;
    const ColumnIndexes ix = c11x5Column(c);
    const C11x5Play &play = *c11x5_play(c + 2);
    if (index == ix.helpButton) {
        show_help(QString::fromUtf16(kHelpEntry[c]));
        return;
    }
    column_action(index, ix, false, play.exportName.toString(), [this, &play] { c11x5_start(play.type); });
}

void C11x5Page::c11x5_start(int type)
{
    const C11x5Play *play = c11x5_play(type);
    if (!play)
        return;
    if (const int count = start_count(play->countBox, play->maxCount))
        c11x5_make_bets(count, *play);
}

void C11x5Page::c11x5_make_bets(int count, const C11x5Play &play)
{
    canshu(play.outputBox)->setForeColor(colors::content);

    Rng rng;
    const C11x5Draw draw = c11x5_draw(play.type, count, rng);
    show_half_sizes(play.firstLabel, play.secondLabel, draw.firstCount, draw.secondCount);

    // The separator may have been switched while the window was working.
    const bool comma = comma_mode_11x5(play.lineButton, play.commaButton) == 1;
    const C11x5Bets bets = c11x5_bet_texts(draw, comma);
    publish_bets(play.outputBox, play.firstButton, play.secondButton, bets.all, bets.firstHalf, bets.secondHalf);
}

void C11x5Page::c11x5_big_base_split()
{
    line_big_base_split(bigBaseIndexes());
}
