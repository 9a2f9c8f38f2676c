#include "panels/ssc_page.h"

#include "lottery/line_big_base.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "ssc/ssc_bets.h"
#include "ssc/ssc_big_base.h"
#include "ssc/ssc_win.h"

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
    const auto styled = [this, comma = gn(big.commaSeparator)](QString half) {
        if (comma->backColor() != colors::grey)
            half.replace(u' ', u',');
        return half;
    };
    code_.text_Send_data(styled(split.firstHalf), first);
    services_.loop->yield();
    code_.text_Send_data(styled(split.secondHalf), second);
    services_.loop->yield();
}
