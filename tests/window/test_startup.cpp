// Start-up against real HTTP servers on the loopback address, the install
// identifier and usage ping, the custom buttons and links, and shutdown.
#include "page_fixture.h"
#include "window_fixture.h"

#include "loopback_server.h"

#include "panels/lottery_page.h"
#include "panels/ssc_page.h"
#include "platform/gbk.h"
#include "platform/http_client.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using Route = LoopbackServer::Route;

namespace {

// Window title expected whenever no usable server text was applied; checkDesignState and the
// close-during-start-up test compare against it.
const QString kDesignTitle = QStringLiteral("Qimora随机出号软件");
// Message text expected whenever opening an address is refused, whether for its scheme or because
// the opener declines.
const QString kOpenFailed = QStringLiteral("出现错误，未能打开下载页面");

// A full server text in GBK, as the server keeps it.
QByteArray goodList()
{
    // Encoded as GBK so the bytes on the wire are what the client must decode. Each setting sits
    // between a pair of identical markers, with [*] splitting caption from link. The [zdy2] entry
    // has a third part that must be dropped, so button 1 gets only the second. The text begins
    // with [ok]; without that marker the answer is rejected. The [news] body keeps its inner CRLF
    // in the shown message.
    return gbk::encode(u"[ok]\r\n"
                       u"[bt]奇摩随机出号 测试版[bt]\r\n"
                       u"[zdy1]使用帮助[*]https://example.com/help.html[zdy1]\r\n"
                       u"[zdy2]开奖查询[*]http://example.com/kj.html[*]ignored[zdy2]\r\n"
                       u"[gg1]最新版本[*]https://example.com/dl.html[gg1]\r\n"
                       u"[gg2]玩法说明[*]https://example.com/wf.html[gg2]\r\n"
                       u"[tuichu]https://example.com/bye.html[tuichu]\r\n"
                       u"[news]欢迎使用\r\n第二行[news]\r\n");
}

// The window over test doubles, with a real or scripted HTTP client and a
// quit that only counts.
struct StartingWindow {
    // Owns the window and its test doubles; the constructor below swaps the fixture's HTTP client
    // for the real one when realHttp is set.
    WindowFixture f{false};
    // Real client used against the loopback server; it is installed into the fixture's services
    // only when realHttp is true.
    QtHttpClient http;
    // Scripted client used when realHttp is false; tests fill its answers keyed by the full
    // request address and read back what was sent.
    FakeHttpClient &fakeHttp = f.http;
    FakeSettingsStore &store = f.store;
    // Counts calls of the quit hook so a test can check the program asked to end exactly once and
    // still inspect the window afterwards.
    int quits = 0;

    // Primary then fallback: start-up asks the primary first and turns to the fallback only when
    // the primary gives no usable answer.
    StartingWindow(const QString &primary, const QString &fallback, bool realHttp = true)
    {
        if (realHttp)
            f.services.http = &http;
        f.startup().setServerBases({primary, fallback});
        // Replaces the real quit so closing the window leaves the test process running.
        w().setQuit([this] { ++quits; });
    }
    fmain &w() { return *f.window; }
    // Shows the window and waits until start-up has released it.
    bool start()
    {
        // The spy is made before show() so a startupFinished emitted during showing is not missed.
        QSignalSpy finished(f.window.get(), &fmain::startupFinished);
        w().show();
        // Start-up may wait out a silent primary before trying the fallback, and that whole wait
        // has to fit inside this 20 s cap.
        return finished.wait(20000);
    }
    // State when no server text was applied. Both custom buttons and both links keep their
    // placeholder captions with empty tags, so clicking them opens nothing, and there is no exit
    // page.
    void checkDesignState()
    {
        QCOMPARE(w().windowTitle(), kDesignTitle);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(f.button(QStringLiteral("Czdy"), i)->text(), QStringLiteral("自定义按钮"));
            QCOMPARE(f.button(QStringLiteral("Czdy"), i)->tag(), QString());
            QCOMPARE(f.label(QStringLiteral("Lad"), i)->caption(), QStringLiteral("自定义链接1"));
            QCOMPARE(f.label(QStringLiteral("Lad"), i)->tag(), QString());
        }
        QCOMPARE(f.startup().exit_url(), QString());
    }
    // Released: overlay gone, every part takes input, ping scheduled.
    void checkReleased()
    {
        // Overlay 0 covers the window during start-up; once it is hidden, the parts below can take
        // clicks again.
        QVERIFY(!f.picture(QStringLiteral("Piclogin"), 0)->isVisible());
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.page(i)->isEnabled());
        QVERIFY(f.button(QStringLiteral("Cding"), 1)->isEnabled());
        QVERIFY(f.button(QStringLiteral("Czdy"), 0)->isEnabled());
        QVERIFY(f.label(QStringLiteral("Lad"), 0)->isEnabled());
        // The usage ping is scheduled on this timer one second after release; the good-answer test
        // shows it stops once the ping has gone out.
        QVERIFY(f.timer(QStringLiteral("Timer_dj"))->isActive());
        QCOMPARE(f.timer(QStringLiteral("Timer_dj"))->interval(), 1000);
    }
};

// Keeps the server's record order while filtering by HTTP method, so index 0 is the first request
// of that kind.
QList<LoopbackServer::Seen> requests(const LoopbackServer &server, const QByteArray &method)
{
    QList<LoopbackServer::Seen> out;
    for (const LoopbackServer::Seen &s : server.seen())
        if (s.method == method)
            out.append(s);
    return out;
}

// A loopback base on a port nothing listens on, so a request is refused at once instead of waiting
// for a time-out; used for the refused cases.
QString closedBase()
{
    return QStringLiteral("http://127.0.0.1:%1/suiji/").arg(LoopbackServer::closedPort());
}

// Sends the move straight to the widget at its local point (5,5), past the window system, to start
// its hover handling.
void moveOver(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Text colour as drawn; link state is checked through the palette rather than through a property.
QColor textColour(QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tag pairs map to controls: [zdy1] and [zdy2] to custom buttons 0 and 1, [gg1] and [gg2] to
    // links 0 and 1, [tuichu] to the exit page, [bt] to the title and [news] to one message.
    void goodAnswerConfiguresTheWindowAndPingsOnce()
    {
        LoopbackServer server({{"/suiji/list.txt", Route{200, goodList()}}});
        QVERIFY(server.begin());
        StartingWindow s(server.url(QStringLiteral("/suiji/")), server.url(QStringLiteral("/ch/")));
        QVERIFY(s.start());
        fmain &w = s.w();

        QCOMPARE(w.windowTitle(), QStringLiteral("奇摩随机出号 测试版"));
        QCOMPARE(s.f.button(QStringLiteral("Czdy"), 0)->text(), QStringLiteral("使用帮助"));
        QCOMPARE(s.f.button(QStringLiteral("Czdy"), 0)->tag(), QStringLiteral("https://example.com/help.html"));
        QCOMPARE(s.f.button(QStringLiteral("Czdy"), 1)->text(), QStringLiteral("开奖查询"));
        QCOMPARE(s.f.button(QStringLiteral("Czdy"), 1)->tag(), QStringLiteral("http://example.com/kj.html"));
        QCOMPARE(s.f.label(QStringLiteral("Lad"), 0)->caption(), QStringLiteral("最新版本"));
        QCOMPARE(s.f.label(QStringLiteral("Lad"), 0)->tag(), QStringLiteral("https://example.com/dl.html"));
        QCOMPARE(s.f.label(QStringLiteral("Lad"), 1)->caption(), QStringLiteral("玩法说明"));
        QCOMPARE(s.f.label(QStringLiteral("Lad"), 1)->tag(), QStringLiteral("https://example.com/wf.html"));
        QCOMPARE(s.f.startup().exit_url(), QStringLiteral("https://example.com/bye.html"));
        // Exactly one message, coming from the single [news] pair.
        QCOMPARE(s.f.messages.shown.size(), 1);
        QCOMPARE(s.f.messages.shown[0].text, QStringLiteral("欢迎使用\r\n第二行"));
        QCOMPARE(s.f.messages.shown[0].title, QStringLiteral("温馨提示"));
        // "A+" marks that the primary served the text; the fallback tests expect "B+".
        QCOMPARE(s.f.label(QStringLiteral("Lweb"))->caption(), QStringLiteral("A+"));
        QCOMPARE(s.f.startup().server_base(), server.url(QStringLiteral("/suiji/")));
        s.checkReleased();
        // The help text came along with the start.
        QVERIFY(s.f.services.helpText.contains(QStringLiteral("[*PK10前二直选中奖查询*]")));

        // A new installation gets its identifier, saved for later runs.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8,14}:\\d{4}$")).match(s.f.startup().install_id()).hasMatch());
        // The new identifier is written under this store key so a later run reuses it, as the
        // installIdentifier test shows.
        QCOMPARE(s.store.values[QStringLiteral("Zandrel_suiji/Startup/key")], s.f.startup().install_id());

        // The ping only goes out after the one-second timer fires, so this polls for up to 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(requests(server, "POST").size(), 1, 5000);
        const LoopbackServer::Seen ping = requests(server, "POST")[0];
        // The identifier travels in the query string, while the form body carries an empty id
        // field.
        QCOMPARE(ping.target, "/suiji/login_dj.asp?id=" + s.f.startup().install_id().toUtf8());
        QCOMPARE(ping.body, QByteArray("id="));
        QCOMPARE(ping.contentType, QByteArray("application/x-www-form-urlencoded"));
        // Once sent, the ping timer is not restarted, so there is one ping per run.
        QVERIFY(!s.f.timer(QStringLiteral("Timer_dj"))->isActive());
        // One GET for the list and one POST for the ping; any retry would break these counts.
        QCOMPARE(requests(server, "GET").size(), 1);
        QCOMPARE(requests(server, "POST").size(), 1);
    }

    // The primary answers badly or not at all: the fallback's text is used
    // and the ping follows it.
    void fallbackServesWhenThePrimaryFails_data()
    {
        // Zero means no primary route is registered and the primary base points at the closed port
        // instead.
        QTest::addColumn<int>("primary"); // 0 refused, else the route's status
        QTest::addColumn<QByteArray>("primaryBody");
        // A 404 that still carries a valid text is rejected, so the status counts and not just the
        // body.
        QTest::addRow("404 with a body") << 404 << goodList();
        // A 200 whose text lacks the [ok] marker is treated as no answer.
        QTest::addRow("200 without [ok]") << 200 << QByteArray("[bt]not this[bt]");
        QTest::addRow("connection refused") << 0 << QByteArray();
    }
    void fallbackServesWhenThePrimaryFails()
    {
        QFETCH(int, primary);
        QFETCH(QByteArray, primaryBody);
        // The fallback route always serves the good text; only the primary varies between rows.
        std::map<QByteArray, Route> routes{{"/ch/list.txt", Route{200, goodList()}}};
        if (primary != 0)
            routes["/suiji/list.txt"] = Route{primary, primaryBody};
        LoopbackServer server(routes);
        QVERIFY(server.begin());
        const QString primaryBase = primary != 0 ? server.url(QStringLiteral("/suiji/")) : closedBase();
        StartingWindow s(primaryBase, server.url(QStringLiteral("/ch/")));
        QVERIFY(s.start());

        QCOMPARE(s.w().windowTitle(), QStringLiteral("奇摩随机出号 测试版"));
        // "B+" shows the fallback was the one that answered.
        QCOMPARE(s.f.label(QStringLiteral("Lweb"))->caption(), QStringLiteral("B+"));
        QCOMPARE(s.f.startup().server_base(), server.url(QStringLiteral("/ch/")));
        s.checkReleased();
        QTRY_COMPARE_WITH_TIMEOUT(requests(server, "POST").size(), 1, 5000);
        // The ping follows the base that served the text, here the fallback.
        QVERIFY(requests(server, "POST")[0].target.startsWith("/ch/login_dj.asp?id="));
    }

    // A primary that accepts and never answers: the overlay covers the window
    // and refuses clicks for the whole wait while the window keeps running its
    // events; after the time-out the fallback applies.
    void silentPrimaryKeepsTheOverlayUpThenFallsBack()
    {
        // A silent route accepts the connection and never replies, so the client has to give up on
        // a time-out.
        Route silent;
        silent.silent = true;
        LoopbackServer server({{"/suiji/list.txt", silent}, {"/ch/list.txt", Route{200, goodList()}}});
        QVERIFY(server.begin());
        StartingWindow s(server.url(QStringLiteral("/suiji/")), server.url(QStringLiteral("/ch/")));
        fmain &w = s.w();
        // With a count set, a click on start would recolour the result; that it stays placeholder
        // grey afterwards proves the click was blocked.
        column_controls(*s.f.page(0), 0).count->setText(QStringLiteral("10"));
        VbPicture *overlay = s.f.picture(QStringLiteral("Piclogin_0"));
        VbLabel *progress = s.f.label(QStringLiteral("Lweb"));
        VbButton *selector = s.f.button(QStringLiteral("Cding_1"));

        QStringList captions;
        bool covered = true;
        bool clicked = false;
        // The sampler only fires if the window keeps processing events while start-up waits, so
        // its samples also prove the wait does not freeze the event loop.
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, &w, [&] {
            // Start-up begins when the load timer fires. The overlay is hidden only once start-up
            // has released the window, so samples outside that span are skipped.
            if (!overlay->isVisible() || s.f.timer(QStringLiteral("Timer_load"))->isActive())
                return; // not yet started, or already released
            // Only changes of the progress caption are recorded, so the list reads as the sequence
            // of states, for example A+ then B+.
            if (captions.isEmpty() || captions.last() != progress->caption())
                captions.append(progress->caption());
            // The widget under the overlay's centre must be the overlay or one of its children,
            // which shows the overlay lies on top.
            QWidget *hit = w.childAt(overlay->geometry().center());
            // Accumulated with &&, so a single sample in which anything was uncovered or enabled
            // makes the final check fail.
            covered = covered && (hit == overlay || overlay->isAncestorOf(hit)) && !s.f.page(0)->isEnabled() &&
                      !selector->isEnabled() && !s.f.button(QStringLiteral("Czdy_0"))->isEnabled() &&
                      !s.f.label(QStringLiteral("Lad_0"))->isEnabled();
            // Clicks only once, on the first sample taken during the wait.
            if (!clicked) {
                clicked = true;
                QTest::mouseClick(selector, Qt::LeftButton);
                QTest::mouseClick(column_controls(*s.f.page(0), 0).start, Qt::LeftButton);
            }
        });
        sampler.start(50);
        QVERIFY(s.start());
        sampler.stop();

        // "A+" for the whole wait on the primary, then "B+" while the fallback
        // answers (a busy machine may sample that short wait too).
        QVERIFY2(captions == QStringList{QStringLiteral("A+")} ||
                     captions == (QStringList{QStringLiteral("A+"), QStringLiteral("B+")}),
                 qPrintable(captions.join(QLatin1Char(','))));
        QCOMPARE(s.f.label(QStringLiteral("Lweb"))->caption(), QStringLiteral("B+"));
        QVERIFY(covered);
        QVERIFY(clicked);
        // Neither click reached its button.
        QCOMPARE(w.current_lottery(), 0);
        // The result colour is unchanged, so the start click on page 0 had no effect.
        QCOMPARE(column_controls(*s.f.page(0), 0).result->foreColor(), colors::placeholderGrey);
        QCOMPARE(w.windowTitle(), QStringLiteral("奇摩随机出号 测试版"));
        QCOMPARE(s.f.startup().server_base(), server.url(QStringLiteral("/ch/")));
        s.checkReleased();
    }

    // Neither server gives a usable answer: design captions, no message, and
    // the window is released all the same.
    void bothServersFail_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("both refuse") << "refused";
        QTest::addRow("both 404") << "404";
        QTest::addRow("both without [ok]") << "no ok";
        QTest::addRow("both never answer") << "silent";
    }
    void bothServersFail()
    {
        QFETCH(QString, kind);
        // The default route is a 200 without [ok]. It serves the "no ok" row, and with silent set
        // it also serves the "silent" row; the refused row never reaches it because both bases are
        // closed.
        Route route{200, "[bt]title[bt][news]hello[news]"};
        if (kind == u"404")
            route = Route{404, "[ok][bt]title[bt]"};
        route.silent = kind == u"silent";
        LoopbackServer server({{"/suiji/list.txt", route}, {"/ch/list.txt", route}});
        QVERIFY(server.begin());
        const bool refused = kind == u"refused";
        // When both are refused, both bases point at the closed port.
        const QString fallback = refused ? closedBase() : server.url(QStringLiteral("/ch/"));
        StartingWindow s(refused ? closedBase() : server.url(QStringLiteral("/suiji/")), fallback);
        QVERIFY(s.start());

        s.checkDesignState();
        QVERIFY(s.f.messages.shown.isEmpty());
        // The fallback was tried, so the caption ends as "B+" even though it failed too.
        QCOMPARE(s.f.label(QStringLiteral("Lweb"))->caption(), QStringLiteral("B+"));
        // The server base ends as the fallback even after it failed, which is why the ping below
        // goes there.
        QCOMPARE(s.f.startup().server_base(), fallback);
        s.checkReleased();

        // The server-configured controls open nothing; the pages work.
        s.f.click(QStringLiteral("Czdy_0"));
        QTest::mouseClick(s.f.label(QStringLiteral("Lad"), 1), Qt::LeftButton);
        // Empty tags open nothing and show no message, unlike non-empty addresses with a wrong
        // scheme, which do show one.
        QVERIFY(s.f.urls.opened.isEmpty());
        QVERIFY(s.f.messages.shown.isEmpty());
        column_controls(*s.f.page(0), 0).count->setText(QStringLiteral("10"));
        column_controls(*s.f.page(0), 0).start->click();
        // The second count follows from the count of 10, which shows the page reacted to the start
        // click.
        QCOMPARE(column_controls(*s.f.page(0), 0).secondCount->text(), QStringLiteral("5"));

        // Only a reachable server can record the ping, so the refused row skips this check; 8 s
        // leaves room for the slower silent rows.
        if (!refused) {
            QTRY_COMPARE_WITH_TIMEOUT(requests(server, "POST").size(), 1, 8000);
            QVERIFY(requests(server, "POST")[0].target.startsWith("/ch/login_dj.asp?id="));
        }
    }

    void serverTextEdges_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button0");
        QTest::addColumn<QString>("button0Tag");
        QTest::addColumn<QStringList>("news");
        QTest::addColumn<QString>("exitUrl");
        const QString button = QStringLiteral("自定义按钮");
        // [bt] occurs only once, so the title runs from it to the end of the text, tags included.
        // The [zdy1] pair is still parsed, and the lone [news] likewise runs to the end and
        // becomes one message.
        QTest::addRow("a tag that occurs once runs to the end")
            << gbk::encode(u"[ok][bt]标题[zdy1]按钮[*]http://a.example/[zdy1][news]你好")
            << QStringLiteral("标题[zdy1]按钮[*]http://a.example/[zdy1][news]你好") << QStringLiteral("按钮")
            << QStringLiteral("http://a.example/") << QStringList{QStringLiteral("你好")} << QString();
        // Empty pairs give no message and no exit page, while the title still comes from its pair.
        QTest::addRow("empty news and exit page")
            << QByteArray("[ok][bt]T[bt][tuichu][tuichu][news][news]") << QStringLiteral("T") << button << QString()
            << QStringList() << QString();
        // A bare [ok] is accepted yet changes nothing, so the design captions stay.
        QTest::addRow("only the marker") << QByteArray("[ok]") << kDesignTitle << button << QString() << QStringList()
                                         << QString();
        // Without [*] the whole pair content becomes the caption and the tag stays empty; the exit
        // page is still read.
        QTest::addRow("button without a link mark")
            << QByteArray("[ok][zdy1]caption only[zdy1][tuichu]http://bye.example/[tuichu]") << kDesignTitle
            << QStringLiteral("caption only") << QString() << QStringList() << QStringLiteral("http://bye.example/");
    }
    void serverTextEdges()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, button0);
        QFETCH(QString, button0Tag);
        QFETCH(QStringList, news);
        QFETCH(QString, exitUrl);
        LoopbackServer server({{"/suiji/list.txt", Route{200, body}}});
        QVERIFY(server.begin());
        // The fallback is closed, so these results can only come from the primary text.
        StartingWindow s(server.url(QStringLiteral("/suiji/")), closedBase());
        QVERIFY(s.start());

        QCOMPARE(s.w().windowTitle(), title);
        QCOMPARE(s.f.button(QStringLiteral("Czdy"), 0)->text(), button0);
        QCOMPARE(s.f.button(QStringLiteral("Czdy"), 0)->tag(), button0Tag);
        QStringList shown;
        for (const RecordingMessages::Box &box : s.f.messages.shown)
            shown.append(box.text);
        QCOMPARE(shown, news);
        QCOMPARE(s.f.startup().exit_url(), exitUrl);
        s.checkReleased();

        // Closing opens the exit page if there is one and asks to quit once.
        s.w().close();
        QCOMPARE(s.quits, 1);
        QCOMPARE(s.f.urls.opened, exitUrl.isEmpty() ? QStringList() : QStringList{exitUrl});
        // Closing adds no message of its own.
        QCOMPARE(s.f.messages.shown.size(), news.size());
    }

    // Addresses from the server are outside input: only http and https reach
    // the opener; everything else gets the message and opens nothing.
    void unsafeServerUrlsAreNotOpened()
    {
        // These hosts are never resolved because the scripted client answers by address.
        const QString primary = QStringLiteral("http://primary.test/suiji/");
        StartingWindow s(primary, QStringLiteral("http://fallback.test/ch/"), false);
        s.fakeHttp.answers[primary + QStringLiteral("list.txt")] =
            FakeHttpClient::answer(200, "[ok][zdy1]a[*]file:///etc/passwd[zdy1][zdy2]b[*]/usr/bin/xterm[zdy2]"
                                        "[gg1]c[*]javascript:alert(1)[gg1][gg2]d[*]smb://host/share[gg2]"
                                        "[tuichu]C:\\Windows\\system32\\cmd.exe[tuichu]");
        QVERIFY(s.start());
        // The tag keeps the address as received; the scheme is checked only when opening it.
        QCOMPARE(s.f.button(QStringLiteral("Czdy"), 0)->tag(), QStringLiteral("file:///etc/passwd"));

        s.f.click(QStringLiteral("Czdy_0"));
        s.f.click(QStringLiteral("Czdy_1"));
        QTest::mouseClick(s.f.label(QStringLiteral("Lad"), 0), Qt::LeftButton);
        QTest::mouseClick(s.f.label(QStringLiteral("Lad"), 1), Qt::LeftButton);
        s.w().close();

        QVERIFY(s.f.urls.opened.isEmpty());
        // Five messages: two buttons, two links, and the exit page opened on close, each refused.
        QCOMPARE(s.f.messages.shown.size(), 5);
        for (const RecordingMessages::Box &box : s.f.messages.shown) {
            QCOMPARE(box.text, kOpenFailed);
            QCOMPARE(box.title, QStringLiteral("提示"));
        }
        // A refused exit page still lets the program quit.
        QCOMPARE(s.quits, 1);
    }

    void customButtonsAndLinksOpenTheirPages()
    {
        const QString primary = QStringLiteral("http://primary.test/suiji/");
        StartingWindow s(primary, QStringLiteral("http://fallback.test/ch/"), false);
        s.fakeHttp.answers[primary + QStringLiteral("list.txt")] = FakeHttpClient::answer(200, goodList());
        QVERIFY(s.start());
        fmain &w = s.w();
        // Clears the [news] message so the count below sees only open failures.
        s.f.messages.shown.clear();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        s.f.button(QStringLiteral("Czdy"), 1)->setFocus();
        s.f.click(QStringLiteral("Czdy_1"));
        // Clicking a custom button leaves keyboard focus on it.
        QCOMPARE(QApplication::focusWidget(), s.f.button(QStringLiteral("Czdy"), 1));
        QTest::mouseClick(s.f.label(QStringLiteral("Lad"), 0), Qt::LeftButton);
        // A press that ends outside the link is no click.
        QTest::mousePress(s.f.label(QStringLiteral("Lad"), 1), Qt::LeftButton);
        // Released 5 px above and left of the label, outside it, so link 1 must not open.
        QTest::mouseRelease(s.f.label(QStringLiteral("Lad"), 1), Qt::LeftButton, {}, QPoint(-5, -5));
        // Button 1 opened the [zdy2] link and link 0 opened the [gg1] link, in click order; link 1
        // is absent.
        QCOMPARE(s.f.urls.opened, (QStringList{QStringLiteral("http://example.com/kj.html"),
                                               QStringLiteral("https://example.com/dl.html")}));
        // The opener now declines, and that failure must bring up the same message as a refused
        // scheme.
        s.f.urls.accept = false;
        s.f.click(QStringLiteral("Czdy_0"));
        QCOMPARE(s.f.messages.shown.size(), 1);
        QCOMPARE(s.f.messages.shown[0].text, kOpenFailed);
    }

    void linkHover()
    {
        // The hover test needs no server, so the plain fixture is enough.
        WindowFixture f;
        VbLabel *link = f.label(QStringLiteral("Lad"), 0);
        QCOMPARE(textColour(link), colors::toQColor(colors::linkBlue));
        moveOver(link);
        QCOMPARE(textColour(link), colors::toQColor(colors::red));
        QVERIFY(link->font().underline());
        // Each link has its own 200 ms restore timer, restarted on hover.
        QVERIFY(f.timer(QStringLiteral("Timerad_ys"), 0)->isActive());
        QCOMPARE(f.timer(QStringLiteral("Timerad_ys"), 0)->interval(), 200);
        // The other link is untouched.
        QCOMPARE(textColour(f.label(QStringLiteral("Lad"), 1)), colors::toQColor(colors::linkBlue));
        QVERIFY(!f.timer(QStringLiteral("Timerad_ys"), 1)->isActive());

        // Back to normal once the pointer has kept still for 200 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!f.timer(QStringLiteral("Timerad_ys"), 0)->isActive(), 2000);
        // When the restore timer ends, both the colour and the underline are undone.
        QCOMPARE(textColour(link), colors::toQColor(colors::linkBlue));
        QVERIFY(!link->font().underline());
    }

    void closing_data()
    {
        QTest::addColumn<QByteArray>("list"); // empty: no server answers
        QTest::addColumn<QStringList>("opened");
        QTest::addRow("exit page known") << QByteArray("[ok][tuichu]https://bye.example/x?y=1[tuichu]")
                                         << QStringList{QStringLiteral("https://bye.example/x?y=1")};
        QTest::addRow("exit page on its own line, with a space")
            << QByteArray("[ok]\r\n[tuichu]\r\nhttp://host/a b.html\r\n[tuichu]\r\n")
            << QStringList{QStringLiteral("http://host/a%20b.html")};
        // A tag that holds only line breaks counts as empty, so nothing opens.
        QTest::addRow("empty exit tag on lines of its own")
            << QByteArray("[ok]\r\n[tuichu]\r\n[tuichu]\r\n") << QStringList();
        QTest::addRow("no exit page") << QByteArray("[ok][bt]t[bt]") << QStringList();
        QTest::addRow("no server text") << QByteArray() << QStringList();
    }
    void closing()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, opened);
        const QString primary = QStringLiteral("http://primary.test/suiji/");
        StartingWindow s(primary, QStringLiteral("http://fallback.test/ch/"), false);
        if (!list.isEmpty())
            s.fakeHttp.answers[primary + QStringLiteral("list.txt")] = FakeHttpClient::answer(200, list);
        QVERIFY(s.start());
        s.w().close();
        QCOMPARE(s.quits, 1);
        QCOMPARE(s.f.urls.opened, opened);
        QVERIFY(s.f.messages.shown.isEmpty());
        // The window is hidden and the program ends at the close itself.
        QVERIFY(!s.w().isVisible());
        // Nothing of the program runs after: the pending ping is called off.
        QVERIFY(!s.f.timer(QStringLiteral("Timer_dj"))->isActive());
    }

    // Closed while the primary keeps it waiting, from inside the program or
    // by the window manager (a window-system event, user input to Qt): the
    // program ends there; the fallback is not asked, so its notice and exit
    // page never come, and nothing is scheduled.
    void closingDuringStartup_data()
    {
        // The same close arrives either as a direct call or as a queued window-system event.
        QTest::addColumn<bool>("fromWindowManager");
        QTest::addRow("closed by the program") << false;
        QTest::addRow("closed by the window manager") << true;
    }
    void closingDuringStartup()
    {
        QFETCH(bool, fromWindowManager);
        Route silent;
        silent.silent = true;
        LoopbackServer server({{"/suiji/list.txt", silent}, {"/ch/list.txt", Route{200, goodList()}}});
        QVERIFY(server.begin());
        StartingWindow s(server.url(QStringLiteral("/suiji/")), server.url(QStringLiteral("/ch/")));
        fmain &w = s.w();
        // Stopping the load timer keeps start-up from starting on its own, so the call below runs
        // it while the close is already pending.
        s.f.timer(QStringLiteral("Timer_load"))->stop();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy finished(&w, &fmain::startupFinished);
        // Fires 200 ms into the wait on the silent primary, so the close lands inside start-up's
        // own event processing.
        QTimer::singleShot(200, &w, [&] {
            if (fromWindowManager)
                QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    w.windowHandle());
            else
                w.close();
        });
        // Returns after the close; start-up must then stop without releasing the window or trying
        // the fallback.
        s.f.startup().startup_run();

        QCOMPARE(s.quits, 1);
        // startupFinished is never emitted for a start-up that was closed.
        QCOMPARE(finished.size(), 0);
        QCOMPARE(w.windowTitle(), kDesignTitle);
        QVERIFY(s.f.messages.shown.isEmpty());
        QVERIFY(s.f.urls.opened.isEmpty());
        QVERIFY(!s.f.timer(QStringLiteral("Timer_dj"))->isActive());
        // A single GET: the primary was asked and the fallback never was.
        QCOMPARE(requests(server, "GET").size(), 1);
        QVERIFY(!w.isVisible());
    }

    // The usage ping waits on a silent server: a click made meanwhile acts
    // while the ping is still waiting, not seconds later when it gives up.
    void clickDuringThePingActsAtOnce()
    {
        Route silent;
        silent.silent = true;
        // A list holding only [ok] releases the window quickly, and the silent ping route then
        // keeps the ping waiting.
        LoopbackServer server({{"/suiji/list.txt", Route{200, "[ok]"}}, {"/suiji/login_dj.asp", silent}});
        QVERIFY(server.begin());
        StartingWindow s(server.url(QStringLiteral("/suiji/")), closedBase());
        QVERIFY(s.start());
        fmain &w = s.w();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The test itself runs no event loop: a loop level above zero at the
        // click is the ping's wait.
        VbButton *selector = s.f.button(QStringLiteral("Cding_1"));
        // Stays -1 if the click never reaches the button.
        int loopLevelAtClick = -1;
        QObject::connect(selector, &QPushButton::clicked, &w,
                         [&] { loopLevelAtClick = QThread::currentThread()->loopLevel(); });
        bool clicked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &w, [&] {
            // Waits until the server has seen the POST, so the ping is known to be in flight
            // before clicking.
            if (clicked || requests(server, "POST").isEmpty())
                return;
            clicked = true;
            // Window coordinates of the selector's centre, which the window-system call needs
            // along with the global position.
            const QPointF at = selector->mapTo(&w, QPointF(selector->rect().center()));
            const QPointF global = w.mapToGlobal(at);
            // Queued press and release go through the window system like real input, so they are
            // handled only while some event loop runs.
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                w.windowHandle(), at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                w.windowHandle(), at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        });
        poll.start(20);
        // Selector 1 sets the current lottery to 1 once the click is delivered.
        QTRY_COMPARE_WITH_TIMEOUT(w.current_lottery(), 1, 10000);
        poll.stop();
        QVERIFY(clicked);
        // Loop level 1 means the click was handled inside the ping's one nested wait, not after
        // the ping gave up.
        QCOMPARE(loopLevelAtClick, 1);
    }

    // The identifier in the per-user store: reused on later runs; an
    // unreadable store sends the ping with an empty id and shows nothing.
    void installIdentifier_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("pingId"); // empty with a stored value: a fresh one
        // A stored identifier is reused as it is and sent in the ping.
        QTest::addRow("later run") << "2020224130506:4821" << false << "2020224130506:4821";
        // Reading fails, so the identifier is empty and the ping address ends in a bare "id=".
        QTest::addRow("unreadable store") << QString() << true << QString();
    }
    void installIdentifier()
    {
        QFETCH(QString, stored);
        QFETCH(bool, unreadable);
        QFETCH(QString, pingId);
        const QString primary = QStringLiteral("http://primary.test/suiji/");
        StartingWindow s(primary, QStringLiteral("http://fallback.test/ch/"), false);
        s.fakeHttp.answers[primary + QStringLiteral("list.txt")] = FakeHttpClient::answer(200, "[ok]");
        if (!stored.isEmpty())
            s.store.values[QStringLiteral("Zandrel_suiji/Startup/key")] = stored;
        s.store.failReads = unreadable;
        QVERIFY(s.start());
        QCOMPARE(s.f.startup().install_id(), pingId);
        // No write happens in either row: a reused identifier needs none, and an unreadable store
        // gets none.
        QCOMPARE(s.store.writes, 0);
        // Request 0 is the list GET and request 1 is the ping, which follows a second later.
        QTRY_COMPARE_WITH_TIMEOUT(s.fakeHttp.sent.size(), 2, 5000);
        const HttpRequest &ping = s.fakeHttp.sent[1];
        QCOMPARE(ping.method, QStringLiteral("POST"));
        QCOMPARE(ping.url, primary + QStringLiteral("login_dj.asp?id=") + pingId);
        QVERIFY(s.f.messages.shown.isEmpty());
    }
};

// Creates the QApplication the widgets need and runs each private slot, once per data row where a
// _data slot exists.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
