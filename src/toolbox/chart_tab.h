#pragma once
// 走势图: the charts of a lottery's draw history, drawn by the one chart
// widget: a trend chart per position, the counts of each number against
// their expectation, and each distribution against uniform draws; each
// exportable as a PNG file on the desktop.
#include "lottery/export_name.h"
#include "toolbox/stats_tab.h"

#include <QTime>
#include <QWidget>

class ChartView;
class DesktopFolder;

// Writes the chart as a new PNG file on the desktop, named after it and the
// time ("万位走势图 14;05;33.png", "(2)" and on before ".png" when taken);
// never replaces a file.
ExportOutcome export_chart_png(const ChartView &chart, const QString &name, DesktopFolder &desktop, QTime now);

// The trend chart shows at most this many of the window's last draws: more
// would not be read line by line.
inline constexpr int kTrendDraws = 100;

class ChartTab : public QWidget {
    Q_OBJECT
public:
    ChartTab(ToolContext &context, QWidget *parent);

    const HistoryWindowBar &bar() const { return bar_; }
    ChartView *chart() const { return chart_; }
    // Draws the chosen chart of the chosen window again.
    void refresh();

    void restore(ToolMemory &memory);
    void remember(ToolMemory &memory) const;

private:
    void fillKinds();

    ToolContext &context_;
    HistoryWindowBar bar_;
    QComboBox *kind_;
    QLabel *verdict_;
    ChartView *chart_;
};
