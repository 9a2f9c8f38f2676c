// The real Qt client and the server-text fetch against a real HTTP server on
// the loopback address.
#include "loopback_server.h"

#include "online/install_id.h"
#include "online/server_text.h"
#include "online/web_helpers.h"
#include "platform/gbk.h"
#include "platform/http_client.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

using Route = LoopbackServer::Route;

namespace {

// Kept short so the time-out cases finish quickly; serverFetch may spend this twice, once per
// base.
constexpr int kShortTimeoutMs = 600;
// Generous room above a time-out for a loaded machine; it bounds correctness
// (the wait ends), not speed.
constexpr qint64 kTimeoutMarginMs = 2000;

// Servers in these tests send GBK bytes, which the code under test must decode back to the same
// text.
QByteArray gbkBytes(const QString &text)
{
    return gbk::encode(text);
}

} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void sendsFormRequests();
    void bodyLimit_data();
    void bodyLimit();
    void silentServerTimesOut();
    void refusedConnectionFails();
    void failureLoggedWithoutQuery();
    void serverFetch_data();
    void serverFetch();
    void serverFetchDecodesGbkFile();
    void shippedExampleParses();
};

void TestHttpClient::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text"); // what XMLHttpRequest makes of it

    // Only a 200 with a non-empty body gives text through http_text; error statuses give an empty
    // string even when their body holds [ok].
    QTest::newRow("200") << 200 << QByteArray("hello [ok]") << QByteArray("text/plain") << QStringLiteral("hello [ok]");
    QTest::newRow("404 with a body") << 404 << QByteArray("missing [ok]") << QByteArray("text/html") << QString();
    QTest::newRow("500 with a body") << 500 << QByteArray("broken") << QByteArray("text/plain") << QString();
    QTest::newRow("200 empty") << 200 << QByteArray() << QByteArray("text/plain") << QString();
}

void TestHttpClient::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);

    // A fresh server per row, so seen() holds only this row's requests.
    LoopbackServer server({{"/a", Route{status, body, contentType}}});
    QVERIFY(server.begin());
    QtHttpClient client;

    HttpRequest request;
    request.url = server.url(QStringLiteral("/a?x=1"));
    // send() succeeds for any status the server returns, 404 and 500 included, and hands back
    // status, body and content type untouched.
    const HttpResult result = client.send(request);
    QVERIFY2(result.ok(), qPrintable(result.reason()));
    QCOMPARE(result->status, status);
    QCOMPARE(result->body, body);
    QCOMPARE(result->contentType, contentType);
    // The query string reaches the server exactly as given, and a request with no method set goes
    // out as GET.
    QCOMPARE(server.seen().size(), 1);
    QCOMPARE(server.seen().first().method, QByteArray("GET"));
    QCOMPARE(server.seen().first().target, QByteArray("/a?x=1"));

    // The same route, without the query, through the helper that turns a result into text, with a
    // 3000 ms limit.
    QCOMPARE(http_text(client, QStringLiteral("GET"), server.url(QStringLiteral("/a")), QString(), 3000), text);
}

void TestHttpClient::sendsFormRequests()
{
    LoopbackServer server({{"/f", Route{200, "done"}}});
    QVERIFY(server.begin());
    QtHttpClient client;
    const QString url = server.url(QStringLiteral("/f"));

    // The data goes out form-encoded under the name id: the space becomes %20, & becomes %26, and
    // the Chinese character becomes %u followed by its four hex UTF-16 digits.
    QCOMPARE(http_text(client, QStringLiteral("POST"), url, QStringLiteral("a b&中"), 3000), QStringLiteral("done"));
    QCOMPARE(http_text(client, QStringLiteral("GET"), url, QString(), 3000), QStringLiteral("done"));

    const QList<LoopbackServer::Seen> seen = server.seen();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].method, QByteArray("POST"));
    QCOMPARE(seen[0].contentType, QByteArray(kFormContentType));
    QCOMPARE(seen[0].body, QByteArray("id=a%20b%26%u4E2D"));
    // The body goes out with GET as well.
    QCOMPARE(seen[1].method, QByteArray("GET"));
    // Empty data still sends the field name with nothing after it.
    QCOMPARE(seen[1].body, QByteArray("id="));
}

void TestHttpClient::bodyLimit_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("closeDelimited");
    QTest::addColumn<bool>("ok");

    // A body of exactly the limit passes and one byte more fails, so the check rejects only sizes
    // above the limit.
    const qint64 mb = QtHttpClient::kDefaultMaxBodyBytes;
    QTest::newRow("exactly 1 MB") << mb << int(mb) << false << true;
    QTest::newRow("1 MB and a byte") << mb << int(mb) + 1 << false << false;
    // closeDelimited drops the length header, so the client can only count bytes as they arrive;
    // 5000 against a limit of 1000 must still end in TooLarge, while exactly 1000 passes.
    QTest::newRow("over, no length, ends at close") << qint64(1000) << 5000 << true << false;
    QTest::newRow("under, no length, ends at close") << qint64(1000) << 1000 << true << true;
}

void TestHttpClient::bodyLimit()
{
    QFETCH(qint64, limit);
    QFETCH(int, size);
    QFETCH(bool, closeDelimited);
    QFETCH(bool, ok);

    Route route{200, QByteArray(size, 'x')};
    route.closeDelimited = closeDelimited;
    LoopbackServer server({{"/big", route}});
    QVERIFY(server.begin());
    // The limit is set at construction and holds for every send made by this client.
    QtHttpClient client(limit);

    HttpRequest request;
    request.url = server.url(QStringLiteral("/big"));
    // A long time-out, so a big body is never cut short by the clock instead of by the size limit.
    request.timeoutMs = 10000;
    const HttpResult result = client.send(request);
    QCOMPARE(result.ok(), ok);
    if (ok) {
        QCOMPARE(result->body.size(), size);
    } else {
        QCOMPARE(result.failure().kind, Failure::Kind::TooLarge);
        // The reason quotes the client's limit, not the body size: a limit of 1000 gives "answer
        // larger than 1000 bytes".
        QCOMPARE(result.reason(), QStringLiteral("answer larger than %1 bytes").arg(limit));
    }
}

void TestHttpClient::silentServerTimesOut()
{
    Route silent;
    // A silent route takes the request and never answers, so only the client's own time-out ends
    // the wait.
    silent.silent = true;
    LoopbackServer server({{"/list.txt", silent}});
    QVERIFY(server.begin());
    QtHttpClient client;

    QElapsedTimer clock;
    clock.start();
    const QString text =
        http_text(client, QStringLiteral("GET"), server.url(QStringLiteral("/list.txt")), QString(), kShortTimeoutMs);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(text, QString());
    // The elapsed time must stay under 600 + 2000 = 2600 ms; going past that means the time-out
    // did not end the wait.
    QVERIFY2(elapsed < kShortTimeoutMs + kTimeoutMarginMs, qPrintable(QString::number(elapsed)));
    QCOMPARE(server.seen().size(), 1); // the server did get the request and kept quiet

    HttpRequest request;
    request.url = server.url(QStringLiteral("/list.txt"));
    request.timeoutMs = kShortTimeoutMs;
    // The same wait through send() must be reported as Timeout, unlike the refused connection in
    // the next test.
    const HttpResult result = client.send(request);
    QVERIFY(!result.ok());
    QCOMPARE(result.failure().kind, Failure::Kind::Timeout);
    QVERIFY(result.reason().contains(QStringLiteral("no answer within")));
}

void TestHttpClient::refusedConnectionFails()
{
    // Zero would mean no closed port was found, leaving nothing to connect to.
    const quint16 port = LoopbackServer::closedPort();
    QVERIFY(port != 0);
    QtHttpClient client;
    HttpRequest request;
    request.url = QStringLiteral("http://127.0.0.1:%1/list.txt").arg(port);
    const HttpResult result = client.send(request);
    QVERIFY(!result.ok());
    // A refused connection is a Network failure with some reason text, and http_text turns it into
    // an empty string.
    QCOMPARE(result.failure().kind, Failure::Kind::Network);
    QVERIFY(!result.reason().isEmpty());
    QCOMPARE(http_text(client, QStringLiteral("GET"), request.url, QString(), 3000), QString());
}

namespace {

// Ways the primary or fallback server can behave in serverFetch; a Refused base gets no route and
// points at a closed port instead.
enum class Server { Good, NoOk, NotFoundWithOk, Silent, Refused };

Route routeFor(Server kind, const QByteArray &goodText)
{
    switch (kind) {
    case Server::Good: return Route{200, goodText};
    // A 200 whose GBK body lacks the [ok] marker.
    case Server::NoOk: return Route{200, gbkBytes(QStringLiteral("[bt]没有标记[bt]"))};
    // The good body, but under a 404 status, so the marker alone is not enough.
    case Server::NotFoundWithOk: return Route{404, goodText};
    case Server::Silent: {
        Route r;
        r.silent = true;
        return r;
    }
    case Server::Refused: break;
    }
    return Route{};
}

} // namespace

void TestHttpClient::failureLoggedWithoutQuery()
{
    // The support log names the address, never the install id in its query.
    QtHttpClient client;
    HttpRequest request;
    request.method = QStringLiteral("POST");
    // The install id travels in the query, and the expected warning stops at .asp, so the query
    // must be left out of the log line.
    request.url = QStringLiteral("http://127.0.0.1:%1/login_dj.asp?id=83920571").arg(LoopbackServer::closedPort());
    // QTest fails the test if no warning matches, so the line must be the method, the address
    // without its query, "failed:" and a reason.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^POST http://127\\.0\\.0\\.1:\\d+/login_dj\\.asp failed: .+$")));
    QVERIFY(!client.send(request).ok());
}

void TestHttpClient::serverFetch_data()
{
    QTest::addColumn<Server>("primary");
    QTest::addColumn<Server>("fallback");
    QTest::addColumn<bool>("fallbackUsed");
    QTest::addColumn<bool>("ok");

    // The fallback is tried only when the primary does not give a 200 whose body carries [ok]; a
    // 404, silence and refusal all count as failure.
    QTest::newRow("primary answers") << Server::Good << Server::Good << false << true;
    QTest::newRow("200 without [ok]") << Server::NoOk << Server::Good << true << true;
    QTest::newRow("404 with a body") << Server::NotFoundWithOk << Server::Good << true << true;
    QTest::newRow("primary silent") << Server::Silent << Server::Good << true << true;
    QTest::newRow("primary refuses") << Server::Refused << Server::Good << true << true;
    // When both bases fail, the result is not ok and the reported base is the fallback, the last
    // one tried.
    QTest::newRow("both fail") << Server::NoOk << Server::Silent << true << false;
}

void TestHttpClient::serverFetch()
{
    QFETCH(Server, primary);
    QFETCH(Server, fallback);
    QFETCH(bool, fallbackUsed);
    QFETCH(bool, ok);

    const QByteArray good = gbkBytes(QStringLiteral("[ok][bt]标题[bt]"));
    std::map<QByteArray, Route> routes;
    // Both bases share one loopback server and differ only by path; a refused base gets no route,
    // and its address is moved to the closed port.
    if (primary != Server::Refused)
        routes["/suiji/list.txt"] = routeFor(primary, good);
    if (fallback != Server::Refused)
        routes["/suiji/ch/list.txt"] = routeFor(fallback, good);
    LoopbackServer server(routes);
    QVERIFY(server.begin());
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort());
    // server.url({}) gives the bare address, and the base path is appended to it.
    const QString primaryBase = (primary == Server::Refused ? refused : server.url({})) + QStringLiteral("/suiji/");
    const QString fallbackBase =
        (fallback == Server::Refused ? refused : server.url({})) + QStringLiteral("/suiji/ch/");

    QtHttpClient client;
    QStringList stages;
    QElapsedTimer clock;
    clock.start();
    // The callback records A+ when the primary is tried and B+ when the fallback is, so stages
    // shows how far the fetch went.
    const ServerFetch fetch = server_text_fetch_core(
        client, primaryBase, fallbackBase, [&](const QString &s) { stages << s; }, kShortTimeoutMs);
    // In the worst case both attempts stay silent: 2 × 600 + 2000 = 3200 ms at most.
    QVERIFY(clock.elapsed() < 2 * kShortTimeoutMs + kTimeoutMarginMs);

    QCOMPARE(fetch.text.ok, ok);
    QCOMPARE(fetch.base, fallbackUsed ? fallbackBase : primaryBase);
    QCOMPARE(stages, fallbackUsed ? QStringList({u"A+"_s, u"B+"_s}) : QStringList({u"A+"_s}));
    // The title, the text between the [bt] tags, is expected only when the fetch is ok.
    QCOMPARE(fetch.text.title, ok ? std::optional<QString>(QStringLiteral("标题")) : std::nullopt);

    // The usage ping follows the base that was tried last.
    Route pingAnswer{200, "ok"};
    LoopbackServer ping({{"/suiji/login_dj.asp", pingAnswer}, {"/suiji/ch/login_dj.asp", pingAnswer}});
    QVERIFY(ping.begin());
    // A separate server, so its seen() counts only the ping.
    const QString pingBase = ping.url(fallbackUsed ? QStringLiteral("/suiji/ch/") : QStringLiteral("/suiji/"));
    // The id goes into the query unescaped, colon included, while the body carries only "id=".
    const HttpResult pinged = client.send(usage_ping_request(pingBase, QStringLiteral("2020224130506:4821")));
    QVERIFY2(pinged.ok(), qPrintable(pinged.reason()));
    QCOMPARE(pinged->status, 200);
    QCOMPARE(ping.seen().size(), 1);
    const LoopbackServer::Seen sent = ping.seen().first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.target, fallbackUsed ? QByteArray("/suiji/ch/login_dj.asp?id=2020224130506:4821")
                                       : QByteArray("/suiji/login_dj.asp?id=2020224130506:4821"));
    QCOMPARE(sent.body, QByteArray("id="));
    QCOMPARE(sent.contentType, QByteArray(kFormContentType));
}

void TestHttpClient::serverFetchDecodesGbkFile()
{
    // Chinese text in GBK bytes, a tag that occurs only once (it takes the rest
    // of the file), and empty notice and exit page.
    const QString file =
        QStringLiteral("[ok]\r\n[bt]随机出号[bt]\r\n[zdy1]官网[*]http://www.example.com/[zdy1]\r\n"
                       "[news][news]\r\n[tuichu][tuichu]\r\n[gg1]下载[*]https://d.example.com/x[gg2]尾巴");
    // Only the primary base has a route; the /t/ fallback would get a 404, and seen() below shows
    // it is never asked.
    LoopbackServer server({{"/s/list.txt", Route{200, gbkBytes(file)}}});
    QVERIFY(server.begin());
    QtHttpClient client;

    const ServerFetch fetch =
        server_text_fetch_core(client, server.url(QStringLiteral("/s/")), server.url(QStringLiteral("/t/")));
    QVERIFY(fetch.text.ok);
    QCOMPARE(fetch.base, server.url(QStringLiteral("/s/")));
    QCOMPARE(fetch.text.title, QStringLiteral("随机出号"));
    QVERIFY(fetch.text.button1);
    // A [zdy1] pair holds the caption and the address, split at [*].
    QCOMPARE(fetch.text.button1->caption, QStringLiteral("官网"));
    QCOMPARE(fetch.text.button1->url, QStringLiteral("http://www.example.com/"));
    // [news][news] with nothing between gives a notice that is present but empty.
    QCOMPARE(fetch.text.news, QString());
    QCOMPARE(fetch.text.exitUrl, QString());
    QVERIFY(fetch.text.link1);
    QCOMPARE(fetch.text.link1->caption, QStringLiteral("下载"));
    // [gg1] appears only once, so its address runs to the end of the file, taking [gg2] and
    // everything after it.
    QCOMPARE(fetch.text.link1->url, QStringLiteral("https://d.example.com/x[gg2]尾巴"));
    QVERIFY(fetch.text.link2);
    // [gg2] also appears only once and takes the remaining text as its caption.
    QCOMPARE(fetch.text.link2->caption, QStringLiteral("尾巴"));
    // There is no [zdy2] tag, so the second button is absent.
    QVERIFY(!fetch.text.button2);
    QCOMPARE(server.seen().size(), 1);
    QCOMPARE(server.seen().first().method, QByteArray("GET"));
}

void TestHttpClient::shippedExampleParses()
{
    const QString path = qEnvironmentVariable("QIMORA_TEST_SOURCE_DIR") + QStringLiteral("/../../examples/list.txt");
    QFile example(path);
    QVERIFY2(example.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = example.readAll();
    // The example file's bytes are served unchanged, whatever their encoding.
    LoopbackServer server({{"/suiji/list.txt", Route{200, bytes}}});
    QVERIFY(server.begin());
    QtHttpClient client;

    const ServerFetch fetch =
        server_text_fetch_core(client, server.url(QStringLiteral("/suiji/")), server.url(QStringLiteral("/ch/")));
    QVERIFY(fetch.text.ok);
    QCOMPARE(fetch.base, server.url(QStringLiteral("/suiji/")));
    QVERIFY(fetch.text.title && fetch.text.title->contains(QStringLiteral("随机出号")));
    // All four link slots must be present, with a caption and an openable address, and so must the
    // exit address and the notice below.
    for (const auto *link : {&fetch.text.button1, &fetch.text.button2, &fetch.text.link1, &fetch.text.link2}) {
        QVERIFY(link->has_value());
        QVERIFY(!(*link)->caption.isEmpty());
        QVERIFY2(is_openable_url((*link)->url), qPrintable((*link)->url));
    }
    QVERIFY(fetch.text.exitUrl && is_openable_url(*fetch.text.exitUrl));
    QVERIFY(fetch.text.news && !fetch.text.news->isEmpty());
}

QTEST_GUILESS_MAIN(TestHttpClient)
#include "test_http_client.moc"
