#include "window/fmain.h"

#include "panels/c11x5_page.h"
#include "panels/lottery_page.h"
#include "panels/mycode.h"
#include "panels/pk10_page.h"
#include "panels/signature_panel.h"
#include "panels/ssc_page.h"
#include "platform/http_client.h"
#include "platform/services.h"
#include "toolbox/toolbox_window.h"
#include "widgets/accessibility.h"
#include "widgets/busy_cursor.h"
#include "widgets/focus_order.h"
#include "widgets/window_fit.h"
#include "window/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
const char *const kSelectorCaption[] = {"时时彩号码随机出号", "11选5号码随机出号", "幸运飞~北京PK10号码随机出号"};
const int kSelectorLeft[] = {1470, 3540, 5610};
const int kSelectorWidth[] = {2055, 2055, 2745};

// While an action runs the focus is parked on Cf; what the user types
// meanwhile (the action yields to the window now and then) goes on to the
// box they were typing in, not into the parked focus.
class TypedOnTo : public QObject {
public:
    TypedOnTo(QWidget *parked, QWidget *box) : parked_(parked), box_(box)
    {
        if (box_)
            parked_->installEventFilter(this);
    }
    ~TypedOnTo() override
    {
        if (parked_)
            parked_->removeEventFilter(this);
    }
    TypedOnTo(const TypedOnTo &) = delete;
    TypedOnTo &operator=(const TypedOnTo &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            if (box_ && box_->isEnabled()) {
                const std::unique_ptr<QEvent> copy(event->clone());
                QCoreApplication::sendEvent(box_, copy.get());
                return true;
            }
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> parked_;
    QPointer<QWidget> box_;
};
} // namespace

fmain::fmain(Services &services, QWidget *parent, PageBuild build)
    : VbPicture(parent), services_(services), code_(std::make_unique<mycode>(services, this)),
      quit_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("fmain"));
    setWindowTitle(QStringLiteral("Qimora随机出号软件"));
    // Everything stands on a canvas of the window's drawn size, in a scroll
    // area that shows bars only where the screen is too small for it.
    canvas_ = new VbPicture(nullptr);
    canvas_->setObjectName(QStringLiteral("Canvas"));
    canvas_->setFixedSize(twips(17790), twips(9765));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("CanvasScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area scrolls to each.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(canvas_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    fitToScreen();
    // Where the page scrolls, the control that takes the focus (by Tab, a
    // shortcut or a click) is brought into sight; Cf, which only parks the
    // focus below the page, leaves the view where it is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != cf_ && canvas_->isAncestorOf(now))
            scroll_->ensureWidgetVisible(now, 0, 0);
    });

    buildTopBar();
    buildPages();
    buildBottom();
    addShortcuts();

    // The start-up sequence runs once, 10 ms after the window is shown.
    StartupView view;
    view.window = this;
    view.overlay = piclogin_[0];
    view.progress = lweb_;
    view.holder = holder_;
    view.signature = signature_;
    for (int i = 0; i < 2; ++i) {
        view.buttons[i] = czdy_[i];
        view.links[i] = lad_[i];
    }
    // The other two pages join the list when they are built.
    view.blocked = {topBar_[0], topBar_[1], toolboxButton_, pages_[0], lad_[0], lad_[1]};
    startup_ = new Startup(view, services_, this);
    connect(startup_, &Startup::finished, this, &fmain::startupFinished);

    if (build == PageBuild::AllAtOnce)
        buildOtherPages();
    else
        // They are built once the first frame is out (afterFirstFrame);
        // until then the order covers the rest.
        apply_reading_tab_order(this, signature_);
    // Watches for the first frame (see eventFilter).
    canvas_->installEventFilter(this);
}

fmain::~fmain() = default;

void fmain::fitToScreen()
{
    const QScreen *on = screen();
    if (!on)
        return;
    fitTo(on->availableGeometry(), assumed_window_frame(on->devicePixelRatio()));
}

void fmain::fitTo(const QRect &available, const QMargins &frame)
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    const WindowFit fit = fit_window(canvas_->size(), available, frame, bar);
    if (!fit.scrolls) {
        // The screen holds the whole window: it is the one size, as drawn,
        // and the window manager places it.
        setFixedSize(fit.size);
        return;
    }
    // It may grow back to its whole size on a larger screen.
    setMinimumSize(std::min(fit.size.width(), 320), std::min(fit.size.height(), 240));
    setMaximumSize(canvas_->width() + bar, canvas_->height() + bar);
    resize(fit.size);
    move(available.topLeft() + QPoint(frame.left(), frame.top()));
}

void fmain::buildTopBar()
{
    auto *left = new VbPicture(canvas_);
    left->setObjectName(QStringLiteral("Pic_ls_2"));
    left->setGeometry(twipRect(0, 0, 8415, 450));
    topBar_[0] = left;
    auto *prompt = new QLabel(QStringLiteral("请选择玩法方式:"), left);
    prompt->setObjectName(QStringLiteral("Label1_1"));
    prompt->move(twips(60), twips(90));
    selector_ = new VbChoiceGroup(left);
    for (int i = 0; i < 3; ++i) {
        cding_[i] = new VbChoiceButton(QString::fromUtf8(kSelectorCaption[i]), left);
        cding_[i]->setObjectName(elementName(QStringLiteral("Cding"), i));
        cding_[i]->setGeometry(twipRect(kSelectorLeft[i], 0, kSelectorWidth[i], 405));
        selector_->add(cding_[i]);
        connect(cding_[i], &QPushButton::clicked, this,
                [this, i] { button_entry(cding_[i], [this, i] { switch_lottery(i); }); });
    }
    showLottery();

    auto *right = new VbPicture(canvas_);
    right->setObjectName(QStringLiteral("Pic_ls_0"));
    right->setGeometry(twipRect(8430, 0, 4935, 450));
    topBar_[1] = right;
    for (int i = 0; i < 2; ++i) {
        czdy_[i] = new VbButton(QStringLiteral("自定义按钮"), right);
        czdy_[i]->setObjectName(elementName(QStringLiteral("Czdy"), i));
        czdy_[i]->setGeometry(twipRect(i == 0 ? 30 : 2460, 0, 2415, 405));
        // Both start as "自定义按钮"; the server text may name them alike too.
        czdy_[i]->setArea(QStringLiteral("按钮%1").arg(i + 1));
        connect(czdy_[i], &QPushButton::clicked, this, [this, i] { Czdy_Click(i); });
    }

    // In the free end of the top bar, right of the custom buttons.
    toolboxButton_ = new VbButton(QStringLiteral("工具箱"), canvas_);
    toolboxButton_->setObjectName(QStringLiteral("Cgjx"));
    toolboxButton_->setGeometry(twipRect(13395, 0, 1455, 405));
    connect(toolboxButton_, &QPushButton::clicked, this,
            [this] { button_entry(toolboxButton_, [this] { open_toolbox(); }); });
}

void fmain::open_toolbox()
{
    if (!toolbox_)
        toolbox_ = new ToolboxWindow(services_, *code_, this);
    // The toolbox works on the lottery the player is looking at.
    toolbox_->showLottery(Lottery(lottery_));
    toolbox_->show();
    toolbox_->raise();
    toolbox_->activateWindow();
}

void fmain::wirePage(LotteryPage *page)
{
    page->setButtonEntry(entry());
}

void fmain::buildPages()
{
    ssc_ = new SscPage(canvas_, services_, *code_);
    pages_[0] = ssc_;
    wirePage(ssc_);

    signature_ = new SignaturePanel(ssc_, services_, *code_);
    signature_->setButtonEntry(entry());
}

void fmain::buildOtherPages()
{
    if (c11x5_)
        return;
    c11x5_ = new C11x5Page(canvas_, services_, *code_);
    pages_[1] = c11x5_;
    wirePage(c11x5_);

    pk10_ = new Pk10Page(canvas_, services_, *code_);
    pages_[2] = pk10_;
    wirePage(pk10_);
    // SSC is selected at start, so its page is the one in front; the two
    // others lie under it, where they would lie had they been built with it.
    for (LotteryPage *page : {pages_[1], pages_[2]}) {
        page->hide();
        page->stackUnder(pages_[0]);
        startup_->addBlocked(page);
    }
    apply_reading_tab_order(this, signature_);
}

void fmain::afterFirstFrame()
{
    Q_EMIT firstFramePainted();
    buildOtherPages();
}

void fmain::buildBottom()
{
    for (int i = 0; i < 2; ++i) {
        lad_[i] = new VbLink(QStringLiteral("自定义链接1"), canvas_);
        lad_[i]->setObjectName(elementName(QStringLiteral("Lad"), i));
        lad_[i]->setGeometry(twipRect(0, i == 0 ? 9270 : 9510, 990, 180));
        lad_[i]->setForeColor(colors::linkBlue);
        lad_[i]->setMouseTracking(true);
        // Captions come from the server text: shown as they stand, never as markup.
        lad_[i]->setTextFormat(Qt::PlainText);
        lad_[i]->installEventFilter(this);
        lad_[i]->setArea(QStringLiteral("链接%1").arg(i + 1));
        connect(lad_[i], &VbLink::activated, this, [this, i] { Lad_Click(i); });
    }

    piclogin_[0] = new VbPicture(canvas_, 0x00FFFF);
    piclogin_[0]->setObjectName(QStringLiteral("Piclogin_0"));
    piclogin_[0]->setGeometry(twipRect(6300, 3990, 3015, 1095));
    piclogin_[1] = new VbPicture(piclogin_[0], colors::green);
    piclogin_[1]->setObjectName(QStringLiteral("Piclogin_1"));
    piclogin_[1]->setGeometry(twipRect(60, 60, 2895, 975));
    auto *llw = new VbLabel(QStringLiteral("正在联网，请稍等几秒"), piclogin_[1]);
    llw->setObjectName(QStringLiteral("Llw"));
    llw->move(twips(300), twips(360));
    lweb_ = new VbLabel(QStringLiteral("+++++"), piclogin_[1]);
    lweb_->setObjectName(QStringLiteral("Lweb"));
    lweb_->move(twips(2400), twips(720));

    holder_ = new VbPicture(canvas_);
    holder_->setObjectName(QStringLiteral("Pic_bj_24"));
    holder_->setGeometry(twipRect(90, 10230, 11775, 1005));
    cf_ = new VbButton(QStringLiteral("Cf"), holder_);
    cf_->setObjectName(QStringLiteral("Cf"));
    cf_->setGeometry(twipRect(30, 30, 600, 300));
    // Out of sight, so out of the Tab order; it only parks the focus.
    cf_->setFocusPolicy(Qt::NoFocus);
    // Nor is it anything a screen reader should offer.
    hide_from_accessibility(cf_);

    for (int i = 0; i < 2; ++i) {
        timerAd_[i] = new QTimer(holder_);
        timerAd_[i]->setObjectName(elementName(QStringLiteral("Timerad_ys"), i));
        connect(timerAd_[i], &QTimer::timeout, this, [this, i] { Timerad_ys_Timer(i); });
    }
}

void fmain::addShortcuts()
{
    // Each goes through its button, so that it is refused while the button
    // is (start-up, or the button's own action under way).
    for (int i = 0; i < 3; ++i) {
        auto *lottery = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), this);
        lottery->setObjectName(elementName(QStringLiteral("ShortcutLottery"), i));
        connect(lottery, &QShortcut::activated, cding_[i], &QAbstractButton::click);
    }
    auto *toolbox = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    toolbox->setObjectName(QStringLiteral("ShortcutToolbox"));
    connect(toolbox, &QShortcut::activated, toolboxButton_, &QAbstractButton::click);
}

int fmain::current_lottery() const
{
    return lottery_;
}

void fmain::switch_lottery(int index)
{
    if (index < 0 || index > 2 || index == current_lottery()) {
        // A click on the chosen lottery leaves it chosen.
        showLottery();
        return;
    }
    buildOtherPages();
    lottery_ = index;
    for (int i = 0; i < 3; ++i)
        pages_[i]->setVisible(i == index);
    pages_[index]->raise();
    showLottery();

    // The one signature panel moves onto the page in front and keeps its
    // place in that page's signature slot.
    const QPoint at = signature_->pos();
    signature_->setParent(pages_[index]);
    signature_->move(at);
    signature_->show();
    apply_reading_tab_order(this, signature_);
}

void fmain::showLottery()
{
    selector_->show(lottery_);
}

ButtonEntry fmain::entry()
{
    return [this](QWidget *element, const std::function<void()> &action) { button_entry(element, action); };
}

void fmain::button_entry(QWidget *element, const std::function<void()> &action)
{
    const BusyCursor busy;
    // Where the user was (the pressed button, or the count box Enter was
    // pressed in) gets the focus back once the action is over.
    QPointer<QWidget> before(QApplication::focusWidget());
    cf_->setFocus(Qt::OtherFocusReason);
    // Only a box one types into takes the keys; a pressed button is off.
    const TypedOnTo typed(
        cf_, before && before != element && before->testAttribute(Qt::WA_InputMethodEnabled) ? before.data() : nullptr);
    QPointer<QWidget> guard(element);
    if (element)
        element->setEnabled(false);
    action();
    if (guard)
        guard->setEnabled(true);
    // A click or Tab while the action yielded put the focus where the user
    // now types; taking it back would send the keys still on their way to
    // the pressed button. Only a focus still parked (or lost) goes back.
    if (QWidget *now = focusWidget(); now && now != cf_)
        return;
    for (QWidget *back : {before.data(), guard.data()}) {
        if (back && back != cf_ && back->isVisible() && back->isEnabled() && back->window() == window()) {
            back->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void fmain::Czdy_Click(int index)
{
    // The focus stays on the button, where the user can see it.
    code_->op_url(startup_->button_url(index));
}

void fmain::Lad_Click(int index)
{
    code_->op_url(startup_->link_url(index));
}

void fmain::Lad_MouseMove(int index)
{
    QFont font = lad_[index]->font();
    font.setUnderline(true);
    lad_[index]->setFont(font);
    lad_[index]->setForeColor(colors::red);
    timerAd_[index]->start(200);
}

void fmain::Timerad_ys_Timer(int index)
{
    timerAd_[index]->stop();
    QFont font = lad_[index]->font();
    font.setUnderline(false);
    lad_[index]->setFont(font);
    lad_[index]->setForeColor(colors::linkBlue);
}

void fmain::Form_QueryUnload()
{
    if (closing_)
        return;
    closing_ = true;
    // No handler of this window may run once it is going away: start-up ends
    // where it stands and takes nothing more from the server.
    startup_->stop();
    for (QTimer *t : timerAd_)
        t->stop();
    // A request under way (the server text, the usage ping) ends now; what it
    // would have brought is not used.
    if (services_.http)
        services_.http->cancel();
    code_->op_url(startup_->exit_url());
    quit_();
}

void fmain::closeEvent(QCloseEvent *event)
{
    Form_QueryUnload();
    event->accept();
}

bool fmain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == canvas_ && event->type() == QEvent::Paint) {
        canvas_->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &fmain::afterFirstFrame, Qt::QueuedConnection);
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != lad_[i])
            continue;
        if (event->type() == QEvent::MouseMove)
            Lad_MouseMove(i);
    }
    return VbPicture::eventFilter(watched, event);
}
