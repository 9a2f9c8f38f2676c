#pragma once
// A strip that shows the draws of a check from left to right: a tall green
// bar for a draw the list hit, a short grey one for a miss, so runs of
// misses stand out at a glance. It is the program's one chart, bare.
#include "widgets/chart_view.h"

#include <vector>

class HitPlot : public ChartView {
    Q_OBJECT
public:
    explicit HitPlot(QWidget *parent);
    void setHits(std::vector<bool> hits);
    const std::vector<bool> &hits() const { return hits_; }
    QSize sizeHint() const override { return {400, 60}; }

private:
    std::vector<bool> hits_;
};
