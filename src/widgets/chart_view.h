#pragma once
// The one chart of the program: bars and lines over a row of categories,
// with axes, labels in Chinese, a legend and a title, drawn with QPainter
// alone (no plotting library, whose licence would bind the program). Every
// chart uses it: the trend charts and statistics of the draw history and
// the batch check's hit strip. What it shows is its model; it paints the
// same into a widget, an image or a PNG file.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// What one pixel column of bars shows for the categories [from, to) it
// stands for when there are more categories than pixels: its height and
// colour.
struct ChartBar {
    double value = 0.0;
    QColor color;
};
using ChartMerge = std::function<ChartBar(int from, int to)>;

struct ChartSeries {
    enum class Style { Bars, Line };
    QString name; // in the legend; empty: not listed
    Style style = Style::Bars;
    QColor color;
    std::vector<double> values; // one a category; bars start at 0
    // Bars only: how categories sharing a pixel column make one bar. Unset:
    // the largest of their values, in `color`, so that no single tall bar
    // disappears.
    ChartMerge merge = {};
};

struct ChartModel {
    QString title;
    QString xTitle;
    QString yTitle;
    QStringList categories; // the x axis, left to right
    // Series in painting order; bars of several series stand over one
    // another at the full width of their category.
    std::vector<ChartSeries> series;
    // When set, the y axis is these rows from the bottom (value 0 the first)
    // rather than a scale from 0: a trend chart's numbers.
    QStringList yLabels;
    bool axes = true;  // false: a bare strip with a border, nothing written
    double yMax = 0.0; // the top of the scale; 0: from the values
};

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent);

    void setModel(ChartModel model);
    const ChartModel &model() const { return model_; }

    // The chart painted at `size`, as on screen.
    QImage image(QSize size) const;
    // The same as PNG bytes; empty if encoding fails.
    QByteArray png(QSize size) const;

    // Where a chart of `size` draws: the plot inside the axes, and the
    // point of value `value` at category `category` (its middle).
    QRect plotArea(QSize size) const;
    QPointF point(QSize size, int category, double value) const;
    // The top of the y axis: the largest value rounded up to a step of the
    // scale, or the last row of yLabels.
    double yTop() const;

    QSize sizeHint() const override { return {480, 260}; }
    QSize minimumSizeHint() const override { return {160, model_.axes ? 120 : 40}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paint(QPainter &painter, QSize size) const;
    double step() const;

    ChartModel model_;
};
