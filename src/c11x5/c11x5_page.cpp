/*
 * Hands LotteryPage the value 1 and four names; c11x5_gn_dispatch takes an index and does nothing
 * with it.
 */
#include "c11x5/c11x5_page.h"

C11x5Page::C11x5Page(QWidget *parent, Services &services, mycode &code)
    : LotteryPage(parent, 1,
                  {QStringLiteral("C_11x5_gn"), QStringLiteral("T_11x5_canshu"), QStringLiteral("L_11x5_zhushu"),
                   QStringLiteral("Lssc_dj")},
                  services, code)
{
}

void C11x5Page::c11x5_gn_dispatch(int index)
{
    Q_UNUSED(index);
}
