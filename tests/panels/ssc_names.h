#pragma once
// The object names of the SSC page's array elements, for its two tests.
#include "widgets/controls.h"

#include <QString>

inline QString gn(int i)
{
    return elementName(QStringLiteral("C_ssc_gn"), i);
}
inline QString box(int i)
{
    return elementName(QStringLiteral("T_ssc_canshu"), i);
}
inline QString count(int i)
{
    return elementName(QStringLiteral("Lssc_zhushu"), i);
}
inline QString dj(int i)
{
    return elementName(QStringLiteral("Lssc_dj"), i);
}
