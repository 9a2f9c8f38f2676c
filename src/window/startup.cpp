#include "window/startup.h"

#include "online/help_text.h"
#include "online/install_id.h"
#include "online/server_text.h"
#include "panels/signature_panel.h"
#include "platform/services.h"
#include "widgets/controls.h"

#include <QTimer>

namespace {

// Stands in when the window was built without an HTTP client: every request
// finds no server, so start-up takes the no-answer path.
class NoNetwork : public HttpClient {
public:
    HttpResult send(const HttpRequest &) override
    {
        return failure(Failure::Kind::Network, QStringLiteral("no network"));
    }
};

} // namespace

Startup::Startup(const StartupView &view, Services &services, QObject *parent)
    : QObject(parent), view_(view), services_(services), timerLoad_(new QTimer(this)), timerDj_(new QTimer(this))
{
    setObjectName(QStringLiteral("startup"));
    timerLoad_->setObjectName(QStringLiteral("Timer_load"));
    timerLoad_->setInterval(10);
    timerLoad_->setSingleShot(true);
    connect(timerLoad_, &QTimer::timeout, this, &Startup::startup_run);
    timerDj_->setObjectName(QStringLiteral("Timer_dj"));
    connect(timerDj_, &QTimer::timeout, this, &Startup::usage_ping);
    timerLoad_->start();
}

void Startup::startup_run()
{
    // Runs once, whatever happens later.
    timerLoad_->stop();
    services_.helpText = help_text_load();
    setInputBlocked(true);
    view_.overlay->show();
    view_.overlay->raise();
    view_.holder->resize(view_.holder->width(), 1);
    view_.signature->settings_load();
    server_text_fetch();
}

void Startup::server_text_fetch()
{
    if (services_.store) {
        if (const Result<QString> id = install_id_get(*services_.store))
            installId_ = *id;
    }

    NoNetwork offline;
    HttpClient &http = services_.http ? *services_.http : offline;
    // Each request waits in a loop that keeps the window running (the
    // overlay, "A+" then "B+"): the overlay takes the clicks, and a close
    // ends the wait and the start-up at once.
    const ServerFetch fetch = server_text_fetch_core(
        http, bases_.primary, bases_.fallback, [this](const QString &mark) { view_.progress->setCaption(mark); },
        kServerTimeoutMs, [this] { return stopped_; });
    serverBase_ = fetch.base;
    if (stopped_)
        return;
    if (fetch.text.ok)
        server_text_apply(fetch.text);
    // The notice is modal: the window may have been closed while it was up.
    if (stopped_)
        return;

    setInputBlocked(false);
    timerDj_->start(1000);
    view_.overlay->hide();
    Q_EMIT finished();
}

void Startup::server_text_apply(const ServerText &text)
{
    if (text.title)
        view_.window->setWindowTitle(*text.title);
    const std::optional<ServerLink> *buttons[] = {&text.button1, &text.button2};
    for (int i = 0; i < 2; ++i) {
        if (const std::optional<ServerLink> &link = *buttons[i]) {
            buttonUrls_[i] = link->url;
            view_.buttons[i]->setText(link->caption);
            view_.buttons[i]->setTag(link->url);
        }
    }
    const std::optional<ServerLink> *links[] = {&text.link1, &text.link2};
    for (int i = 0; i < 2; ++i) {
        if (const std::optional<ServerLink> &link = *links[i]) {
            linkUrls_[i] = link->url;
            view_.links[i]->setCaption(link->caption);
            view_.links[i]->setTag(link->url);
        }
    }
    if (text.exitUrl)
        exitUrl_ = *text.exitUrl;
    if (text.news && !text.news->isEmpty())
        services_.messages->show(*text.news, QStringLiteral("温馨提示"));
}

void Startup::setInputBlocked(bool blocked)
{
    inputBlocked_ = blocked;
    for (QWidget *part : std::as_const(view_.blocked))
        part->setEnabled(!blocked);
}

void Startup::addBlocked(QWidget *part)
{
    view_.blocked.append(part);
    part->setEnabled(!inputBlocked_);
}

void Startup::usage_ping()
{
    timerDj_->stop();
    // The answer is not used; a ping that fails is logged by the client.
    if (services_.http)
        static_cast<void>(services_.http->send(usage_ping_request(serverBase_, installId_)));
}

void Startup::stop()
{
    stopped_ = true;
    timerLoad_->stop();
    timerDj_->stop();
}
