#pragma once
// The PK10 page: dans, big base with its halves, and the five direct-
// selection columns; every button of the page enters pk10_gn_dispatch and
// every change of a text box runs pk10_win_check.
#include "panels/lottery_page.h"

struct Pk10Play;

class Pk10Page : public LotteryPage {
    Q_OBJECT
public:
    Pk10Page(QWidget *parent, Services &services, mycode &code);

    void pk10_gn_dispatch(int index);
    // "开始出号" of play type 2 (前二直选) .. 6 (前六直选): reads and checks the
    // count, then generates.
    void pk10_start(int type);
    void pk10_make_bets(int count, const Pk10Play &play);
    // Runs on every change of a PK10 text box; acts for the win-check boxes.
    void pk10_win_check(int index);
    // "粘贴大底": the clipboard's big base, dealt into two halves.
    void pk10_big_base_split();

    void clear_texts_by_list_pk(QStringView list) { clear_texts_by_list(list); }
    void zero_counts_by_list_pk(QStringView list) { zero_counts_by_list(list); }
    void result_box_reset_pk(int index) { result_box_reset(index); }
    int comma_mode_pk(int a, int b) const { return comma_mode(a, b); }

    // The big-base box's placeholder, as it shows at start.
    static const QString bigBasePlaceholder;
    // The numbers the dans rows pick from.
    static const QString dansPool;

private:
    void buildLayout();
    // Elements of the big base and its two halves.
    static BigBaseIndexes bigBaseIndexes();
};
