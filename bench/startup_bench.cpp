// Start-up of the real program, measured from outside: each run starts the
// `qimora` executable offscreen with its hidden --startup-markers option,
// which prints "qimora: shown" once the window is shown and "qimora: usable"
// once start-up has released it (then the program ends). Times run from
// QProcess::start to the arrival of each line, so they include loading the
// program and its libraries.
//
// Server scenarios, all on the loopback address:
//   refused       both base URLs point at ports where nothing listens
//   never answer  both servers accept and never answer (bounded by the two
//                 3000 ms request time-outs)
//   answers       the primary answers list.txt at once (no notice, so no
//                 message box waits for a click)
//
// Each run of the program takes turns with a run of the contender
// minimal_window, a bare Qt Widgets window, and one of captioned_window, the
// same window in the program's font with one caption and the program's
// libraries (the least any window of this program pays); all are timed to
// their first paint.
//
// Usage: startup_bench [runs per scenario, default 5]
#include "bench_util.h"
#include "loopback_server.h"
#include "test_screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Times {
    double shownMs = 0;
    double paintedMs = 0;
    double usableMs = 0;
};

// Process start to the first paint of a contender window; < 0 when it never
// painted.
double contenderPaintedMs(const QString &exe)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(offscreen_platform()));
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(exe, {});
    while (clock.elapsed() < 30000) {
        if (!process.canReadLine() && !process.waitForReadyRead(30000 - int(clock.elapsed())))
            break;
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == "qimora: painted") {
                const double at = double(clock.nsecsElapsed()) / 1e6;
                process.waitForFinished(5000);
                return at;
            }
        }
    }
    process.kill();
    process.waitForFinished(5000);
    return -1;
}

std::optional<Times> runOnce(const QString &primary, const QString &fallback, const QString &configHome)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(offscreen_platform()));
    // The install identifier goes to a throw-away store, not the user's.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.remove(QStringLiteral("QIMORA_SERVER_PRIMARY"));
    env.remove(QStringLiteral("QIMORA_SERVER_FALLBACK"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(QIMORA_EXE), {QStringLiteral("--startup-markers"), QStringLiteral("--server-primary"),
                                               primary, QStringLiteral("--server-fallback"), fallback});
    Times times;
    bool shown = false;
    while (clock.elapsed() < 30000) {
        if (!process.canReadLine() && !process.waitForReadyRead(30000 - int(clock.elapsed())))
            break;
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            const double at = double(clock.nsecsElapsed()) / 1e6;
            if (line == "qimora: shown") {
                times.shownMs = at;
                shown = true;
            } else if (line == "qimora: painted") {
                times.paintedMs = at;
            } else if (line == "qimora: usable" && shown) {
                times.usableMs = at;
                process.waitForFinished(5000);
                return times;
            }
        }
    }
    process.kill();
    process.waitForFinished(5000);
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    LoopbackServer::Route silent;
    silent.silent = true;
    LoopbackServer::Route good{200, "[ok][bt]bench[bt][zdy1]a[*]https://example.com/a[zdy1]"
                                    "[gg1]b[*]https://example.com/b[gg1][tuichu][tuichu][news][news]"};
    LoopbackServer server({{"/quiet/list.txt", silent}, {"/quiet/ch/list.txt", silent}, {"/ok/list.txt", good}});
    if (!server.begin()) {
        std::fprintf(stderr, "cannot listen on the loopback address\n");
        return 1;
    }
    const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackServer::closedPort());

    struct Scenario {
        const char *name;
        QString primary;
        QString fallback;
    };
    const Scenario scenarios[] = {
        {"both servers refuse", refused, refused},
        {"both servers never answer", server.url(QStringLiteral("/quiet/")), server.url(QStringLiteral("/quiet/ch/"))},
        {"local server answers at once", server.url(QStringLiteral("/ok/")), refused},
    };

    QTemporaryDir configHome;
    std::printf("qimora start-up, %d runs per scenario, medians (ms from process start)\n", runs);
    std::vector<double> allShown, allPainted, minimal, captioned;
    for (const Scenario &scenario : scenarios) {
        std::vector<double> shown;
        std::vector<double> usable;
        for (int i = 0; i < runs; ++i) {
            const std::optional<Times> t = runOnce(scenario.primary, scenario.fallback, configHome.path());
            if (!t) {
                std::fprintf(stderr, "%s: run %d gave no markers\n", scenario.name, i + 1);
                return 1;
            }
            shown.push_back(t->shownMs);
            usable.push_back(t->usableMs);
            allShown.push_back(t->shownMs);
            allPainted.push_back(t->paintedMs);
            // The contenders take turns with the program, under the same load.
            const double m = contenderPaintedMs(QStringLiteral(MINIMAL_WINDOW_EXE));
            const double c = contenderPaintedMs(QStringLiteral(CAPTIONED_WINDOW_EXE));
            if (m < 0 || c < 0) {
                std::fprintf(stderr, "a contender window never painted\n");
                return 1;
            }
            minimal.push_back(m);
            captioned.push_back(c);
        }
        std::printf("  %-30s window shown %8.1f   window usable %8.1f\n", scenario.name, bench::median(shown),
                    bench::median(usable));
    }
    std::printf("  process start to window shown, all runs: %.1f ms\n", bench::median(allShown));
    std::printf("  process start to first paint, all runs:  %.1f ms   vs a bare Qt Widgets window %.1f ms   "
                "ratio %.2f (goal <= 1.5)\n",
                bench::median(allPainted), bench::median(minimal), bench::median(allPainted) / bench::median(minimal));
    std::printf("  the bare window in the program's font, one caption, the program's libraries: %.1f ms   "
                "ratio %.2f to the bare window\n",
                bench::median(captioned), bench::median(captioned) / bench::median(minimal));

#ifndef Q_OS_WIN
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("  peak resident memory of the program: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
#endif
    return 0;
}
