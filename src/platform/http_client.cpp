#include "platform/http_client.h"

#include "platform/log_categories.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// As many hops as a browser-like client allows; every hop counts against the
// one time-out of the request.
constexpr int kMaxRedirects = 10;

// Qt reports an HTTP error status (404, 500, ...) as a reply error, yet the
// status and the body did arrive; only transport faults mean "no answer".
bool isHttpAnswer(const QNetworkReply &reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int error = reply.error();
    const bool contentError =
        error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError;
    const bool serverError = error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError;
    return error == QNetworkReply::NoError || contentError || serverError;
}

} // namespace

// One request under way; requests started from events a wait lets through
// nest, each keeping the one it interrupted.
struct QtHttpClient::Waiting {
    QEventLoop *loop;
    QNetworkReply *reply;
    Waiting *outer;
    bool cancelled = false;
};

QtHttpClient::QtHttpClient(qint64 maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

void QtHttpClient::cancel()
{
    for (Waiting *w = waiting_; w; w = w->outer) {
        w->cancelled = true;
        w->loop->quit();
    }
}

HttpResult QtHttpClient::send(const HttpRequest &request)
{
    HttpResult result = sendOnce(request);
    // The query may carry the install id: the log names the address without it.
    const QString address = QUrl(request.url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (result)
        qCDebug(lcOnline).noquote() << request.method << address << "answered" << result->status << "with"
                                    << result->body.size() << "bytes";
    else
        qCWarning(lcOnline).noquote() << request.method << address << "failed:" << result.reason();
    return result;
}

HttpResult QtHttpClient::sendOnce(const HttpRequest &request)
{
    const QUrl url(request.url);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return failure(Failure::Kind::Refused, QStringLiteral("not an http or https address: %1")
                                                   .arg(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));

    QNetworkRequest networkRequest(url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(kMaxRedirects);
    QByteArray contentType = request.contentType;
    // Qt insists on a content type whenever a body goes out and would pick the
    // form type itself, with a warning on the console; name it up front.
    if (contentType.isEmpty() && !request.body.isEmpty())
        contentType = QByteArrayLiteral("application/x-www-form-urlencoded");
    if (!contentType.isEmpty())
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    // A manager a call keeps the client free of thread affinity and of state
    // (cookies, cached connections) carried from one request to the next.
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply;
    if (request.method == u"POST")
        reply.reset(manager.post(networkRequest, request.body));
    else if (request.method == u"GET" && request.body.isEmpty())
        reply.reset(manager.get(networkRequest));
    else
        reply.reset(manager.sendCustomRequest(networkRequest, request.method.toLatin1(), request.body));

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    bool tooLarge = false;
    QNetworkReply *const r = reply.get();
    auto cutOff = [&](bool &reason) {
        reason = true;
        r->abort();
        loop.quit();
    };
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { cutOff(timedOut); });
    QObject::connect(r, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBodyBytes_)
            cutOff(tooLarge);
    });
    QObject::connect(r, &QNetworkReply::readyRead, &loop, [&] {
        if (r->bytesAvailable() > maxBodyBytes_)
            cutOff(tooLarge);
    });

    deadline.start(std::max(request.timeoutMs, 1));
    Waiting waiting{&loop, r, waiting_};
    waiting_ = &waiting;
    if (!r->isFinished())
        loop.exec();
    waiting_ = waiting.outer;
    deadline.stop();
    QObject::disconnect(r, nullptr, &loop, nullptr);
    QObject::disconnect(&deadline, nullptr, &loop, nullptr);

    // Cancelled, or the whole program is ending: every event loop was told to
    // stop, and this one may even have returned without waiting.
    if (waiting.cancelled || !r->isFinished()) {
        r->abort();
        return failure(Failure::Kind::Cancelled, QStringLiteral("request cancelled"));
    }
    if (timedOut)
        return failure(Failure::Kind::Timeout, QStringLiteral("no answer within %1 ms").arg(request.timeoutMs));
    if (!tooLarge && !isHttpAnswer(*r)) {
        // Qt's words may quote the address, query and all: the query may
        // carry the install id, which stays out of the log.
        QString reason = r->errorString();
        reason.replace(r->url().toString(), r->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
        return failure(r->error() == QNetworkReply::TimeoutError ? Failure::Kind::Timeout : Failure::Kind::Network,
                       reason);
    }
    QByteArray body = tooLarge ? QByteArray() : r->readAll();
    if (tooLarge || body.size() > maxBodyBytes_)
        return failure(Failure::Kind::TooLarge, QStringLiteral("answer larger than %1 bytes").arg(maxBodyBytes_));
    HttpAnswer answer;
    answer.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = std::move(body);
    answer.contentType = r->rawHeader("Content-Type");
    return answer;
}
