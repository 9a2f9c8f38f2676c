#pragma once
// The start-up of the main window. Timer_load fires once, 10 ms after the
// window is shown: the help text is loaded, the connecting overlay covers the
// window, the signature settings are loaded and the server text is fetched
// and applied. Then the window is released and the usage ping goes out on
// Timer_dj a second later. The window builds this object over its parts and
// keeps the layout, the routing of events and the shutdown to itself.
#include "online/online_config.h"

#include <QList>
#include <QObject>
#include <QString>

struct Services;
struct ServerText;
class QTimer;
class QWidget;
class SignaturePanel;
class VbButton;
class VbLabel;
class VbPicture;

// The parts of the main window the start-up works on.
struct StartupView {
    QWidget *window = nullptr;           // its title comes from the server text
    VbPicture *overlay = nullptr;        // Piclogin(0), the connecting overlay
    VbLabel *progress = nullptr;         // Lweb: "A+", then "B+" for the base tried
    VbPicture *holder = nullptr;         // Pic_bj(24), collapsed at start-up
    SignaturePanel *signature = nullptr; // its settings come from the settings file
    VbButton *buttons[2] = {};           // Czdy: the custom buttons
    VbLabel *links[2] = {};              // Lad: the custom links
    QList<QWidget *> blocked;            // refuse input while the overlay is up
};

class Startup : public QObject {
    Q_OBJECT
public:
    // Starts Timer_load: the sequence runs once the event loop runs.
    Startup(const StartupView &view, Services &services, QObject *parent);

    // Where list.txt and the usage ping go; the built-in bases until set.
    void setServerBases(const ServerBases &bases) { bases_ = bases; }

    // The first tick of Timer_load: help text, connecting overlay over the
    // window, settings, server text. Ends with the window usable unless the
    // window was closed meanwhile.
    void startup_run();
    // Fetches list.txt from the primary base, else the fallback, applies it,
    // then releases the window and schedules the usage ping.
    void server_text_fetch();
    // The tick of Timer_dj: one POST to the base that was last tried.
    void usage_ping();

    // The window is closing: the sequence ends where it stands, nothing it
    // would still learn is used, and no ping goes out.
    void stop();

    // A part of the window built after the rest: it refuses input with the
    // rest while the overlay is up.
    void addBlocked(QWidget *part);

    // Program-wide values of the run: the exit page from the server text, the
    // base URL last tried for list.txt, the install identifier.
    const QString &exit_url() const { return exitUrl_; }
    // The pages the custom buttons (Czdy) and links (Lad) open; empty until
    // the server text names them. Their tags show the same addresses.
    const QString &button_url(int index) const { return buttonUrls_[index]; }
    const QString &link_url(int index) const { return linkUrls_[index]; }
    const QString &server_base() const { return serverBase_; }
    const QString &install_id() const { return installId_; }

Q_SIGNALS:
    // Overlay hidden, window usable, ping scheduled.
    void finished();

private:
    void server_text_apply(const ServerText &text);
    // While the connecting overlay is up, every part of the window but the
    // overlay itself refuses input.
    void setInputBlocked(bool blocked);

    StartupView view_;
    bool inputBlocked_ = false;
    Services &services_;
    QTimer *timerLoad_;
    QTimer *timerDj_;
    ServerBases bases_{QString::fromLatin1(kDefaultPrimaryBase), QString::fromLatin1(kDefaultFallbackBase)};
    QString buttonUrls_[2];
    QString linkUrls_[2];
    QString exitUrl_;
    QString serverBase_;
    QString installId_;
    bool stopped_ = false;
};
