#include "toolbox/hit_plot.h"

HitPlot::HitPlot(QWidget *parent) : ChartView(parent)
{
    setMinimumHeight(60);
    setHits({});
}

void HitPlot::setHits(std::vector<bool> hits)
{
    hits_ = std::move(hits);
    ChartModel model;
    model.axes = false;
    ChartSeries misses{QStringLiteral("不中"), ChartSeries::Style::Bars, QColor(0xB0, 0xB0, 0xB0), {}};
    ChartSeries hit{QStringLiteral("中"), ChartSeries::Style::Bars, QColor(0x00, 0xA0, 0x00), {}};
    // A miss stands a sixth as tall as a hit; the chart shows the taller of
    // a pixel column's draws, so on a long history a column with one hit is
    // a hit.
    for (bool h : hits_) {
        model.categories << QString();
        misses.values.push_back(h ? 0.0 : 1.0 / 6.0);
        hit.values.push_back(h ? 1.0 : 0.0);
    }
    model.series = {misses, hit};
    model.yMax = 1.0;
    setModel(std::move(model));
}
