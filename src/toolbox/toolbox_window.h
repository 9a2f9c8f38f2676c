#pragma once
// The toolbox: a window of its own beside the main window, with the tabs
// 条件出号, 大底运算, 大底验证, 开奖历史, 统计 and 走势图. What the player chose in it (lottery and
// play of each tab, the conditions, the files the lists came from, the
// tab in front and the window's place) is remembered between runs in the
// toolbox's own store (see tool_memory.h), saved whenever the window is
// hidden or closed and when it goes.
#include "plays/play_type.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/history_book.h"

#include <QWidget>

class ChartTab;
class CheckTab;
class HistoryTab;
class StatsTab;
class FilterTab;
class QTabWidget;
class SetOpsTab;

class ToolboxWindow : public QWidget {
    Q_OBJECT
public:
    ToolboxWindow(Services &services, mycode &code, QWidget *parent);
    ~ToolboxWindow() override;

    // Brings every tab to `lottery`, the lottery of the page the toolbox is
    // opened from; each tab takes the play last chosen for it.
    void showLottery(Lottery lottery);
    // Writes what is to be remembered into the store.
    void remember();

    FilterTab *filterTab() const { return filter_; }
    SetOpsTab *setOpsTab() const { return setOps_; }
    CheckTab *checkTab() const { return check_; }
    HistoryTab *historyTab() const { return history_; }
    StatsTab *statsTab() const { return stats_; }
    ChartTab *chartTab() const { return chart_; }
    QTabWidget *tabs() const { return tabs_; }
    // Replaces the file dialog behind "载入文件"; it is handed the folder the
    // dialog would open in.
    void setFilePicker(std::function<QString(const QString &folder)> pick) { context_.pickFile = std::move(pick); }

    // The size the window opens at where nothing is remembered; never more
    // than the screen offers.
    static constexpr QSize kDefaultSize{1100, 680};

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void restoreGeometry();

    HistoryBook historyBook_;
    ToolContext context_;
    ToolMemory memory_;
    QTabWidget *tabs_;
    FilterTab *filter_;
    SetOpsTab *setOps_;
    CheckTab *check_;
    HistoryTab *history_;
    StatsTab *stats_;
    ChartTab *chart_;
    bool placed_ = false; // shown at least once: its place is worth remembering
};
