/*
 * Tests probe_clipboard_owner and QtClipboard against programs that hold the X11 CLIPBOARD
 * selection, on a private Xvfb server. main starts that server and points Qt's xcb platform at it
 * before the QGuiApplication exists. Each test row builds a Holder on its own xcb connection,
 * which takes the selection according to Holding. It then either answers requests on a thread,
 * refuses them, or never reads its connection. The probe's SelectionOwner and the clipboard's
 * Result are compared with what the holder did. For a stopped holder, its unread queue shows how
 * many requests reached it.
 */
#include "platform_qt/x11_selection.h"

#include "platform_qt/qt_services.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <thread>
#include <xcb/xcb.h>

// Registered so SelectionOwner can be a column in QTest data tables.
Q_DECLARE_METATYPE(SelectionOwner)

namespace {

// Deleter that lets Connection close an xcb connection when it goes out of scope.
struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Interns the atom, creating it if needed because only_if_exists is 0. Returns NONE when there is
// no reply, and frees the reply that xcb allocated.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A private X server for the test, on the first free display number.
class XServer {
public:
    // Returns false if Xvfb is missing, if it fails to start, or if no display number from 71 to
    // 98 yields a server that accepts a connection.
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        // A lock file or a socket for a number means that display is taken, so it is skipped.
        for (int n = 71; n < 99; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            name_ = QByteArray(":") + QByteArray::number(n);
            // Without -noreset the server starts over, refusing connections
            // for a moment, each time its last client leaves.
            process_.start(xvfb, {QString::fromLatin1(name_), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                  QStringLiteral("-noreset")});
            if (!process_.waitForStarted())
                return false;
            // Up to 100 connection attempts, 50 ms apart. The loop stops early if the server
            // process exits.
            for (int tries = 0; tries < 100 && process_.state() == QProcess::Running; ++tries) {
                Connection probe(xcb_connect(name_.constData(), nullptr));
                if (!xcb_connection_has_error(probe.get()))
                    return true;
                QTest::qWait(50);
            }
            // This number failed, so its process is stopped before the next number is tried.
            process_.kill();
            process_.waitForFinished();
        }
        return false;
    }
    // Asks the server to exit, and kills it if it has not ended within 3000 ms.
    ~XServer()
    {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
    }
    const char *name() const { return name_.constData(); }

private:
    QProcess process_;
    QByteArray name_;
};

// Nobody creates no window. Answers and Refuses serve requests on a thread. Stopped takes the
// selection but never reads its connection.
enum class Holding { Nobody, Answers, Refuses, Stopped };

// The text an answering holder hands out. The paste test expects exactly this text.
constexpr const char *kHeldText = "01 02 03\n04 05 06";

// A program holding the clipboard on its own connection. Unless told to
// answer, it reads nothing, as a program stopped in a debugger does.
class Holder {
public:
    // The connection is opened in every case. Nobody returns straight after it, so that holder
    // owns nothing.
    Holder(const char *display, Holding how) : c_(xcb_connect(display, nullptr))
    {
        if (how == Holding::Nobody || xcb_connection_has_error(c_.get()))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_.get())).data;
        window_ = xcb_generate_id(c_.get());
        // A 1x1 input-only window on the first screen's root. It is never mapped and exists only
        // to own the selection.
        xcb_create_window(c_.get(), XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        const xcb_atom_t clipboard = atom(c_.get(), "CLIPBOARD");
        // The owner is read back afterwards, so holds() reports whether the server really gave the
        // selection to this window.
        xcb_set_selection_owner(c_.get(), window_, clipboard, XCB_CURRENT_TIME);
        auto *owner = xcb_get_selection_owner_reply(c_.get(), xcb_get_selection_owner(c_.get(), clipboard), nullptr);
        holds_ = owner && owner->owner == window_;
        std::free(owner);
        // The thread starts only after holds_ is set. From then on, only that thread reads the
        // connection's events.
        if (how == Holding::Answers || how == Holding::Refuses)
            answering_ = std::thread([this, how] { answer(how == Holding::Refuses); });
    }
    ~Holder()
    {
        // The thread checks stop_ after each poll of at most 50 ms, so the join waits about that
        // long. The connection is closed only after the join.
        stop_ = true;
        if (answering_.joinable())
            answering_.join();
    }
    bool holds() const { return holds_; }
    // For a holder that reads nothing: the properties the requests waiting
    // for it would be answered in, by name.
    QStringList waitingRequests()
    {
        QStringList properties;
        xcb_connection_t *c = c_.get();
        // Flushes pending requests before draining events that are already queued.
        xcb_flush(c);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            // The top bit only marks an event sent by another client, so it is masked off before
            // the type is compared.
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const xcb_atom_t property = reinterpret_cast<xcb_selection_request_event_t *>(event)->property;
                auto *name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, property), nullptr);
                // If the name cannot be read, an empty string is still added, so each waiting
                // request counts once.
                properties << (name ? QString::fromLatin1(xcb_get_atom_name_name(name),
                                                          xcb_get_atom_name_name_length(name))
                                    : QString());
                std::free(name);
            }
            std::free(event);
        }
        return properties;
    }

private:
    // Offers UTF-8 text and answers every request for it, or refuses all.
    void answer(bool refuse)
    {
        xcb_connection_t *c = c_.get();
        const xcb_atom_t targets = atom(c, "TARGETS");
        const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
        while (!stop_) {
            // The 50 ms poll timeout bounds how long a stop request goes unnoticed.
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, 50);
            while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                    auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
                    // A notify whose property stays NONE is a refusal. The requester still gets an
                    // answer for every request, refused or served.
                    xcb_selection_notify_event_t notify{};
                    notify.response_type = XCB_SELECTION_NOTIFY;
                    notify.time = request->time;
                    notify.requestor = request->requestor;
                    notify.selection = request->selection;
                    notify.target = request->target;
                    notify.property = XCB_ATOM_NONE;
                    // TARGETS is answered with a list of two 32-bit atoms: TARGETS itself and
                    // UTF8_STRING.
                    if (!refuse && request->target == targets) {
                        const xcb_atom_t offered[] = {targets, utf8};
                        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property,
                                            XCB_ATOM_ATOM, 32, 2, offered);
                        notify.property = request->property;
                    } else if (!refuse && request->target == utf8) {
                        // The text is written as 8-bit data of kHeldText's length, with no
                        // terminating zero.
                        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, utf8, 8,
                                            uint32_t(std::strlen(kHeldText)), kHeldText);
                        notify.property = request->property;
                    }
                    // The notify is sent for every target, even when refusing. That is why a
                    // refusing holder still counts as Answers.
                    xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                                   reinterpret_cast<const char *>(&notify));
                    xcb_flush(c);
                }
                std::free(event);
            }
        }
    }

    Connection c_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    bool holds_ = false;
    // Atomic because the destructor writes it while the answering thread reads it.
    std::atomic<bool> stop_{false};
    std::thread answering_;
};

} // namespace

Q_DECLARE_METATYPE(Holding)

// A paste asks the clipboard's holder first: one that does not answer must
// be told apart from an empty clipboard and from one that answers, even with
// a refusal, so that only a silent holder costs the wait. Runs on a private
// X server, with the program's clipboard on Qt's X11 platform.
class TestX11Selection : public QObject {
    Q_OBJECT
public:
    // A null display means no server could be started, and initTestCase then skips every test.
    explicit TestX11Selection(const char *display) : display_(display) {}

private Q_SLOTS:
    void initTestCase()
    {
        if (!display_)
            QSKIP("Xvfb is not installed or did not start");
    }

    void holderIsToldApart_data()
    {
        QTest::addColumn<Holding>("holding");
        QTest::addColumn<SelectionOwner>("expected");
        QTest::newRow("nobody holds it") << Holding::Nobody << SelectionOwner::None;
        QTest::newRow("holder answers") << Holding::Answers << SelectionOwner::Answers;
        // A refusal is still an answer, so it must not be confused with a silent holder.
        QTest::newRow("holder refuses") << Holding::Refuses << SelectionOwner::Answers;
        QTest::newRow("holder stopped") << Holding::Stopped << SelectionOwner::Silent;
    }
    void holderIsToldApart()
    {
        QFETCH(Holding, holding);
        QFETCH(SelectionOwner, expected);
        Holder holder(display_, holding);
        QCOMPARE(holder.holds(), holding != Holding::Nobody);
        QCOMPARE(probe_clipboard_owner(display_, 1500), expected);
    }

    // No server runs on this display, so the probe cannot tell and must report Unknown, not None.
    void noServerIsUnknown() { QCOMPARE(probe_clipboard_owner(":98765", 100), SelectionOwner::Unknown); }

    // What a paste reads through the program's clipboard service.
    void pasteReadsWhatTheHolderGives_data()
    {
        QTest::addColumn<Holding>("holding");
        QTest::addColumn<QString>("text");
        // Holds Failure::Kind as an int, or -1 when the read succeeds.
        QTest::addColumn<int>("failure"); // -1: none
        QTest::newRow("nobody holds it") << Holding::Nobody << QString() << -1;
        QTest::newRow("holder answers") << Holding::Answers << QString::fromLatin1(kHeldText) << -1;
        QTest::newRow("holder stopped") << Holding::Stopped << QString() << int(Failure::Kind::Timeout);
    }
    void pasteReadsWhatTheHolderGives()
    {
        QFETCH(Holding, holding);
        QFETCH(QString, text);
        QFETCH(int, failure);
        // Drops any selection this program owns and waits until Qt agrees. Only then can the
        // holder take the selection for this row.
        QGuiApplication::clipboard()->clear();
        QVERIFY(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }));
        Holder holder(display_, holding);
        QCOMPARE(holder.holds(), holding != Holding::Nobody);
        QtClipboard clipboard;
        const Result<QString> read = clipboard.text();
        // A success maps to -1, so one comparison covers both outcomes.
        QCOMPARE(read ? -1 : int(read.failure().kind), failure);
        if (read)
            QCOMPARE(read.value(), text);
        // A silent holder is asked once, by the short probe; Qt's own read,
        // which waits five seconds for each request, never reaches it.
        if (holding == Holding::Stopped)
            QCOMPARE(holder.waitingRequests(), QStringList{QStringLiteral("QIMORA_CLIPBOARD_PROBE")});
    }

    // After setText the program itself holds the selection, and reading it must return the same
    // text.
    void ownCopyIsReadBack()
    {
        QtClipboard clipboard;
        QVERIFY(clipboard.setText(QStringLiteral("01 02 03")));
        const Result<QString> read = clipboard.text();
        QVERIFY(read);
        QCOMPARE(read.value(), QStringLiteral("01 02 03"));
    }

private:
    const char *display_;
};

// The server starts first because QT_QPA_PLATFORM and DISPLAY have to be set before
// QGuiApplication is constructed.
int main(int argc, char **argv)
{
    XServer server;
    const bool started = server.start();
    if (started) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", server.name());
    }
    QGuiApplication app(argc, argv);
    // The server is declared before the application and the test, so it is destroyed after both.
    TestX11Selection test(started ? server.name() : nullptr);
    return QTest::qExec(&test, argc, argv);
}

#include "test_x11_selection.moc"
