#include "panels/pk10_page.h"

#include "pk10/pk10_bets.h"
#include "pk10/pk10_win.h"
#include "platform/services.h"
#include "panels/mycode.h"
#include "common/rng.h"

const QString Pk10Page::bigBasePlaceholder = QStringLiteral("大底格式支持逗号或者换行隔开");
const QString Pk10Page::dansPool = QStringLiteral("01 02 03 04 05 06 07 08 09 10");

namespace {

constexpr int kColumnLeft[] = {4290, 6960, 9660, 12360, 15060};
const char *const kColumnTitle[] = {"前二直选随机出号", "前三直选随机出号", "前四直选随机出号",
                                    "前五直选随机出号", "前六直选随机出号"};
const char *const kDansCaption[] = {"前二随机五胆", "前三随机五胆", "前四随机五胆", "前五随机四胆",
                                    "前六随机三胆"};
// Dans per row, front two to front six.
constexpr int kDansCount[] = {5, 5, 5, 4, 3};
// Five dans rows fit between the signature slot and the big base at this
// pitch; the big base then sits where it does on the 11x5 page.
constexpr int kDansRowPitch = 450;
constexpr int kBigBaseTop = 3600;
constexpr int kBigBaseHeight = 2475;

ColumnIndexes pk10Column(const Pk10Play &p)
{
    ColumnIndexes ix{};
    ix.resultBox = p.resultBox;
    ix.countBox = p.countBox;
    ix.winBox = p.winBox;
    ix.clearButton = p.clearButton;
    ix.helpButton = p.helpButton;
    ix.firstSeparator = p.lineButton;
    ix.commaSeparator = p.commaButton;
    ix.startButton = p.startButton;
    ix.copyAllButton = p.copyAllButton;
    ix.exportButton = p.exportButton;
    ix.copyFirstButton = p.firstButton;
    ix.copySecondButton = p.secondButton;
    ix.firstLabel = p.firstLabel;
    ix.secondLabel = p.secondLabel;
    ix.winLabel = p.winLabel;
    return ix;
}

// The play type whose column holds button `index`, or nullptr.
const Pk10Play *columnOfButton(int index)
{
    if (index < 16 || index > 60)
        return nullptr;
    return pk10_play(2 + (index - 16) / 9);
}

} // namespace

LotteryPage::BigBaseIndexes Pk10Page::bigBaseIndexes()
{
    BigBaseIndexes big{};
    big.box = 5;
    big.firstBox = 6;
    big.secondBox = 7;
    big.clearButton = 10;
    big.pasteButton = 11;
    big.firstSeparator = 12;
    big.commaSeparator = 13;
    big.copyFirst = 14;
    big.copySecond = 15;
    big.countLabel = 0;
    big.firstLabel = 1;
    big.secondLabel = 2;
    return big;
}

Pk10Page::Pk10Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, 2,
                  {QStringLiteral("C_pk_gn"), QStringLiteral("T_pk_canshu"), QStringLiteral("L_pk_zhushu"),
                   QStringLiteral("Lpk_dj")},
                  services, code)
{
    buildLayout();
}

void Pk10Page::buildLayout()
{
    QStringList dansCaptions;
    for (const char *caption : kDansCaption)
        dansCaptions << QString::fromUtf8(caption);
    buildDansPanel(2, dansCaptions, 0, kDansRowPitch);
    buildBigBase(QRect(30, kBigBaseTop, 4245, kBigBaseHeight), bigBaseIndexes(), bigBasePlaceholder,
                 QStringLiteral("换行"));

    for (int j = 0; j < 5; ++j) {
        const Pk10Play *play = pk10_play(j + 2);
        buildColumn(kColumnLeft[j], QString::fromUtf8(kColumnTitle[j]), pk10Column(*play), play->maxCount,
                    colors::silver, QStringLiteral("换行"));
    }
    // The strips line up with the 11x5 page's, whose first column has its
    // "清空" at the very top and its "说明" lined up under it.
    const Pk10Play *first = pk10_play(2);
    VbButton *clear = gn(first->clearButton);
    clear->move(clear->x(), twips(0));
    VbButton *help = gn(first->helpButton);
    help->move(twips(1890), help->y());
}

void Pk10Page::pk10_gn_dispatch(int index)
{
    if (index >= 0 && index <= 9) {
        const int row = index / 2;
        if (index % 2 == 0)
            dans_pick(row, dansPool, kDansCount[row], false);
        else
            code_.data_cpp(canshu(row)->text());
        return;
    }
    switch (index) {
    case 10:
        result_box_reset_pk(5);
        clear_texts_by_list_pk(u"06.07");
        zero_counts_by_list_pk(u"00.01.02");
        return;
    case 11:
        pk10_big_base_split();
        return;
    case 12:
        separator_toggle(12, 13);
        return;
    case 13:
        separator_toggle(13, 12);
        return;
    case 14:
        code_.data_cpp(canshu(6)->text());
        return;
    case 15:
        code_.data_cpp(canshu(7)->text());
        return;
    default:
        break;
    }

    const Pk10Play *play = columnOfButton(index);
    if (!play)
        return;
    if (index == play->helpButton) {
        show_help(play->helpName.toString());
        return;
    }
    column_action(index, pk10Column(*play), true, play->name.toString(), [this, play] { pk10_start(play->type); });
}

void Pk10Page::pk10_start(int type)
{
    const Pk10Play *play = pk10_play(type);
    if (!play)
        return;
    const int count = start_count(play->countBox, play->maxCount);
    if (count == 0)
        return;
    pk10_make_bets(count, *play);
}

void Pk10Page::pk10_make_bets(int count, const Pk10Play &play)
{
    canshu(play.resultBox)->setForeColor(colors::content);

    // Odd draws go to the first half and even draws to the second, so the
    // half sizes follow from the count alone; they show while the window
    // works once, before the lists are drawn and written.
    show_half_sizes(play.firstLabel, play.secondLabel, count - count / 2, count / 2);

    const bool comma = comma_mode_pk(play.lineButton, play.commaButton) == 1;
    Rng rng;
    const Pk10Bets bets = pk10_draw_bets(play.k, count, comma, rng);
    publish_bets(play.resultBox, play.firstButton, play.secondButton, bets.all, bets.firstHalf, bets.secondHalf,
                 bets.grid);
}

void Pk10Page::pk10_win_check(int index)
{
    const Pk10Play *play = pk10_play_by_win_box(index);
    if (!play)
        return;
    VbLabel *label = dj(play->winLabel);
    const QString typed = canshu(index)->text();
    // Only a complete draw needs the results; the result box's text is kept
    // by the box, so reading it costs nothing per keystroke.
    if (typed.size() != play->k) {
        label->setCaption(QStringLiteral("中奖查询"));
        return;
    }
    // A box showing its placeholder holds no bets: "2---89注" must not win.
    const QString results = shows_placeholder(play->resultBox) ? QString() : canshu(play->resultBox)->text();
    label->setCaption(pk10_win_caption(typed, play->k, results, generated_grid(play->resultBox, results)));
}

void Pk10Page::pk10_big_base_split()
{
    line_big_base_split(bigBaseIndexes());
}
