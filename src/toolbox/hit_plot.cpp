#include "toolbox/hit_plot.h"

#include "tools/hit_columns.h"

#include <QPainter>

#include <cmath>

HitPlot::HitPlot(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(60);
}

void HitPlot::setHits(std::vector<bool> hits)
{
    hits_ = std::move(hits);
    update();
}

void HitPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(area);
    const int n = int(hits_.size());
    if (n == 0 || area.width() <= 2)
        return;
    // Many draws share a pixel column: its height and colour follow its
    // share of hits, from the short grey of a miss to the tall green of a
    // column of hits alone.
    const int width = area.width() - 2;
    const std::vector<HitColumn> columns = hit_columns(hits_, width);
    const int count = int(columns.size());
    const double columnWidth = double(width) / count;
    const int base = area.bottom() - 1;
    const int tall = area.height() - 4;
    const int low = std::max(2, tall / 6);
    const QColor miss(0xB0, 0xB0, 0xB0);
    const QColor hit(0x00, 0xA0, 0x00);
    for (int c = 0; c < count; ++c) {
        const double strength = hit_strength(columns[std::size_t(c)]);
        const auto blend = [strength](int from, int to) { return from + int(std::lround((to - from) * strength)); };
        const int x = area.left() + 1 + int(c * columnWidth);
        const int w = std::max(1, int((c + 1) * columnWidth) - int(c * columnWidth) - (columnWidth > 3 ? 1 : 0));
        const int h = blend(low, tall);
        painter.fillRect(
            QRect(x, base - h + 1, w, h),
            QColor(blend(miss.red(), hit.red()), blend(miss.green(), hit.green()), blend(miss.blue(), hit.blue())));
    }
}
