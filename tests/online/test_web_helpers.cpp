// Form encoding, the request rules of the text request, answer decoding and
// the check on addresses handed to the system's opener.
#include "fakes.h"

#include "online/web_helpers.h"
#include "platform/gbk.h"

#include <QtTest>

// Registered so HttpResult can be a test column and be fetched with QFETCH.
Q_DECLARE_METATYPE(HttpResult)

class TestWebHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void urlEncode_data();
    void urlEncode();
    void request_data();
    void request();
    void decoding_data();
    void decoding();
    void openableUrl_data();
    void openableUrl();
};

// Letters, digits and the marks in "kept marks" pass through unchanged. Other code units up to 254
// become "%" plus two uppercase hex digits, and code units from 255 up become "%u" plus four.
void TestWebHelpers::urlEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("space") << QStringLiteral("a b") << QStringLiteral("a%20b");
    QTest::newRow("kept marks") << QStringLiteral("Az09-_.!~*'()") << QStringLiteral("Az09-_.!~*'()");
    QTest::newRow("reserved") << QStringLiteral("&=+/?%#:") << QStringLiteral("%26%3D%2B%2F%3F%25%23%3A");
    QTest::newRow("control and nul") << QString(QChar(0)) + QStringLiteral("\r\n") << QStringLiteral("%00%0D%0A");
    // 254 and 255 are on either side of the cut between the two escape forms: 254 gives "%FE"
    // while 255 gives "%u00FF".
    QTest::newRow("254 is a byte") << QString(QChar(254)) << QStringLiteral("%FE");
    QTest::newRow("255 is wide") << QString(QChar(255)) << QStringLiteral("%u00FF");
    QTest::newRow("chinese") << QStringLiteral("中") << QStringLiteral("%u4E2D");
    // Encoding works on UTF-16 code units, so a character outside the BMP becomes its two
    // surrogates, each escaped separately.
    QTest::newRow("outside the BMP, per code unit") << QStringLiteral("😀") << QStringLiteral("%uD83D%uDE00");
    // Traced piece by piece: "id" is kept, the space becomes "%20", 号 becomes "%u53F7", "="
    // becomes "%3D" and "1" is kept.
    QTest::newRow("mixed") << QStringLiteral("id 号=1") << QStringLiteral("id%20%u53F7%3D1");
}

void TestWebHelpers::urlEncode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(url_encode(text), encoded);
}

// Only the exact mode "GET" sends a GET. Any other mode, including "get" and an empty mode, sends
// a POST with the form content type. The body is always "id=" followed by the encoded data, and a
// GET has no content type.
void TestWebHelpers::request_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");

    const QByteArray form(kFormContentType);
    QTest::newRow("GET, no data") << "GET" << QString() << "GET" << QByteArray("id=") << QByteArray();
    QTest::newRow("GET keeps its body") << "GET"
                                        << "a b"
                                        << "GET" << QByteArray("id=a%20b") << QByteArray();
    QTest::newRow("POST") << "POST" << QString() << "POST" << QByteArray("id=") << form;
    QTest::newRow("lower-case get is a POST") << "get"
                                              << "x"
                                              << "POST" << QByteArray("id=x") << form;
    QTest::newRow("empty mode is a POST") << QString() << "中"
                                          << "POST" << QByteArray("id=%u4E2D") << form;
}

void TestWebHelpers::request()
{
    QFETCH(QString, mode);
    QFETCH(QString, data);
    QFETCH(QString, method);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);

    FakeHttpClient client;
    // The returned text is ignored here; only the recorded request is checked. The URL, query
    // included, must reach the client unchanged.
    http_text(client, mode, QStringLiteral("http://h/p?q=1"), data, 1234);
    QCOMPARE(client.sent.size(), 1);
    const HttpRequest &sent = client.sent.first();
    QCOMPARE(sent.method, method);
    QCOMPARE(sent.url, QStringLiteral("http://h/p?q=1"));
    QCOMPARE(sent.body, body);
    QCOMPARE(sent.contentType, contentType);
    QCOMPARE(sent.timeoutMs, 1234);
}

void TestWebHelpers::decoding_data()
{
    QTest::addColumn<HttpResult>("answer");
    QTest::addColumn<QString>("viaGbk");     // XMLHttpRequest: always GBK
    QTest::addColumn<QString>("viaCharset"); // XMLHttpRequest1: the declared charset, else UTF-8

    const QString chinese = QStringLiteral("[ok][bt]随机出号[bt]");
    const QByteArray inGbk = gbk::encode(chinese);
    const QByteArray inUtf8 = chinese.toUtf8();
    QTest::newRow("GBK declared") << FakeHttpClient::answer(200, inGbk, "text/plain; charset=GBK") << chinese
                                  << chinese;
    // With no header, the charset path falls back to UTF-8. The GBK bytes then decode to something
    // other than the original text, which the expected value reproduces with fromUtf8.
    QTest::newRow("GBK, no header") << FakeHttpClient::answer(200, inGbk) << chinese << QString::fromUtf8(inGbk);
    // The GBK path ignores the declared charset, so UTF-8 bytes come out as whatever a GBK decode
    // makes of them.
    QTest::newRow("UTF-8 declared") << FakeHttpClient::answer(200, inUtf8, "text/plain; charset=utf-8")
                                    << gbk::decode(inUtf8) << chinese;
    QTest::newRow("no charset: UTF-8") << FakeHttpClient::answer(200, inUtf8, "text/plain") << gbk::decode(inUtf8)
                                       << chinese;
    // The charset parameter is found after another parameter, with any letter case in its name,
    // spaces around "=" and quotes around the value.
    QTest::newRow("quoted, spaced, later parameter")
        << FakeHttpClient::answer(200, inGbk, "text/html; format=flowed ; Charset = \"gbk\"") << chinese << chinese;
    QTest::newRow("unknown charset: UTF-8")
        << FakeHttpClient::answer(200, inUtf8, "text/plain; charset=x-no-such") << gbk::decode(inUtf8) << chinese;
    // Any status other than 200 gives empty text in both paths, 204 included, whatever the body
    // holds.
    QTest::newRow("404 with a body") << FakeHttpClient::answer(404, inGbk, "text/plain; charset=GBK") << QString()
                                     << QString();
    QTest::newRow("204") << FakeHttpClient::answer(204, inGbk) << QString() << QString();
    // A transport failure without any answer also gives empty text.
    QTest::newRow("no answer") << HttpResult(failure(Failure::Kind::Network, QStringLiteral("refused"))) << QString()
                               << QString();
}

void TestWebHelpers::decoding()
{
    QFETCH(HttpResult, answer);
    QFETCH(QString, viaGbk);
    QFETCH(QString, viaCharset);
    const QString url = QStringLiteral("http://h/list.txt");
    FakeHttpClient client;
    client.answers[url] = answer;
    QCOMPARE(http_text(client, QStringLiteral("GET"), url, QString(), 3000), viaGbk);
    QCOMPARE(http_text_charset(client, QStringLiteral("GET"), url, QString(), 3000), viaCharset);
}

// Only http and https addresses with a host are returned. The scheme is lower-cased, surrounding
// whitespace is trimmed, and tabs and line breaks inside are removed. Spaces and non-ASCII
// characters in the path are percent-encoded, and a refused address gives an empty string.
void TestWebHelpers::openableUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // empty: refused

    QTest::newRow("http") << "http://x"
                          << "http://x";
    QTest::newRow("https with path") << "https://x/y"
                                     << "https://x/y";
    QTest::newRow("upper-case scheme, port, query") << "HTTP://www.example.com:8080/a?b=1#c"
                                                    << "http://www.example.com:8080/a?b=1#c";
    QTest::newRow("space inside") << "http://host/a b.html"
                                  << "http://host/a%20b.html";
    QTest::newRow("line breaks around") << "\r\n  https://example.com/bye.html \r\n"
                                        << "https://example.com/bye.html";
    // The tab, carriage return and line feed inside the address are removed, so "a\t\r\nb" becomes
    // "ab".
    QTest::newRow("tab and line break inside") << "http://x/a\t\r\nb"
                                               << "http://x/ab";
    // Non-ASCII path characters are percent-encoded from their UTF-8 bytes: 下载 takes three bytes
    // per character.
    QTest::newRow("Chinese path") << "http://x/下载"
                                  << "http://x/%E4%B8%8B%E8%BD%BD";
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only line breaks") << "\r\n" << QString();
    QTest::newRow("file") << "file:///etc/passwd" << QString();
    QTest::newRow("file with spaces around") << " file:///etc/passwd\r\n" << QString();
    QTest::newRow("javascript") << "javascript:alert(1)" << QString();
    QTest::newRow("local path") << "/usr/bin/xterm" << QString();
    QTest::newRow("windows path") << "C:\\Windows\\system32\\cmd.exe" << QString();
    QTest::newRow("ftp") << "ftp://x/y" << QString();
    QTest::newRow("no host") << "http://" << QString();
    QTest::newRow("no slashes") << "http:x" << QString();
    QTest::newRow("relative") << "www.example.com" << QString();
    // A space in the path is encoded, but a space in the host makes the address refused.
    QTest::newRow("space in the host") << "http://a b/" << QString();
}

void TestWebHelpers::openableUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    QCOMPARE(openable_url(text), opened);
    // is_openable_url has to agree with openable_url: true exactly when the cleaned address is
    // non-empty.
    QCOMPARE(is_openable_url(text), !opened.isEmpty());
}

QTEST_GUILESS_MAIN(TestWebHelpers)
#include "test_web_helpers.moc"
