#pragma once
// The toolbox: a window of its own beside the main window, with three tabs,
// 条件出号, 大底运算 and 大底验证. It keeps no state beyond its controls.
#include "toolbox/tool_context.h"

#include <QWidget>

class CheckTab;
class FilterTab;
class QTabWidget;
class SetOpsTab;

class ToolboxWindow : public QWidget {
    Q_OBJECT
public:
    ToolboxWindow(Services &services, mycode &code, QWidget *parent);

    FilterTab *filterTab() const { return filter_; }
    SetOpsTab *setOpsTab() const { return setOps_; }
    CheckTab *checkTab() const { return check_; }
    QTabWidget *tabs() const { return tabs_; }
    // Replaces the file dialog behind "载入文件".
    void setFilePicker(std::function<QString()> pick) { context_.pickFile = std::move(pick); }

private:
    ToolContext context_;
    QTabWidget *tabs_;
    FilterTab *filter_;
    SetOpsTab *setOps_;
    CheckTab *check_;
};
