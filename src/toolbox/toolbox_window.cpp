#include "toolbox/toolbox_window.h"

#include "platform/services.h"
#include "toolbox/about.h"
#include "toolbox/chart_tab.h"
#include "toolbox/check_tab.h"
#include "toolbox/filter_tab.h"
#include "toolbox/history_tab.h"
#include "toolbox/set_ops_tab.h"
#include "toolbox/stats_tab.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"
#include "widgets/window_fit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("window");

// The part of a remembered window that must still lie on a screen for the
// place to be used again: enough to grab and move it.
constexpr int kVisibleWidth = 120;
constexpr int kVisibleHeight = 40;

// "x,y,width,height"; nothing for any other text.
std::optional<QRect> readRect(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (v[2] <= 0 || v[3] <= 0)
        return std::nullopt;
    return QRect(v[0], v[1], v[2], v[3]);
}

} // namespace

ToolboxWindow::ToolboxWindow(Services &services, mycode &code, QWidget *parent)
    : QWidget(parent, Qt::Window),
      historyBook_(services.historyFolder), context_{services, code, {}, {}, &historyBook_},
      memory_(services.toolboxStore)
{
    setObjectName(QStringLiteral("toolbox"));
    setWindowTitle(QStringLiteral("工具箱"));
    context_.pickFile = [this](const QString &folder) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("载入号码文件"), folder,
                                            QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
    };
    tabs_ = new QTabWidget(this);
    filter_ = new FilterTab(context_, tabs_);
    setOps_ = new SetOpsTab(context_, tabs_);
    check_ = new CheckTab(context_, tabs_);
    tabs_->addTab(filter_, QStringLiteral("条件出号"));
    tabs_->addTab(setOps_, QStringLiteral("大底运算"));
    tabs_->addTab(check_, QStringLiteral("大底验证"));
    history_ = new HistoryTab(context_, tabs_);
    stats_ = new StatsTab(
        context_, filter_, [this] { tabs_->setCurrentWidget(filter_); }, tabs_);
    chart_ = new ChartTab(context_, tabs_);
    tabs_->addTab(history_, QStringLiteral("开奖历史"));
    tabs_->addTab(stats_, QStringLiteral("统计"));
    tabs_->addTab(chart_, QStringLiteral("走势图"));
#if QT_CONFIG(accessibility)
    // 大底验证's own box is spoken as 开奖历史: the tab of the kept draws is
    // told apart by what it holds.
    tabs_->tabBar()->setAccessibleTabName(tabs_->indexOf(history_), QStringLiteral("保存的开奖历史"));
#endif
    // The statistics and charts follow the history as it grows.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabs_->widget(index) == stats_)
            stats_->refresh();
        else if (tabs_->widget(index) == chart_)
            chart_->refresh();
    });
    // The version and the licence notices, beside the tabs.
    auto *about = new VbButton(QStringLiteral("关于"), tabs_);
    about->setObjectName(QStringLiteral("toolboxAbout"));
    tabs_->setCornerWidget(about, Qt::TopRightCorner);
    connect_busy(about, [this] {
        context_.services.messages->show(about_text(QStringLiteral(QIMORA_VERSION)), QStringLiteral("关于"));
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);

    filter_->restore(memory_);
    setOps_->restore(memory_);
    check_->restore(memory_);
    history_->restore(memory_);
    stats_->restore(memory_);
    chart_->restore(memory_);
    bool known = false;
    const int tab = memory_.value(kSection, QStringLiteral("tab")).toInt(&known);
    if (known && tab >= 0 && tab < tabs_->count())
        tabs_->setCurrentIndex(tab);
    restoreGeometry();
}

ToolboxWindow::~ToolboxWindow()
{
    remember();
}

void ToolboxWindow::showLottery(Lottery lottery)
{
    filter_->chooser()->setLottery(lottery);
    setOps_->chooser()->setLottery(lottery);
    check_->chooser()->setLottery(lottery);
    history_->setLottery(lottery);
    stats_->bar().lottery->setCurrentIndex(int(lottery));
    chart_->bar().lottery->setCurrentIndex(int(lottery));
}

void ToolboxWindow::restoreGeometry()
{
    const QScreen *on = screen();
    const QRect available = on ? on->availableGeometry() : QRect(0, 0, 1024, 600);
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    if (const std::optional<QRect> stored = readRect(memory_.value(kSection, QStringLiteral("geometry")))) {
        // Only a place that still lies on one of the screens: the screens
        // may have changed since.
        for (const QScreen *s : QGuiApplication::screens()) {
            const QRect room = s->availableGeometry();
            const QRect seen = room.intersected(*stored);
            if (seen.width() < kVisibleWidth || seen.height() < kVisibleHeight)
                continue;
            const QSize size = stored->size().boundedTo(room.size()).expandedTo(least);
            const int x = std::clamp(stored->x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
            const int y = std::clamp(stored->y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
            setGeometry(QRect(QPoint(x, y), size));
            return;
        }
    }
    // The default, within the screen the window opens on, title bar
    // included (it is not known before the window is shown).
    const QMargins frame = assumed_window_frame(on ? on->devicePixelRatio() : 1.0);
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    resize(kDefaultSize.boundedTo(room).expandedTo(least));
}

void ToolboxWindow::remember()
{
    filter_->remember(memory_);
    setOps_->remember(memory_);
    check_->remember(memory_);
    history_->remember(memory_);
    stats_->remember(memory_);
    chart_->remember(memory_);
    memory_.setValue(kSection, QStringLiteral("tab"), QString::number(tabs_->currentIndex()));
    // The window's own rectangle (without the frame): where it goes back to.
    const QRect r = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    if (placed_ && r.isValid())
        memory_.setValue(kSection, QStringLiteral("geometry"),
                         QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
}

void ToolboxWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placed_ = true;
}

void ToolboxWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    remember();
}
