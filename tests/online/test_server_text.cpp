// The tag grammar of the server text and the order in which the two servers
// are asked for it.
#include "fakes.h"

#include "online/server_text.h"
#include "online/web_helpers.h"
#include "platform/gbk.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// QtTest columns and QFETCH need registered metatypes, so both HttpResult and the optional text
// type are declared here.
Q_DECLARE_METATYPE(HttpResult)
using OptText = std::optional<QString>;
Q_DECLARE_METATYPE(OptText)

namespace {

// A plain std::nullopt has type std::nullopt_t, which would not match the OptText column.
// Returning it as OptText gives the row the column's exact type.
OptText none()
{
    return std::nullopt;
}

} // namespace

// Covers three levels: extracting one tag's value, splitting a value into caption and URL,
// whole-text parsing, and the order of requests to the primary and fallback servers.
class TestServerText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tagValue_data();
    void tagValue();
    void linkSplit_data();
    void linkSplit();
    void parsesEveryDirective();
    void withoutOkNothingApplies();
    void missingTagsStayUnset();
    void fetchOrder_data();
    void fetchOrder();
};

// A tag's value is the text between its first and second occurrences. If the tag occurs only once,
// the value runs to the end of the text. An absent tag gives an empty optional, which is kept
// distinct from an empty string.
void TestServerText::tagValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<OptText>("value");

    QTest::newRow("closed") << "x[bt]标题[bt]y"
                            << "[bt]" << OptText(QStringLiteral("标题"));
    // "[gg1]" occurs once, so its value is everything after it, including the "[gg2]" tags.
    QTest::newRow("once: to the end, later tags included")
        << "[ok][gg1]a[*]u[gg2]b[*]v[gg2]"
        << "[gg1]" << OptText(QStringLiteral("a[*]u[gg2]b[*]v[gg2]"));
    // Only the first two occurrences matter. The value is "a", and "b" after the second "[bt]" is
    // never read.
    QTest::newRow("third occurrence ignored") << "[bt]a[bt]b[bt]"
                                              << "[bt]" << OptText(QStringLiteral("a"));
    QTest::newRow("empty value") << "[news][news]"
                                 << "[news]" << OptText(QString());
    QTest::newRow("once at the very end") << "[ok][tuichu]"
                                          << "[tuichu]" << OptText(QString());
    QTest::newRow("line breaks belong to it") << "[news]\r\n第一行\r\n第二行\r\n[news]"
                                              << "[news]" << OptText(QStringLiteral("\r\n第一行\r\n第二行\r\n"));
    QTest::newRow("absent") << "[ok][bt]a[bt]"
                            << "[news]" << none();
    QTest::newRow("case matters") << "[BT]a[BT]"
                                  << "[bt]" << none();
    // Tags are matched independently. The value of "[bt]" is "b[zdy1]c" even though it straddles
    // the closing "[zdy1]".
    QTest::newRow("tags in any order, overlapping") << "[zdy1]a[bt]b[zdy1]c[bt]"
                                                    << "[bt]" << OptText(QStringLiteral("b[zdy1]c"));
}

void TestServerText::tagValue()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(OptText, value);
    QCOMPARE(server_tag_value(text, tag), value);
}

// The caption is the text before the first "[*]" and the URL is the text up to the next "[*]", or
// to the end. Without a mark the whole value is the caption and the URL is empty.
void TestServerText::linkSplit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("url");

    QTest::newRow("caption and URL") << "官网[*]http://x/"
                                     << "官网"
                                     << "http://x/";
    QTest::newRow("text after the second mark dropped") << "a[*]http://x/[*]rest[*]more"
                                                        << "a"
                                                        << "http://x/";
    QTest::newRow("no mark: caption only") << "只有标题"
                                           << "只有标题" << QString();
    QTest::newRow("empty caption") << "[*]http://x/" << QString() << "http://x/";
    QTest::newRow("empty URL") << "a[*]"
                               << "a" << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    // Neither part is trimmed, so line breaks around the mark stay in the caption and the URL.
    QTest::newRow("line break kept") << "a\r\n[*]u\r\n"
                                     << "a\r\n"
                                     << "u\r\n";
}

void TestServerText::linkSplit()
{
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(QString, url);
    const ServerLink link = server_link_split(value);
    QCOMPARE(link.caption, caption);
    QCOMPARE(link.url, url);
}

// "[ok]" does not have to come first; here it follows the "[tuichu]" value. The unknown "[other]"
// tag leaves no trace in the result.
void TestServerText::parsesEveryDirective()
{
    const ServerText text = server_text_parse(u"[tuichu]http://bye/[tuichu]\r\n[ok]\r\n[bt]随机出号[bt]\r\n"
                                              u"[zdy1]按钮一[*]http://b1/[zdy1][zdy2]按钮二[*]https://b2/[zdy2]\r\n"
                                              u"[gg1]链接一[*]http://l1/[gg1][gg2]链接二[*]http://l2/[gg2]\r\n"
                                              u"[news]通知[news][other]ignored[other]");
    QVERIFY(text.ok);
    QCOMPARE(text.title, OptText(QStringLiteral("随机出号")));
    // Each optional is checked for a value before it is dereferenced with ->, so a missing link
    // fails the test instead of reading an empty optional.
    QVERIFY(text.button1 && text.button2 && text.link1 && text.link2);
    QCOMPARE(text.button1->caption, QStringLiteral("按钮一"));
    QCOMPARE(text.button1->url, QStringLiteral("http://b1/"));
    QCOMPARE(text.button2->caption, QStringLiteral("按钮二"));
    QCOMPARE(text.button2->url, QStringLiteral("https://b2/"));
    QCOMPARE(text.link1->caption, QStringLiteral("链接一"));
    QCOMPARE(text.link1->url, QStringLiteral("http://l1/"));
    QCOMPARE(text.link2->caption, QStringLiteral("链接二"));
    QCOMPARE(text.link2->url, QStringLiteral("http://l2/"));
    QCOMPARE(text.exitUrl, OptText(QStringLiteral("http://bye/")));
    QCOMPARE(text.news, OptText(QStringLiteral("通知")));
}

// Without "[ok]", ok is false and every field stays unset, even though each tag here is well
// formed.
void TestServerText::withoutOkNothingApplies()
{
    const ServerText text =
        server_text_parse(u"[bt]a[bt][zdy1]b[*]http://x/[zdy1][tuichu]http://y/[tuichu][news]n[news]");
    QVERIFY(!text.ok);
    QVERIFY(!text.title && !text.button1 && !text.button2 && !text.link1 && !text.link2);
    QVERIFY(!text.exitUrl && !text.news);
}

void TestServerText::missingTagsStayUnset()
{
    // "[news][news]" yields an engaged optional holding an empty string, while tags that never
    // occur stay disengaged.
    const ServerText text = server_text_parse(u"[ok][zdy2]b[*]http://x/[zdy2][news][news]");
    QVERIFY(text.ok);
    QVERIFY(!text.title && !text.button1 && !text.link1 && !text.link2 && !text.exitUrl);
    QVERIFY(text.button2);
    QCOMPARE(text.news, OptText(QString()));
}

// The primary base is asked first. The fallback is asked only when the primary yields no text
// carrying "[ok]", and each server that fails logs a warning naming its URL and the reason.
void TestServerText::fetchOrder_data()
{
    QTest::addColumn<HttpResult>("primary");
    QTest::addColumn<HttpResult>("fallback");
    QTest::addColumn<bool>("fallbackUsed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("logged"); // why each server gave no text

    // Bodies are GBK-encoded, as the server text is decoded from GBK.
    const HttpResult good = FakeHttpClient::answer(200, gbk::encode(u"[ok][bt]好[bt]"));
    const HttpResult noOk = FakeHttpClient::answer(200, gbk::encode(u"[bt]好[bt]"));
    // A 404 counts as a failure even though its body would parse with "[ok]".
    const HttpResult notFound = FakeHttpClient::answer(404, gbk::encode(u"[ok][bt]好[bt]"));
    const HttpResult none = failure(Failure::Kind::Timeout, QStringLiteral("time-out"));
    // Each expected warning is one of these prefixes followed by the reason text, for example
    // "...list.txt - HTTP status 404".
    const QString one = QStringLiteral("no server text from http://one.example/suiji/list.txt - ");
    const QString two = QStringLiteral("no server text from http://two.example/suiji/ch/list.txt - ");
    QTest::newRow("primary answers") << good << good << false << true << QStringList();
    QTest::newRow("primary without [ok]")
        << noOk << good << true << true << QStringList{one + QStringLiteral("the answer lacks [ok]")};
    QTest::newRow("primary 404") << notFound << good << true << true
                                 << QStringList{one + QStringLiteral("HTTP status 404")};
    QTest::newRow("primary silent") << none << good << true << true << QStringList{one + QStringLiteral("time-out")};
    // When both servers fail, the result is not ok and one warning is expected for each server, in
    // request order.
    QTest::newRow("both fail") << none << noOk << true << false
                               << QStringList{one + QStringLiteral("time-out"),
                                              two + QStringLiteral("the answer lacks [ok]")};
}

void TestServerText::fetchOrder()
{
    QFETCH(HttpResult, primary);
    QFETCH(HttpResult, fallback);
    QFETCH(bool, fallbackUsed);
    QFETCH(bool, ok);
    QFETCH(QStringList, logged);
    // The reasons reach the log; the test fails if one does not.
    for (const QString &line : logged)
        QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(line));

    const QString primaryBase = QStringLiteral("http://one.example/suiji/");
    const QString fallbackBase = QStringLiteral("http://two.example/suiji/ch/");
    FakeHttpClient client;
    // The fake client answers by full URL, and the fetch asks for "list.txt" under each base.
    client.answers[primaryBase + QStringLiteral("list.txt")] = primary;
    client.answers[fallbackBase + QStringLiteral("list.txt")] = fallback;
    QStringList stages;
    QList<int> requestsAtStage;
    // The callback records each stage label together with how many requests had been sent when it
    // was called.
    const ServerFetch fetch = server_text_fetch_core(client, primaryBase, fallbackBase, [&](const QString &stage) {
        stages << stage;
        requestsAtStage << int(client.sent.size());
    });

    QCOMPARE(fetch.text.ok, ok);
    QCOMPARE(fetch.text.title, ok ? OptText(QStringLiteral("好")) : none());
    // base names the server whose answer was taken. In the "both fail" row it is the fallback,
    // because that was the last server asked.
    QCOMPARE(fetch.base, fallbackUsed ? fallbackBase : primaryBase);
    // Each stage is announced before its request goes out.
    QCOMPARE(stages, fallbackUsed ? QStringList({u"A+"_s, u"B+"_s}) : QStringList({u"A+"_s}));
    // {0, 1} means nothing had been sent before "A+" and only the primary request had been sent
    // before "B+".
    QCOMPARE(requestsAtStage, fallbackUsed ? QList<int>({0, 1}) : QList<int>({0}));
    QCOMPARE(client.sent.size(), fallbackUsed ? 2 : 1);
    for (qsizetype i = 0; i < client.sent.size(); ++i) {
        const HttpRequest &sent = client.sent[i];
        QCOMPARE(sent.method, QStringLiteral("GET"));
        QCOMPARE(sent.url, (i == 0 ? primaryBase : fallbackBase) + QStringLiteral("list.txt"));
        // Even as a GET, the request carries the form body "id=", which is the prefix followed by
        // empty encoded data, and it uses a 3000 ms timeout.
        QCOMPARE(sent.body, QByteArray("id="));
        QCOMPARE(sent.timeoutMs, 3000);
    }
}

QTEST_GUILESS_MAIN(TestServerText)
#include "test_server_text.moc"
