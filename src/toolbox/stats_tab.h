#pragma once
// 统计: the statistics of the last N draws of a lottery's history, each
// beside what uniform random draws give and a verdict on the difference,
// and the buttons that fill the filtered draw's conditions from them.
#include "tools/draw_stats.h"

#include <QWidget>

#include <functional>
#include <span>

struct ToolContext;
class FilterTab;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class ToolMemory;

// The choices the statistics and the charts both start with: the lottery,
// the last N draws (empty: all) and the positions the distributions read.
// Object names are `prefix` + "Lottery", "Window" and "Part".
struct HistoryWindowBar {
    QHBoxLayout *layout;
    QComboBox *lottery;
    QLineEdit *window;
    QComboBox *part;

    Lottery chosenLottery() const;
    StatsPart chosenPart() const;
    // The last N draws of `draws`; all of them for an empty or unreadable N.
    std::span<const Draw> chosenWindow(const std::vector<Draw> &draws) const;
    void restore(ToolMemory &memory, const QString &section);
    void remember(ToolMemory &memory, const QString &section) const;
};
HistoryWindowBar make_history_window_bar(QWidget *tab, const QString &prefix);

class StatsTab : public QWidget {
    Q_OBJECT
public:
    // filter: the tab the condition buttons fill; showFilter brings it to
    // the front.
    StatsTab(ToolContext &context, FilterTab *filter, std::function<void()> showFilter, QWidget *parent);

    const HistoryWindowBar &bar() const { return bar_; }
    // Counts the statistics of the chosen window again and shows them.
    void refresh();
    const DrawStats &stats() const { return stats_; }

    void restore(ToolMemory &memory);
    void remember(ToolMemory &memory) const;

private:
    void showNumbers();
    void showDistribution();
    void fill(int what);

    ToolContext &context_;
    FilterTab *filter_;
    std::function<void()> showFilter_;
    HistoryWindowBar bar_;
    QLabel *summary_;
    QComboBox *position_;
    QLabel *positionVerdict_;
    QTableWidget *numbers_;
    QComboBox *kind_;
    QLabel *kindVerdict_;
    QTableWidget *distribution_;
    QLineEdit *misses_;
    QLineEdit *share_;
    QLabel *fillTarget_;
    DrawStats stats_;
};
