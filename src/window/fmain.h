#pragma once
// The main window: top bar with the lottery selector and the custom
// buttons, the three stacked lottery pages, the signature panel that moves
// to the page in front, the custom links, the connecting overlay and the
// holder strip (the focus sink) below the visible area. The start-up
// sequence runs in its own object (window/startup.h) over these parts.
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"

#include <QPointer>

#include <functional>
#include <memory>

struct Services;
class mycode;
class LotteryPage;
class SscPage;
class C11x5Page;
class Pk10Page;
class SignaturePanel;
class Startup;
class ToolboxWindow;
class QScrollArea;
class QTimer;

class fmain : public VbPicture {
    Q_OBJECT
public:
    // When the 11x5 and PK10 pages are built: with the window (tests and
    // tools reach every control at once), or once the window has painted
    // its first frame with the SSC page in front (the program's start),
    // and at the latest when one of them is brought to the front.
    enum class PageBuild { AllAtOnce, FrontFirst };

    explicit fmain(Services &services, QWidget *parent = nullptr, PageBuild build = PageBuild::AllAtOnce);
    ~fmain() override;

    // 0 SSC, 1 11x5, 2 PK10: the lottery in front.
    int current_lottery() const;
    void switch_lottery(int index);

    // Every click on a page button, selector button or signature button:
    // focus to Cf and the element disabled while the action runs, under the
    // busy cursor; then the focus goes back where it was (else to the
    // element) when that is still in sight.
    void button_entry(QWidget *element, const std::function<void()> &action);

    void Czdy_Click(int index);
    // "工具箱": shows the tools window beside this one, built on first use.
    void open_toolbox();
    void Lad_Click(int index);
    void Lad_MouseMove(int index);
    void Timerad_ys_Timer(int index);
    // Closing the window: start-up ends where it stands, the exit page opens,
    // then the program ends at once.
    void Form_QueryUnload();

    // What ends the program; QCoreApplication::exit(0) unless replaced
    // (tests replace it to watch the shutdown without ending the test).
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // The start-up sequence of this window: where it fetches the server
    // text from, and what it learned (the exit page, the install id).
    Startup &startup() const { return *startup_; }

    // Sizes the window for the free area of its screen: its drawn size where
    // that fits, else the area it has, the page scrolling. fitTo takes the
    // area and the window manager's frame in logical pixels (tests and the
    // screen-size check give them).
    void fitToScreen();
    void fitTo(const QRect &available, const QMargins &frame);

Q_SIGNALS:
    // Start-up has ended: overlay hidden, window usable, ping scheduled.
    void startupFinished();
    // The event loop is back from the window's first frame: work the frame
    // did not need may run now. Emitted once, before the pages not in front
    // are built.
    void firstFramePainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopBar();
    // The lottery in front into the selector: green and checked, the others grey.
    void showLottery();
    // Runs a page's or panel's button action through button_entry.
    ButtonEntry entry();
    void buildPages();
    // The pages not in front at start; built once.
    void buildOtherPages();
    void afterFirstFrame();
    void buildBottom();
    // Ctrl+1, Ctrl+2 and Ctrl+3 choose the lottery as its selector button
    // does; Ctrl+T opens the toolbox as "工具箱" does.
    void addShortcuts();
    // The page's buttons run through button_entry.
    void wirePage(LotteryPage *page);

    Services &services_;
    std::unique_ptr<mycode> code_;
    int lottery_ = 0; // the lottery in front; SSC at start
    VbChoiceButton *cding_[3] = {};
    VbChoiceGroup *selector_ = nullptr; // the three Cding, shown from lottery_
    VbButton *czdy_[2] = {};
    VbButton *toolboxButton_ = nullptr;
    QPointer<ToolboxWindow> toolbox_;
    VbPicture *topBar_[2] = {};
    LotteryPage *pages_[3] = {};
    SscPage *ssc_ = nullptr;
    C11x5Page *c11x5_ = nullptr;
    Pk10Page *pk10_ = nullptr;
    SignaturePanel *signature_ = nullptr;
    VbLink *lad_[2] = {};
    VbPicture *piclogin_[2] = {};
    VbLabel *lweb_ = nullptr;
    VbPicture *holder_ = nullptr;
    VbButton *cf_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    VbPicture *canvas_ = nullptr; // the drawn window, every control on it
    QTimer *timerAd_[2] = {};
    Startup *startup_ = nullptr;

    std::function<void()> quit_;
    bool closing_ = false;
};
