#pragma once
// The 11x5 page: its layout table (c11x5_layout) plus what is its own: bets
// listed from the play type's bet table, one a line. The page has no win
// check: its "不支持" boxes have no change handler.
#include "panels/lottery_page.h"

class C11x5Page : public LotteryPage {
    Q_OBJECT
public:
    C11x5Page(QWidget *parent, Services &services, mycode &code);

    // The procedures the page is known by.
    void c11x5_gn_dispatch(int index) { gn_dispatch(index); }
    void c11x5_start(int type) { startPlay(type); }
    void c11x5_make_bets(int count, int type) { make_bets(count, type); }
    void c11x5_big_base_split() { line_big_base_split(); }
    void export_result_11x5(int box, int firstLabel, int secondLabel, const QString &name)
    {
        export_result(box, firstLabel, secondLabel, name);
    }

    void clear_texts_by_list_11x5(QStringView list) { clear_texts_by_list(list); }
    void zero_counts_by_list_11x5(QStringView list) { zero_counts_by_list(list); }
    void result_box_reset_11x5(int index) { result_box_reset(index); }
    int comma_mode_11x5(int a, int b) const { return comma_mode(a, b); }
};
