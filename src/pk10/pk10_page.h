#pragma once
// The PK10 page: dans, big base with its halves, and the five direct-
// selection columns; every button of the page enters pk10_gn_dispatch and
// every change of a text box runs pk10_win_check.
#include "panels/lottery_page.h"

class Pk10Page : public LotteryPage {
    Q_OBJECT
public:
    Pk10Page(QWidget *parent, Services &services, mycode &code);

    void pk10_gn_dispatch(int index);
    void pk10_win_check(int index);
};
