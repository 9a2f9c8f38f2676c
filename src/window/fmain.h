#pragma once
// The main window: top bar with the lottery selector and the custom
// buttons, the three stacked lottery pages, the signature panel that moves
// to the page in front, the custom links, the connecting overlay and the
// holder strip (focus sink and timers) below the visible area.
#include "online/online_config.h"
#include "widgets/controls.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

struct Services;
class mycode;
class LotteryPage;
class SscPage;
class C11x5Page;
class Pk10Page;
class SignaturePanel;
class ToolboxWindow;
struct ServerText;

class fmain : public VbPicture {
    Q_OBJECT
public:
    explicit fmain(Services &services, QWidget *parent = nullptr);
    ~fmain() override;

    // 0 SSC, 1 11x5, 2 PK10: the selector button that is not grey (the
    // highest index wins; all grey reads as 0).
    int current_lottery() const;
    void switch_lottery(int index);

    // Every click on a page button, selector button or signature button:
    // focus to Cf and the element disabled while the action runs, under the
    // busy cursor; then the focus goes back where it was (else to the
    // element) when that is still in sight.
    void button_entry(QWidget *element, const std::function<void()> &action);

    // The first tick of Timer_load: help text, connecting overlay over the
    // window, settings, server text. Always ends with the window usable.
    void startup_run();
    // Fetches list.txt from the primary base, else the fallback, applies it,
    // then releases the window and schedules the usage ping.
    void server_text_fetch();
    // The tick of Timer_dj: one POST to the base that was last tried.
    void usage_ping();
    void Czdy_Click(int index);
    // "工具箱": shows the tools window beside this one, built on first use.
    void open_toolbox();
    void Lad_Click(int index);
    void Lad_MouseMove(int index);
    void Timerad_ys_Timer(int index);
    // Closing the window: the exit page, then the program ends at once.
    void Form_QueryUnload();

    // Where list.txt and the usage ping go; the built-in bases until set.
    void setServerBases(const ServerBases &bases) { bases_ = bases; }
    const ServerBases &serverBases() const { return bases_; }
    // What ends the program; QCoreApplication::exit(0) unless replaced
    // (tests replace it to watch the shutdown without ending the test).
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // Program-wide values of the run: the exit page from the server text, the
    // base URL last tried for list.txt, the install identifier.
    const QString &exit_url() const { return exitUrl_; }
    const QString &server_base() const { return serverBase_; }
    const QString &install_id() const { return installId_; }

    mycode &code() { return *code_; }
    Services &services() { return services_; }
    SscPage *sscPage() const { return ssc_; }
    C11x5Page *c11x5Page() const { return c11x5_; }
    Pk10Page *pk10Page() const { return pk10_; }
    LotteryPage *page(int index) const { return pages_[index]; }
    SignaturePanel *signature() const { return signature_; }
    VbButton *Cding(int index) const { return cding_[index]; }
    VbButton *Czdy(int index) const { return czdy_[index]; }
    VbLabel *Lad(int index) const { return lad_[index]; }
    VbButton *Cf() const { return cf_; }
    VbButton *Cgjx() const { return toolboxButton_; }
    // The tools window, null until "工具箱" is first clicked.
    ToolboxWindow *toolbox() const;
    VbPicture *Piclogin(int index) const { return piclogin_[index]; }
    VbLabel *Lweb() const { return lweb_; }
    VbPicture *Pic_bj() const { return holder_; }
    QTimer *Timer_load() const { return timerLoad_; }
    QTimer *Timer_dj() const { return timerDj_; }
    QTimer *Timerad_ys(int index) const { return timerAd_[index]; }

Q_SIGNALS:
    // Start-up has ended: overlay hidden, window usable, ping scheduled.
    void startupFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopBar();
    void buildPages();
    void buildBottom();
    void wirePage(LotteryPage *page, const std::function<void(int)> &dispatch);
    void server_text_apply(const ServerText &text);
    // While the connecting overlay is up, every part of the window but the
    // overlay itself refuses input.
    void setInputBlocked(bool blocked);

    Services &services_;
    std::unique_ptr<mycode> code_;
    VbButton *cding_[3] = {};
    VbButton *czdy_[2] = {};
    VbButton *toolboxButton_ = nullptr;
    QPointer<ToolboxWindow> toolbox_;
    VbPicture *topBar_[2] = {};
    LotteryPage *pages_[3] = {};
    SscPage *ssc_ = nullptr;
    C11x5Page *c11x5_ = nullptr;
    Pk10Page *pk10_ = nullptr;
    SignaturePanel *signature_ = nullptr;
    VbLabel *lad_[2] = {};
    VbPicture *piclogin_[2] = {};
    VbLabel *lweb_ = nullptr;
    VbPicture *holder_ = nullptr;
    VbButton *cf_ = nullptr;
    QTimer *timerLoad_ = nullptr;
    QTimer *timerDj_ = nullptr;
    QTimer *timerAd_[2] = {};

    ServerBases bases_{QString::fromLatin1(kDefaultPrimaryBase), QString::fromLatin1(kDefaultFallbackBase)};
    std::function<void()> quit_;
    QString exitUrl_;
    QString serverBase_;
    QString installId_;
    bool closing_ = false;
};
