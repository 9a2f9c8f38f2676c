#include "panels/ssc_page.h"

#include "lottery/bet_text.h"
#include "platform/services.h"
#include "ssc/ssc_bets.h"
#include "ssc/ssc_big_base.h"
#include "ssc/ssc_win.h"
#include "panels/mycode.h"
#include "common/rng.h"

const QString SscPage::bigBasePlaceholder = QStringLiteral("大底格式支持空格,逗号或者换行隔开");

namespace {

// Column c (0 two-star .. 3 five-star) of the SSC page.
ColumnIndexes sscColumn(int c)
{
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
// The play-type names of exported files.
const char *const kColumnName[] = {"二星直选", "三星直选", "四星直选", "五星直选"};

} // namespace

QString SscPage::resultPlaceholder(int maxCount)
{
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
        buildColumn(kColumnLeft[c], QString::fromUtf8(kColumnTitle[c]), sscColumn(c), kColumnMax[c],
                    colors::placeholderGrey, QStringLiteral("空格"));
    }
}

void SscPage::ssc_gn_dispatch(int index)
{
    switch (index) {
    case 0: case 2: case 4: case 6:
        dans_pick(index / 2, QStringLiteral("0 1 2 3 4 5 6 7 8 9"), 5, true);
        return;
    case 1: case 3: case 5: case 7:
        code_.data_cpp(canshu(index / 2)->text());
        return;
    case 8:
        result_box_reset_ssc(4);
        clear_texts_by_list_ssc(u"05.06");
        zero_counts_by_list_ssc(u"00.01.02");
        return;
    case 9:
        ssc_big_base_split();
        return;
    case 10:
        separator_toggle(10, 11);
        return;
    case 11:
        separator_toggle(11, 10);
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
    if (index < 14 || index > 45)
        return;
    const int c = (index - 14) / 8;
    column_action(index, sscColumn(c), true, QString::fromUtf8(kColumnName[c]), [this, c] { ssc_start(c + 2); });
}

void SscPage::ssc_start(int type)
{
    const SscPlay *play = ssc_play(type);
    if (!play)
        return;
    const int count = start_count(play->countBox, play->maxCount);
    if (count == 0)
        return;
    ssc_make_bets(count, *play);
}

void SscPage::ssc_make_bets(int count, const SscPlay &play)
{
    canshu(play.resultBox)->setForeColor(colors::content);

    Rng rng;
    const SscDraw draw = ssc_draw(play.type, count, rng);
    show_half_sizes(play.firstLabel, play.secondLabel, draw.firstCount, draw.secondCount);

    const bool comma = comma_mode_ssc(play.spaceButton, play.commaButton) == 1;
    const SscBets bets = ssc_bet_texts(draw, comma, play.wrapped);
    publish_bets(play.resultBox, play.firstButton, play.secondButton, bets.all, bets.firstHalf, bets.secondHalf,
                 bets.grid);
}

void SscPage::ssc_win_check(int index)
{
    if (!index_list_has(u"09.12.15.18", index))
        return;
    const SscWinBox *column = ssc_win_box(index);
    if (!column)
        return;
    // The placeholder's digits ("2---98注") are no bets.
    const QString result = shows_placeholder(column->resultBox) ? QString() : canshu(column->resultBox)->text();
    dj(column->label)->setCaption(ssc_win_caption(canshu(index)->text(), column->digits, result,
                                                  generated_grid(column->resultBox, result)));
}

QString SscPage::bigBaseRefusal(qint64 entries, qint64 chars)
{
    if (entries > kBigBaseCapacity)
        return QStringLiteral("大底共有%1注，超过了%2注的上限，请分批粘贴").arg(entries).arg(kBigBaseCapacity);
    if (chars > kBigBaseCharCapacity) {
        return QStringLiteral("大底共有%1个字符，超过了%2个字符的上限，请分批粘贴")
            .arg(chars)
            .arg(kBigBaseCharCapacity);
    }
    return {};
}

void SscPage::ssc_big_base_split()
{
    TextBox *all = canshu(4);
    TextBox *first = canshu(5);
    TextBox *second = canshu(6);
    all->setText(QString());
    zhushu(0)->setCaption(QStringLiteral("0"));
    first->setText(QString());
    zhushu(1)->setCaption(QStringLiteral("0"));
    second->setText(QString());
    zhushu(2)->setCaption(QStringLiteral("0"));
    services_.loop->yield();

    // Every run of other characters separates two entries.
    const QString entries = code_.only_str(code_.get_ztb(), QStringLiteral("0123456789"));
    const qint64 m = entries.isEmpty() ? 0 : qint64(entries.count(u' ')) + 1;
    const QString refusal = bigBaseRefusal(m, entries.size());
    if (!refusal.isEmpty()) {
        // Refused before anything is shown, so no half-done split remains.
        services_.messages->show(refusal, QStringLiteral("提示"));
        return;
    }

    all->setForeColor(colors::content);
    if (m <= 2) {
        all->setText(entries);
        zhushu(0)->setCaption(QString::number(m));
        return;
    }
    code_.text_Send_data(entries, all);
    zhushu(0)->setCaption(QString::number(m));
    services_.loop->yield();

    const SscBigBase split = ssc_big_base_split_text(entries, false);
    zhushu(1)->setCaption(QString::number(split.firstCount));
    zhushu(2)->setCaption(QString::number(split.secondCount));
    services_.loop->yield();

    // The separator is read for each half as it is written; any colour but
    // grey on "逗号" means commas.
    const auto styled = [this](QString half) {
        if (gn(11)->backColor() != colors::grey)
            half.replace(u' ', u',');
        return half;
    };
    code_.text_Send_data(styled(split.firstHalf), first);
    services_.loop->yield();
    code_.text_Send_data(styled(split.secondHalf), second);
    services_.loop->yield();
}
