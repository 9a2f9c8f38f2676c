/*
 * Builds the PK10 page on LotteryPage, handing the base class the number 2, four widget names, and
 * the services and code it was given.
 */
#include "pk10/pk10_page.h"

Pk10Page::Pk10Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, 2,
                  {QStringLiteral("C_pk_gn"), QStringLiteral("T_pk_canshu"), QStringLiteral("L_pk_zhushu"),
                   QStringLiteral("Lpk_dj")},
                  services, code)
{
}

void Pk10Page::pk10_gn_dispatch(int index)
{
    Q_UNUSED(index);
}

void Pk10Page::pk10_win_check(int index)
{
    Q_UNUSED(index);
}
