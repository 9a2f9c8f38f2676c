#include "panels/ssc_page.h"

#include "lottery/line_big_base.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "ssc/ssc_bets.h"
#include "ssc/ssc_big_base.h"
#include "ssc/ssc_win.h"

// Where every control of the page stands: the only place its element
// indexes are written.
const PageLayout &ssc_layout()
{
    // The table reads best as a table.
    // clang-format off
    static const DansRow dans[] = {
        // caption, k dans, box, "出胆", "复制"
        {u"二星随机五胆", 5, 0, 0, 1},
        {u"三星随机五胆", 5, 1, 2, 3},
        {u"四星随机五胆", 5, 2, 4, 5},
        {u"五星随机五胆", 5, 3, 6, 7},
    };
    const auto max = [](int type) { return ssc_play(type)->maxCount; };
    static const ColumnLayout columns[] = {
        // type, left, title, export name, help entry, largest count;
        //  result/count/win box, half labels, win label, 清空, 说明, separators, 开始出号, 全部复制, 导出,
        //  half copies, raised 清空
        {2, 4290,  u"二星直选随机号码", u"二星直选", {}, max(2),
         7,  8,  9,  3, 4,  0, 14, -1, 15, 16, 17, 18, 19, 20, 21, false},
        {3, 6960,  u"三星直选随机号码", u"三星直选", {}, max(3),
         10, 11, 12, 5, 6,  1, 22, -1, 23, 24, 25, 26, 27, 28, 29, false},
        {4, 9660,  u"四星直选随机号码", u"四星直选", {}, max(4),
         13, 14, 15, 7, 8,  2, 30, -1, 31, 32, 33, 34, 35, 36, 37, false},
        {5, 12360, u"五星直选随机号码", u"五星直选", {}, max(5),
         16, 17, 18, 9, 10, 3, 38, -1, 39, 40, 41, 42, 43, 44, 45, false},
    };
    static const PageLayout layout{
        // page, the arrays (buttons, texts, counts, win labels), first separator, placeholder colour, win check
        0, u"C_ssc_gn", u"T_ssc_canshu", u"Lssc_zhushu", u"Lssc_dj", u"空格", colors::placeholderGrey, true,
        // dans: panel, row pitch, height, pool, written without spaces, rows
        {0, 360, 1500, u"0 1 2 3 4 5 6 7 8 9", true, dans},
        // big base: panel, placeholder, boxes, buttons, labels
        {QRect(30, 3750, 4245, 2325), u"大底格式支持空格,逗号或者换行隔开", 4, 5, 6, 8, 9, 10, 11, 12, 13, 0, 1, 2},
        columns,
    };
    // clang-format on
    return layout;
}

SscPage::SscPage(QWidget *parent, Services &services, mycode &code) : LotteryPage(parent, ssc_layout(), services, code)
{
}

int SscPage::betPoolSize(int type) const
{
    const SscPlay *play = ssc_play(type);
    return play ? play->poolSize : 0;
}

PageBets SscPage::writeBets(int type, HalfMarks marks, bool comma) const
{
    const SscPlay *play = ssc_play(type);
    if (!play)
        return {};
    SscDraw draw;
    static_cast<HalfMarks &>(draw) = std::move(marks);
    draw.n = play->digits;
    SscBets bets = ssc_bet_texts(draw, comma, play->wrapped);
    return {std::move(bets.all), std::move(bets.firstHalf), std::move(bets.secondHalf), bets.grid};
}

void SscPage::exportColumn(const ColumnLayout &column)
{
    export_result_ssc(column.resultBox, column.firstLabel, column.secondLabel, column.exportName.toString());
}

QString SscPage::winCaption(int type, QStringView typed, QStringView results, const BetGrid *grid) const
{
    const SscPlay *play = ssc_play(type);
    return play ? ssc_win_caption(typed, play->digits, results, grid) : QString();
}

QString SscPage::bigBaseRefusal(qint64 entries, qint64 chars)
{
    return big_base_refusal(entries, chars, kBigBaseCapacity, kBigBaseCharCapacity);
}

void SscPage::ssc_big_base_split()
{
    const BigBaseLayout &big = layout().bigBase;
    TextBox *all = canshu(big.box);
    TextBox *first = canshu(big.firstBox);
    TextBox *second = canshu(big.secondBox);
    VbLabel *allCount = zhushu(big.countLabel);
    VbLabel *firstCount = zhushu(big.firstLabel);
    VbLabel *secondCount = zhushu(big.secondLabel);
    all->setText(QString());
    allCount->setCaption(QStringLiteral("0"));
    first->setText(QString());
    firstCount->setCaption(QStringLiteral("0"));
    second->setText(QString());
    secondCount->setCaption(QStringLiteral("0"));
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
        allCount->setCaption(QString::number(m));
        return;
    }
    code_.text_Send_data(entries, all);
    allCount->setCaption(QString::number(m));
    services_.loop->yield();

    const SscBigBase split = ssc_big_base_split_text(entries, false);
    firstCount->setCaption(QString::number(split.firstCount));
    secondCount->setCaption(QString::number(split.secondCount));
    services_.loop->yield();

    // The separator is read for each half as it is written; any colour but
    // grey on "逗号" means commas.
    const auto styled = [comma = gn(big.commaSeparator)](QString half) {
        if (comma->backColor() != colors::grey)
            half.replace(u' ', u',');
        return half;
    };
    code_.text_Send_data(styled(split.firstHalf), first);
    services_.loop->yield();
    code_.text_Send_data(styled(split.secondHalf), second);
    services_.loop->yield();
}
