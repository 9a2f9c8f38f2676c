#include "toolbox/hit_plot.h"

#include "tools/hit_columns.h"

#include <cmath>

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
    model.yMax = 1.0;
    // A miss stands a sixth as tall as a hit. Many draws share a pixel
    // column on a long history: its height and colour follow its share of
    // hits, from the short grey of a miss to the tall green of a column of
    // hits alone.
    constexpr double kLow = 1.0 / 6.0;
    ChartSeries bars{QString(), ChartSeries::Style::Bars, QColor(0x00, 0xA0, 0x00), {}};
    bars.values.reserve(hits_.size());
    for (bool h : hits_) {
        model.categories << QString();
        bars.values.push_back(h ? 1.0 : kLow);
    }
    bars.merge = [this](int from, int to) {
        HitColumn column;
        column.draws = to - from;
        for (int d = from; d < to && d < int(hits_.size()); ++d)
            column.hits += hits_[std::size_t(d)] ? 1 : 0;
        const double strength = hit_strength(column);
        const auto blend = [strength](int miss, int hit) { return miss + int(std::lround((hit - miss) * strength)); };
        return ChartBar{kLow + (1.0 - kLow) * strength,
                        QColor(blend(0xB0, 0x00), blend(0xB0, 0xA0), blend(0xB0, 0x00))};
    };
    model.series = {std::move(bars)};
    setModel(std::move(model));
}
