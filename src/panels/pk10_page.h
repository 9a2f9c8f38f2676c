#pragma once
// The PK10 page: its layout table (pk10_layout) plus what is its own: bets
// of k different numbers written one a line, and the win check that reads a
// typed draw one digit a position.
#include "panels/lottery_page.h"

class Pk10Page : public LotteryPage {
    Q_OBJECT
public:
    Pk10Page(QWidget *parent, Services &services, mycode &code);

    // The procedures the page is known by.
    void pk10_gn_dispatch(int index) { gn_dispatch(index); }
    void pk10_start(int type) { startPlay(type); }
    void pk10_make_bets(int count, int type) { make_bets(count, type); }
    void pk10_win_check(int index) { win_check(index); }
    void pk10_big_base_split() { line_big_base_split(); }
    void export_result_pk(int box, int firstLabel, int secondLabel, const QString &name)
    {
        export_result(box, firstLabel, secondLabel, name);
    }

    void clear_texts_by_list_pk(QStringView list) { clear_texts_by_list(list); }
    void zero_counts_by_list_pk(QStringView list) { zero_counts_by_list(list); }
    void result_box_reset_pk(int index) { result_box_reset(index); }
    int comma_mode_pk(int a, int b) const { return comma_mode(a, b); }
};
