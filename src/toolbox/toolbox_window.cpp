#include "toolbox/toolbox_window.h"

#include "toolbox/check_tab.h"
#include "toolbox/filter_tab.h"
#include "toolbox/set_ops_tab.h"

#include <QFileDialog>
#include <QTabWidget>
#include <QVBoxLayout>

ToolboxWindow::ToolboxWindow(Services &services, mycode &code, QWidget *parent)
    : QWidget(parent, Qt::Window), context_{services, code, {}}
{
    setObjectName(QStringLiteral("toolbox"));
    setWindowTitle(QStringLiteral("工具箱"));
    context_.pickFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("载入号码文件"), QString(),
                                            QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
    };
    tabs_ = new QTabWidget(this);
    filter_ = new FilterTab(context_, tabs_);
    setOps_ = new SetOpsTab(context_, tabs_);
    check_ = new CheckTab(context_, tabs_);
    tabs_->addTab(filter_, QStringLiteral("条件出号"));
    tabs_->addTab(setOps_, QStringLiteral("大底运算"));
    tabs_->addTab(check_, QStringLiteral("大底验证"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    resize(1100, 700);
}
