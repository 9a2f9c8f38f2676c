#include "panels/pk10_page.h"

#include "pk10/pk10_bets.h"
#include "pk10/pk10_win.h"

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
