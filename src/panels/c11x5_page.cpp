#include "panels/c11x5_page.h"

#include "c11x5/c11x5_bets.h"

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
