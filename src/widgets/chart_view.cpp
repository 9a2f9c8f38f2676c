/*
 * Draws a ChartModel as bars and lines over evenly spaced categories, with an optional frame of
 * scale, grid, labels, title and legend. setModel stores the model and asks for a new layout and a
 * repaint. paint does all of the drawing for a given painter and size, so the widget, image() and
 * png() produce the same picture. plotArea, yTop and point fix the mapping from categories and
 * values to pixels, and paint uses the same mapping, so anything a caller places over the chart
 * lines up with it. Bars are painted first, then lines, then the frame's labels and legend.
 */
#include "widgets/chart_view.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Room around the plot for the scale, the labels, the title and legend.
constexpr int kLeft = 52;
constexpr int kRight = 14;
constexpr int kTop = 28;
constexpr int kBottom = 40;
// The scale aims at about this many steps from 0 to the top.
constexpr int kTicks = 5;

const QColor kAxis(0x60, 0x60, 0x60);
const QColor kGrid(0xE4, 0xE4, 0xE4);
const QColor kBorder(0xC0, 0xC0, 0xC0);

// 1, 2 or 5 times a power of ten: a step a reader can count in.
double niceStep(double range)
{
    // An empty or negative range gets a step of 1.
    if (range <= 0.0)
        return 1.0;
    const double raw = range / kTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Picks the smallest of 1, 2, 5 or 10 times the power of ten that is at least a fifth of the
    // range: for 37, raw 7.4 with power 1 gives 10, and for 23, raw 4.6 gives 5.
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw)
            return m * power;
    }
    return 10.0 * power;
}

QString number(double v)
{
    // Whole numbers print without decimals, others with up to 4 significant digits.
    return v == std::floor(v) ? QString::number(qint64(v)) : QString::number(v, 'g', 4);
}

} // namespace

ChartView::ChartView(QWidget *parent) : QWidget(parent) {}

void ChartView::setModel(ChartModel model)
{
    model_ = std::move(model);
    // The minimum size hint depends on model_.axes, so the layout is told before the repaint.
    updateGeometry();
    update();
}

double ChartView::step() const
{
    // Starts from yMax so that a preset top also sets the step size.
    double most = model_.yMax;
    for (const ChartSeries &s : model_.series) {
        for (double v : s.values)
            most = std::max(most, v);
    }
    return niceStep(most);
}

double ChartView::yTop() const
{
    // Row labels sit at 0, 1 and upward, so the top is the last index, or 1 when there is a single
    // label.
    if (!model_.yLabels.isEmpty())
        return std::max(1.0, double(model_.yLabels.size() - 1));
    if (model_.yMax > 0.0)
        return model_.yMax;
    double most = 0.0;
    for (const ChartSeries &s : model_.series) {
        for (double v : s.values)
            most = std::max(most, v);
    }
    // A bare strip is scaled to its largest value exactly, or to 1 when no value is positive.
    if (!model_.axes)
        return most > 0.0 ? most : 1.0;
    const double st = step();
    // Rounded up to whole steps; the small tolerance keeps an exact multiple from moving up one
    // step through rounding error. Values up to 37 give step 10 and top 40; with no positive
    // values the step and the top are both 1.
    return std::max(st, std::ceil(most / st - 1e-9) * st);
}

QRect ChartView::plotArea(QSize size) const
{
    // Without axes only a 2-pixel margin is kept, for the border.
    if (!model_.axes)
        return QRect(QPoint(2, 2), size - QSize(4, 4));
    return QRect(QPoint(kLeft, kTop), size - QSize(kLeft + kRight, kTop + kBottom));
}

QPointF ChartView::point(QSize size, int category, double value) const
{
    const QRect plot = plotArea(size);
    // With no categories, one slot fills the width.
    const int n = std::max<qsizetype>(1, model_.categories.size());
    const double width = double(plot.width()) / n;
    // Each category gets an equal slot and its point sits at the slot's centre: with 400 pixels
    // and 4 categories, category 1 lands 150 pixels from the plot's left.
    const double x = plot.left() + (category + 0.5) * width;
    // Value 0 is at the plot's bottom and yTop at its top.
    const double y = plot.top() + plot.height() - value / yTop() * plot.height();
    return {x, y};
}

QImage ChartView::image(QSize size) const
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // Filled white and painted with the widget's own font, so the text metrics match the screen.
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setFont(font());
    paint(painter, size);
    return out;
}

QByteArray ChartView::png(QSize size) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode gives empty bytes rather than partial data.
    if (!image(size).save(&buffer, "PNG"))
        return {};
    return bytes;
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, size());
}

void ChartView::paint(QPainter &painter, QSize size) const
{
    // The whole area is cleared to white, which also gives paintEvent its background.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const QRect plot = plotArea(size);
    // A plot too small to draw in leaves only the white area.
    if (plot.width() < 4 || plot.height() < 4)
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int n = int(model_.categories.size());
    const double top = yTop();
    // The same mapping as point(), kept local for the scale.
    const auto yOf = [&](double v) { return plot.top() + plot.height() - v / top * plot.height(); };

    if (model_.axes) {
        // The scale and its grid, or the rows of a trend chart.
        painter.setPen(kGrid);
        QStringList rows;
        std::vector<double> at;
        if (!model_.yLabels.isEmpty()) {
            for (int i = 0; i < model_.yLabels.size(); ++i) {
                rows << model_.yLabels[i];
                // Each label row sits at its own index.
                at.push_back(i);
            }
        } else {
            const double st = step();
            // Steps from 0 to the top; the half-step tolerance keeps the top row in despite
            // accumulated rounding error.
            for (double v = 0.0; v <= top + st / 2; v += st) {
                rows << number(v);
                at.push_back(v);
            }
        }
        // Rows closer than a line of text are labelled every few.
        const int every = std::max(1, int(std::ceil(metrics.height() * double(at.size()) / plot.height())));
        // Every row gets its grid line, but only every nth row gets a label: with 30 rows, a
        // 16-pixel line height and a 200-pixel plot, every third row is labelled.
        for (std::size_t i = 0; i < at.size(); ++i) {
            const int y = int(std::lround(yOf(at[i])));
            painter.setPen(kGrid);
            painter.drawLine(plot.left(), y, plot.right(), y);
            if (i % std::size_t(every) == 0) {
                painter.setPen(kAxis);
                painter.drawText(QRect(0, y - metrics.height() / 2, kLeft - 6, metrics.height()),
                                 Qt::AlignRight | Qt::AlignVCenter, rows[qsizetype(i)]);
            }
        }
    }

    // Bars: when there are more categories than pixels, a pixel column
    // shows one bar for all of its categories, as the series merges them.
    const int columns = std::max(1, std::min(n, plot.width()));
    // There is at most one column per pixel. Columns divide the categories with 64-bit integer
    // arithmetic, so c * n cannot overflow.
    const double columnWidth = double(plot.width()) / columns;
    for (const ChartSeries &s : model_.series) {
        if (s.style != ChartSeries::Style::Bars || n == 0)
            continue;
        for (int c = 0; c < columns; ++c) {
            // With 1000 categories over 400 columns, column 0 covers 0..2 and column 1 covers
            // 2..5; every column gets at least one category.
            const int from = int(qint64(c) * n / columns);
            const int to = std::max(from + 1, int(qint64(c + 1) * n / columns));
            ChartBar bar{0.0, s.color};
            if (s.merge) {
                bar = s.merge(from, to);
            } else {
                // Categories beyond the series' length add nothing.
                for (int i = from; i < to && i < int(s.values.size()); ++i)
                    bar.value = std::max(bar.value, s.values[std::size_t(i)]);
            }
            const double v = bar.value;
            // Zero and negative bars are not drawn.
            if (v <= 0.0)
                continue;
            const double left = plot.left() + c * columnWidth;
            // Columns at least 4 pixels wide keep 15% free on each side; narrower columns touch.
            const double gap = columnWidth >= 4 ? columnWidth * 0.15 : 0.0;
            const int x0 = int(std::floor(left + gap));
            // Every drawn bar is at least one pixel wide.
            const int x1 = std::max(x0 + 1, int(std::floor(left + columnWidth - gap)));
            const int y0 = int(std::lround(yOf(v)));
            painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1 - 1, plot.bottom())), bar.color);
        }
    }
    // Antialiasing is on only for lines and points; bars stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const ChartSeries &s : model_.series) {
        if (s.style != ChartSeries::Style::Line || s.values.empty())
            continue;
        // One segment at a time: the raster engine strokes a long zigzag
        // drawn as one path (or polyline) with antialiasing as a single
        // outline, a hundred draws of a trend taking a tenth of a second,
        // where the segments alone take well under a millisecond. The
        // square caps close the joins.
        painter.setPen(QPen(s.color, 2));
        QPointF from;
        // Values past the last category are ignored.
        for (std::size_t i = 0; i < s.values.size() && int(i) < n; ++i) {
            const QPointF to = point(size, int(i), s.values[i]);
            if (i > 0)
                painter.drawLine(from, to);
            from = to;
        }
        // Points where they stand apart.
        if (double(plot.width()) / std::max(1, n) >= 6) {
            // Dots are drawn only where a category slot is at least 6 pixels wide.
            painter.setBrush(s.color);
            for (std::size_t i = 0; i < s.values.size() && int(i) < n; ++i)
                painter.drawEllipse(point(size, int(i), s.values[i]), 2.5, 2.5);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // A bare strip gets a border and no text.
    if (!model_.axes) {
        painter.setPen(kBorder);
        painter.drawRect(QRect(QPoint(0, 0), size).adjusted(1, 1, -2, -2));
        return;
    }
    painter.setPen(kAxis);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // Category labels, every few where they would crowd.
    int widest = 1;
    for (const QString &c : model_.categories)
        widest = std::max(widest, metrics.horizontalAdvance(c) + 6);
    // Labels are spaced by the widest one plus 6 pixels: a widest label of 40 pixels with 50
    // categories on 500 pixels labels every fourth category.
    const int every = std::max(1, int(std::ceil(double(widest) * n / plot.width())));
    for (int i = 0; i < n; i += every) {
        // Ticks and labels sit at the slot centres, with value 0 giving the bottom.
        const int x = int(point(size, i, 0).x());
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        painter.drawText(QRect(x - widest / 2, plot.bottom() + 4, widest, metrics.height()), Qt::AlignCenter,
                         model_.categories[i]);
    }
    const QRect under(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height());
    painter.drawText(under, Qt::AlignCenter, model_.xTitle);
    // The title goes at the top left, with the y title appended in full-width parentheses when it
    // is set.
    painter.drawText(QRect(4, 4, kLeft + 200, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     model_.yTitle.isEmpty()
                         ? model_.title
                         : QString(model_.title + QStringLiteral("（") + model_.yTitle + QStringLiteral("）")));
    // The legend, right-aligned over the plot.
    int x = size.width() - kRight;
    // Walks from the last series back, placing each entry to the left of the one before, so the
    // legend reads in series order from left to right.
    for (auto it = model_.series.rbegin(); it != model_.series.rend(); ++it) {
        // Unnamed series are left out of the legend.
        if (it->name.isEmpty())
            continue;
        const int w = metrics.horizontalAdvance(it->name);
        x -= w;
        painter.setPen(kAxis);
        painter.drawText(QRect(x, 4, w, metrics.height()), Qt::AlignVCenter, it->name);
        // A 4-pixel gap and the 12-pixel swatch, then 12 pixels before the next entry's name.
        x -= 16;
        painter.fillRect(QRect(x, 4 + metrics.height() / 2 - 4, 12, 8), it->color);
        x -= 12;
    }
}
