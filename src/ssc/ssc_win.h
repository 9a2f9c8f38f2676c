#pragma once
#include "lottery/bet_grid.h"

// The SSC win check: does a typed draw result occur among a column's bets?
#include <QString>
#include <QStringView>

// The label caption for typed text t against the result box's text:
// "中奖查询" unless t has exactly n characters; then "中奖了:)" when t is n
// ASCII digits standing in the result text as a whole bet (not touching
// another digit on either side), else "不中:(". The text is not trimmed.
// Letters, spaces, commas, full-width digits or line breaks never win, and
// neither does a part of a longer number. With the grid of the generation
// that wrote resultText, the bet is looked up instead of searched for; the
// caption is the same.
QString ssc_win_caption(QStringView typed, int n, QStringView resultText, const BetGrid *grid = nullptr);
