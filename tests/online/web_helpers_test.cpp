// Form encoding, the request rules of the text request, answer decoding and
// the check on addresses handed to the system's opener.
#include "fakes.h"

#include "online/web_helpers.h"
#include "platform/gbk.h"

#include <QtTest>

// Registered so HttpResult can be a test column and be fetched with QFETCH.
Q_DECLARE_METATYPE(HttpResult)

class WebHelpersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void urlEncode_data();
    void urlEncode();
    void request_data();
    void request();
    void gbkText_data();
    void gbkText();
    void charsetText_data();
    void charsetText();
    void openableUrl_data();
    void openableUrl();
};

// Letters, digits and the marks in "kept marks" stay as they are. Code units up to 254 become
// "%XX" and those from 255 become "%uXXXX", with uppercase hex.
void WebHelpersTest::urlEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("space") << QStringLiteral("a b") << QStringLiteral("a%20b");
    QTest::newRow("kept marks") << QStringLiteral("Az09-_.!~*'()") << QStringLiteral("Az09-_.!~*'()");
    QTest::newRow("reserved") << QStringLiteral("&=+/?%#:") << QStringLiteral("%26%3D%2B%2F%3F%25%23%3A");
    QTest::newRow("control and nul") << QString(QChar(0)) + QStringLiteral("\r\n")
                                     << QStringLiteral("%00%0D%0A");
    // 254 is the last value with the two-digit form and 255 the first with the "%u" form.
    QTest::newRow("254 is a byte") << QString(QChar(254)) << QStringLiteral("%FE");
    QTest::newRow("255 is wide") << QString(QChar(255)) << QStringLiteral("%u00FF");
    QTest::newRow("chinese") << QStringLiteral("中") << QStringLiteral("%u4E2D");
    // The character outside the BMP is encoded as its two UTF-16 surrogates, each with its own
    // "%u" escape.
    QTest::newRow("outside the BMP, per code unit") << QStringLiteral("😀")
                                                     << QStringLiteral("%uD83D%uDE00");
    // Traced piece by piece: "id" is kept, the space becomes "%20", 号 becomes "%u53F7", "="
    // becomes "%3D" and "1" is kept.
    QTest::newRow("mixed") << QStringLiteral("id 号=1") << QStringLiteral("id%20%u53F7%3D1");
}

void WebHelpersTest::urlEncode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(url_encode(text), encoded);
}

// The mode is compared case-sensitively against "GET". Anything else becomes a POST with the form
// content type, and every request, GET included, gets the body "id=" plus the encoded data.
void WebHelpersTest::request_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");

    const QByteArray form(kFormContentType);
    QTest::newRow("GET, no data") << "GET" << QString() << "GET" << QByteArray("id=") << QByteArray();
    QTest::newRow("GET keeps its body") << "GET" << "a b" << "GET" << QByteArray("id=a%20b")
                                        << QByteArray();
    QTest::newRow("POST") << "POST" << QString() << "POST" << QByteArray("id=") << form;
    QTest::newRow("lower-case get is a POST") << "get" << "x" << "POST" << QByteArray("id=x") << form;
    QTest::newRow("empty mode is a POST") << QString() << "中" << "POST"
                                          << QByteArray("id=%u4E2D") << form;
}

void WebHelpersTest::request()
{
    QFETCH(QString, mode);
    QFETCH(QString, data);
    QFETCH(QString, method);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);

    FakeHttpClient client;
    // Only the request recorded by the fake client is checked here. The URL, query included, has
    // to pass through unchanged.
    http_text(client, mode, QStringLiteral("http://h/p?q=1"), data, 1234);
    QCOMPARE(client.sent.size(), 1);
    const HttpRequest &sent = client.sent.first();
    QCOMPARE(sent.method, method);
    QCOMPARE(sent.url, QStringLiteral("http://h/p?q=1"));
    QCOMPARE(sent.body, body);
    QCOMPARE(sent.contentType, contentType);
    QCOMPARE(sent.timeoutMs, 1234);
}

// http_text decodes a 200 answer as GBK whatever the header declares, and returns empty text for
// any other status or for no answer.
void WebHelpersTest::gbkText_data()
{
    QTest::addColumn<HttpResult>("answer");
    QTest::addColumn<QString>("text");

    const QString chinese = QStringLiteral("[ok][bt]随机出号[bt]");
    QTest::newRow("200 in GBK") << FakeHttpClient::answer(200, gbk::encode(chinese)) << chinese;
    // The header declares UTF-8, but the bytes are still decoded as GBK.
    QTest::newRow("200 ignores a declared UTF-8")
        << FakeHttpClient::answer(200, gbk::encode(chinese), "text/plain; charset=utf-8") << chinese;
    QTest::newRow("404 with a body") << FakeHttpClient::answer(404, "[ok]") << QString();
    QTest::newRow("204") << FakeHttpClient::answer(204, "[ok]") << QString();
    // The result is built field by field rather than through the fake's answer helper, and the row
    // expects empty text from it.
    QTest::newRow("no answer") << HttpResult{false, 0, {}, {}, QStringLiteral("refused")}
                               << QString();
}

void WebHelpersTest::gbkText()
{
    QFETCH(HttpResult, answer);
    QFETCH(QString, text);
    FakeHttpClient client;
    client.answers[QStringLiteral("http://h/list.txt")] = answer;
    QCOMPARE(http_text(client, QStringLiteral("GET"), QStringLiteral("http://h/list.txt"),
                       QString(), 3000),
             text);
}

// http_text_charset uses the charset named in the Content-Type header. With no header, no charset
// or an unknown one, it decodes as UTF-8, and a non-200 status gives empty text.
void WebHelpersTest::charsetText_data()
{
    QTest::addColumn<HttpResult>("answer");
    QTest::addColumn<QString>("text");

    const QString chinese = QStringLiteral("出号");
    QTest::newRow("no charset: UTF-8")
        << FakeHttpClient::answer(200, chinese.toUtf8(), "text/plain") << chinese;
    QTest::newRow("no header: UTF-8") << FakeHttpClient::answer(200, chinese.toUtf8()) << chinese;
    QTest::newRow("GBK declared")
        << FakeHttpClient::answer(200, gbk::encode(chinese), "text/plain; charset=GBK") << chinese;
    // The charset parameter is found after another parameter, with a capitalised name, spaces
    // around "=" and a quoted value.
    QTest::newRow("quoted, spaced, later parameter")
        << FakeHttpClient::answer(200, gbk::encode(chinese),
                                  "text/html; format=flowed ; Charset = \"gbk\"")
        << chinese;
    QTest::newRow("unknown charset: UTF-8")
        << FakeHttpClient::answer(200, chinese.toUtf8(), "text/plain; charset=x-no-such")
        << chinese;
    QTest::newRow("404") << FakeHttpClient::answer(404, chinese.toUtf8(), "text/plain")
                         << QString();
}

void WebHelpersTest::charsetText()
{
    QFETCH(HttpResult, answer);
    QFETCH(QString, text);
    FakeHttpClient client;
    // This path is exercised with POST, so the answer is looked up by URL regardless of method.
    client.answers[QStringLiteral("http://h/x")] = answer;
    QCOMPARE(http_text_charset(client, QStringLiteral("POST"), QStringLiteral("http://h/x"),
                               QString(), 3000),
             text);
}

// Only the boolean check is tested here, not the cleaned address.
void WebHelpersTest::openableUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("openable");

    QTest::newRow("http") << "http://x" << true;
    QTest::newRow("https with path") << "https://x/y" << true;
    QTest::newRow("upper-case scheme, port, query") << "HTTP://www.example.com:8080/a?b=1#c" << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("local path") << "/usr/bin/xterm" << false;
    QTest::newRow("windows path") << "C:\\Windows\\system32\\cmd.exe" << false;
    QTest::newRow("ftp") << "ftp://x/y" << false;
    QTest::newRow("no host") << "http://" << false;
    QTest::newRow("no slashes") << "http:x" << false;
    QTest::newRow("relative") << "www.example.com" << false;
    QTest::newRow("space inside") << "http://x/a b" << false;
}

void WebHelpersTest::openableUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, openable);
    QCOMPARE(is_openable_url(text), openable);
}

QTEST_GUILESS_MAIN(WebHelpersTest)
#include "web_helpers_test.moc"
