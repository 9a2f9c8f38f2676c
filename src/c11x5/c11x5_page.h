#pragma once
// The 11x5 page: dans, big base with its halves, and the five play-type
// columns; every button of the page enters c11x5_gn_dispatch.
#include "panels/lottery_page.h"

class C11x5Page : public LotteryPage {
    Q_OBJECT
public:
    C11x5Page(QWidget *parent, Services &services, mycode &code);

    void c11x5_gn_dispatch(int index);
};
