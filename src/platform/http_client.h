#pragma once
// Blocking HTTP for the few requests the program makes (the server text and
// the usage ping). The caller waits for the whole answer or the time-out;
// callers decide what a status or a body means.
#include "platform/outcome.h"

#include <QByteArray>
#include <QString>

struct HttpRequest {
    QString method = QStringLiteral("GET"); // "GET" or "POST"
    QString url;
    QByteArray body;        // sent as is, also with GET
    QByteArray contentType; // empty: no Content-Type of our own
    int timeoutMs = 3000;   // bounds the whole request: lookup, connect, send, receive
};

// A complete HTTP answer, whatever its status.
struct HttpAnswer {
    int status = 0;         // HTTP status code
    QByteArray body;        // raw body bytes, also for statuses other than 200
    QByteArray contentType; // the answer's Content-Type header, as sent
};

// The answer, or why none arrived (an address that is not http or https,
// no connection, the time-out, a cancel, an answer over the size limit).
using HttpResult = Result<HttpAnswer>;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Blocks until the answer is complete or the time-out has passed; never throws.
    virtual HttpResult send(const HttpRequest &request) = 0;
    // Ends every request under way at once: each send() returns with no answer.
    // Called while a send() waits (from an event it lets through).
    virtual void cancel() {}
};

// Qt Network behind the blocking call. The caller's thread runs a local event
// loop that lets every event through, user input included: input is never
// held back to be replayed seconds later, and a close of the window reaches
// it at once (the window disables what must not be used meanwhile). Answers
// larger than the body limit are cut off and count as no answer: the
// server's text is outside input.
class QtHttpClient : public HttpClient {
public:
    static constexpr qint64 kDefaultMaxBodyBytes = 1024 * 1024;

    explicit QtHttpClient(qint64 maxBodyBytes = kDefaultMaxBodyBytes);
    HttpResult send(const HttpRequest &request) override;
    void cancel() override;

private:
    struct Waiting;
    HttpResult sendOnce(const HttpRequest &request);

    qint64 maxBodyBytes_;
    Waiting *waiting_ = nullptr; // the innermost request under way
};
