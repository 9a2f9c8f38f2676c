#pragma once
// The 11x5 page: dans, big base with its halves, and the five play-type
// columns; every button of the page enters c11x5_gn_dispatch. The page has
// no win check: its "不支持" boxes have no change handler.
#include "panels/lottery_page.h"

struct C11x5Play;

class C11x5Page : public LotteryPage {
    Q_OBJECT
public:
    C11x5Page(QWidget *parent, Services &services, mycode &code);

    void c11x5_gn_dispatch(int index);
    // "开始出号" of play type 2..6: reads and clamps the count, refuses 0
    // and 1 with a message, else generates.
    void c11x5_start(int type);
    void c11x5_make_bets(int count, const C11x5Play &play);
    // "粘贴大底": deals the pasted big base into the two halves.
    void c11x5_big_base_split();

    void clear_texts_by_list_11x5(QStringView list) { clear_texts_by_list(list); }
    void zero_counts_by_list_11x5(QStringView list) { zero_counts_by_list(list); }
    void result_box_reset_11x5(int index) { result_box_reset(index); }
    int comma_mode_11x5(int a, int b) const { return comma_mode(a, b); }

    // The placeholders, as the boxes show them at start.
    static QString resultPlaceholder(int maxCount);
    static const QString bigBasePlaceholder;
    // The pool every "出胆" row draws five numbers from.
    static const QString dansPool;

private:
    void buildLayout();
    static BigBaseIndexes bigBaseIndexes();
};
