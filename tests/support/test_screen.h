#pragma once
// The screen tests and benchmarks run on: the offscreen platform with one
// 1920x1080 screen at 96 dpi, where the main window opens at its whole
// size. (The platform's own default screen is 800x600, where it scrolls.)
#include <QByteArray>

inline QByteArray offscreen_platform()
{
    return QByteArrayLiteral("offscreen:configfile=" QIMORA_TEST_SCREEN);
}
