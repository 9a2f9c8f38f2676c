/*
 * The SSC page of the lottery program: a dans panel, a big-base box with two halves, and four
 * direct-selection columns for two to five stars. Every control has an index, and sscColumn maps
 * each column's controls onto the indexes 14 to 45. ssc_gn_dispatch routes a pressed button by its
 * index: separator toggles, copies, clears, or a start. ssc_start checks the bet count before
 * ssc_make_bets draws the bets. The full list goes to the result box, and the two halves go into
 * the tags of the copy buttons that later hand them on.
 */
#include "ssc/ssc_page.h"

#include "platform/services.h"
#include "ssc/ssc_bets.h"
#include "util/mycode.h"
#include "util/rng.h"

// Shown in the big-base box at start; it says that entries may be separated by spaces, commas or
// line breaks.
const QString SscPage::bigBasePlaceholder = QStringLiteral("大底格式支持空格,逗号或者换行隔开");

namespace {

// Column c (0 two-star .. 3 five-star) of the SSC page.
ColumnIndexes sscColumn(int c)
{
    // Example, c = 2: b is 30, the boxes are 13, 14 and 15, the buttons run 30 to 37 (start at
    // 33), the labels are 7 and 8, and the win label is 2. The four columns' buttons fill 14 to 45
    // without overlap.
    const int b = 14 + 8 * c;
    ColumnIndexes ix{};
    ix.resultBox = 7 + 3 * c;
    ix.countBox = 8 + 3 * c;
    ix.winBox = 9 + 3 * c;
    ix.clearButton = b;
    ix.helpButton = -1;
    ix.firstSeparator = b + 1;
    ix.commaSeparator = b + 2;
    ix.startButton = b + 3;
    ix.copyAllButton = b + 4;
    ix.exportButton = b + 5;
    ix.copyFirstButton = b + 6;
    ix.copySecondButton = b + 7;
    ix.firstLabel = 3 + 2 * c;
    ix.secondLabel = 4 + 2 * c;
    ix.winLabel = c;
    return ix;
}

const int kColumnLeft[] = {4290, 6960, 9660, 12360};
const char *const kColumnTitle[] = {"二星直选随机号码", "三星直选随机号码", "四星直选随机号码",
                                    "五星直选随机号码"};
const int kColumnMax[] = {98, 998, 9998, 99998};

} // namespace

QString SscPage::resultPlaceholder(int maxCount)
{
    // Example: resultPlaceholder(98) gives the range line "2---98注" between CRLF line breaks.
    return QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(maxCount);
}

SscPage::SscPage(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, 0,
                  {QStringLiteral("C_ssc_gn"), QStringLiteral("T_ssc_canshu"), QStringLiteral("Lssc_zhushu"),
                   QStringLiteral("Lssc_dj")},
                  services, code)
{
    buildLayout();
}

void SscPage::buildLayout()
{
    buildDansPanel(0,
                   {QStringLiteral("二星随机五胆"), QStringLiteral("三星随机五胆"), QStringLiteral("四星随机五胆"),
                    QStringLiteral("五星随机五胆")},
                   0, 360);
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
    buildBigBase(QRect(30, 3750, 4245, 2325), big, bigBasePlaceholder, QStringLiteral("空格"));

    for (int c = 0; c < 4; ++c) {
        // Each column takes its x position, title and largest count from the arrays at the same
        // index c.
        buildColumn(kColumnLeft[c], QString::fromUtf8(kColumnTitle[c]), sscColumn(c), kColumnMax[c],
                    colors::placeholderGrey, QStringLiteral("空格"));
    }
}

void SscPage::ssc_gn_dispatch(int index)
{
    switch (index) {
    // These are the first and comma separators: 10 and 11 belong to the big base, and the others
    // are b + 1 and b + 2 of columns 0 to 3. Each press toggles the pressed separator against its
    // partner.
    case 10: case 15: case 23: case 31: case 39:
        separator_toggle(index, index + 1);
        return;
    case 11: case 16: case 24: case 32: case 40:
        separator_toggle(index, index - 1);
        return;
    case 1: case 3: case 5: case 7:
        // The buttons 1, 3, 5 and 7 copy the boxes 0, 1, 2 and 3 (index / 2).
        code_.data_cpp(canshu(index / 2)->text());
        return;
    case 8:
        result_box_reset_ssc(4);
        // Lists are two-digit indexes joined by dots. This clears the two half boxes and zeroes
        // the three big-base count labels.
        clear_texts_by_list_ssc(u"05.06");
        zero_counts_by_list_ssc(u"00.01.02");
        return;
    case 12:
        code_.data_cpp(canshu(5)->text());
        return;
    case 13:
        code_.data_cpp(canshu(6)->text());
        return;
    default:
        break;
    }
    if (index >= 14 && index <= 45) {
        // Example, index 33: c is 3 of 19 / 8 rounded down, so c = 2; boxes is "13.15" and labels
        // is "07.08", and 33 is the start button, so a four-star draw runs. A clear also empties
        // count box 14, while a start keeps it, because it holds the requested count.
        const int c = (index - 14) / 8;
        const ColumnIndexes ix = sscColumn(c);
        const QString boxes = QStringLiteral("%1.%2")
                                  .arg(ix.resultBox, 2, 10, QLatin1Char('0'))
                                  .arg(ix.winBox, 2, 10, QLatin1Char('0'));
        const QString labels = QStringLiteral("%1.%2")
                                   .arg(ix.firstLabel, 2, 10, QLatin1Char('0'))
                                   .arg(ix.secondLabel, 2, 10, QLatin1Char('0'));
        if (index == ix.clearButton) {
            clear_texts_by_list_ssc(QStringLiteral("%1.%2").arg(boxes).arg(ix.countBox, 2, 10, QLatin1Char('0')));
            zero_counts_by_list_ssc(labels);
            result_box_reset_ssc(ix.resultBox);
        } else if (index == ix.startButton) {
            clear_texts_by_list_ssc(boxes);
            zero_counts_by_list_ssc(labels);
            ssc_start(c + 2);
        } else if (index == ix.copyAllButton) {
            code_.data_cpp(canshu(ix.resultBox)->text());
        } else if (index == ix.copyFirstButton || index == ix.copySecondButton) {
            // The tags hold the half texts that ssc_make_bets stored for the last generation.
            code_.data_cpp(buttonTag(index));
        }
    }
}

void SscPage::ssc_start(int type)
{
    const SscPlay *play = ssc_play(type);
    if (!play)
        return;
    // The count is held to 0..maxCount. Both 0 and 1 are refused with a message, so a draw always
    // asks for 2 or more bets.
    const int count = count_text_clamp(play->countBox, 0, play->maxCount);
    if (count == 0) {
        services_.messages->show(QStringLiteral("请设置注数后再点【开始出号】"), QStringLiteral("提示"));
        return;
    }
    if (count == 1) {
        services_.messages->show(QStringLiteral("最低要求设置2注"), QStringLiteral("提示"));
        return;
    }
    ssc_make_bets(count, *play);
}

void SscPage::ssc_make_bets(int count, const SscPlay &play)
{
    TextBox *result = canshu(play.resultBox);
    result->setForeColor(colors::content);

    Rng rng;
    const SscDraw draw = ssc_draw(play.type, count, rng);
    // The half counts are shown, and control yields to the loop, before the texts are built.
    zhushu(play.firstLabel)->setCaption(QString::number(draw.firstCount));
    zhushu(play.secondLabel)->setCaption(QString::number(draw.secondCount));
    services_.loop->yield();

    // comma_mode returns 1 when the comma separator is the one selected.
    const bool comma = comma_mode_ssc(play.spaceButton, play.commaButton) == 1;
    const SscBets bets = ssc_bet_texts(draw, comma, play.wrapped);
    code_.text_Send_data(bets.all, result);
    gn(play.firstButton)->setTag(bets.firstHalf);
    gn(play.secondButton)->setTag(bets.secondHalf);
}

void SscPage::ssc_win_check(int index)
{
    Q_UNUSED(index);
}
