#include "toolbox/hit_plot.h"

#include <QPainter>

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
    // Many draws share a pixel column: a column is a hit when any of its
    // draws hit, so no hit disappears on a long history.
    const int width = area.width() - 2;
    const int columns = std::min(n, width);
    const double columnWidth = double(width) / columns;
    const int base = area.bottom() - 1;
    const int tall = area.height() - 4;
    for (int c = 0; c < columns; ++c) {
        const int from = int(qint64(c) * n / columns);
        const int to = int(qint64(c + 1) * n / columns);
        bool hit = false;
        for (int d = from; d < to && !hit; ++d)
            hit = hits_[std::size_t(d)];
        const int x = area.left() + 1 + int(c * columnWidth);
        const int w = std::max(1, int((c + 1) * columnWidth) - int(c * columnWidth) - (columnWidth > 3 ? 1 : 0));
        const int h = hit ? tall : std::max(2, tall / 6);
        painter.fillRect(QRect(x, base - h + 1, w, h), hit ? QColor(0x00, 0xA0, 0x00) : QColor(0xB0, 0xB0, 0xB0));
    }
}
