// One large input into one list of the real window, as a player gives it:
// the time from the click to the message that refuses it (or to the list
// shown, if it is taken), in milliseconds, and what the list then holds.
// Run once a process, under /usr/bin/time, so that the peak memory is the
// process's own (tools/measure-inputs.sh does so for every list):
//
//   input_limits_bench paste|load <list> <file>
//
// <list>: setopsA … setopsE, checkHistory, checkList (the toolbox), or ssc,
// c11x5, pk10 (a page's big base; paste only). A paste puts the file's text
// (UTF-8) on the system clipboard first (the offscreen platform's, read
// through the program's own clipboard service), untimed; a load picks the
// file in 载入文件.
#include "page_fixture.h"
#include "test_screen.h"

#include "platform_qt/qt_services.h"
#include "toolbox/toolbox_window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", offscreen_platform());
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s paste|load <list> <file>\n", argv[0]);
        return 2;
    }
    const QString action = QString::fromLocal8Bit(argv[1]);
    const QString list = QString::fromLocal8Bit(argv[2]);
    const QString path = QString::fromLocal8Bit(argv[3]);
    const int page = list == u"ssc" ? 0 : list == u"c11x5" ? 1 : list == u"pk10" ? 2 : -1;

    PageFixture f(std::max(page, 0));
    QtClipboard clipboard;
    f.services.clipboard = &clipboard;
    QElapsedTimer clock;
    qint64 answered = -1;
    f.messages.onShow = [&](const auto &) {
        if (answered < 0)
            answered = clock.elapsed();
    };

    QString button;
    QString box;
    ToolboxWindow *tools = nullptr;
    if (page < 0) {
        f.click(QStringLiteral("Cgjx"));
        tools = f.find<ToolboxWindow>(QStringLiteral("toolbox"));
        const bool setops = list.startsWith(u"setops");
        const QString letter = setops ? list.right(1) : QString();
        box = setops ? QStringLiteral("setopsList") + letter : list;
        button = setops ? (action == u"paste" ? QStringLiteral("setopsPaste") : QStringLiteral("setopsLoad")) + letter
                        : list + (action == u"paste" ? QStringLiteral("Paste") : QStringLiteral("Load"));
        tools->setFilePicker([path](const QString &) { return path; });
    }
    if (action == u"paste") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        QGuiApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
    } else if (page >= 0) {
        std::fprintf(stderr, "the pages have no 载入文件\n");
        return 2;
    }

    clock.start();
    if (page >= 0)
        f.bigBase().paste->click();
    else
        f.click(button);
    QCoreApplication::processEvents();
    const qint64 done = clock.elapsed();
    const qsizetype held = page >= 0 ? f.bigBase().box->text().size() : f.box(box)->text().size();
    std::printf("%s %s: %s in %lld ms (done in %lld ms); the list holds %lld characters%s%s\n", argv[1], argv[2],
                answered >= 0 ? "refused" : "taken", static_cast<long long>(answered >= 0 ? answered : done),
                static_cast<long long>(done), static_cast<long long>(held), answered >= 0 ? ": " : "",
                answered >= 0 ? qPrintable(f.messages.shown.constFirst().text.left(60)) : "");
    return 0;
}
