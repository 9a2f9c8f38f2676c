#pragma once
// The toolbox: a window of its own beside the main window, with three tabs,
// 条件出号, 大底运算 and 大底验证. What the player chose in it (lottery and
// play of each tab, the conditions, the files the lists came from, the
// tab in front and the window's place) is remembered between runs in the
// toolbox's own store (see tool_memory.h), saved whenever the window is
// hidden or closed and when it goes.
#include "plays/play_type.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"

#include <QWidget>

class CheckTab;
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

    ToolContext context_;
    ToolMemory memory_;
    QTabWidget *tabs_;
    FilterTab *filter_;
    SetOpsTab *setOps_;
    CheckTab *check_;
    bool placed_ = false; // shown at least once: its place is worth remembering
};
