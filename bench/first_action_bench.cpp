// The first large action of a fresh process against the tenth of the same
// process: the PK10 page's "开始出号" of 151,199 前六直选 bets and its
// "粘贴大底" of a 100,000-line big base, each click until the box it fills
// is repainted. Each run starts this program afresh as the real program
// starts (the start-up heap reserve, the Fusion style, the program's font,
// the pages built front first), lets it sit idle as a user would before the
// first click, then times ten clicks in a row. Also prints the resident
// memory of the idle window, before the first click.
//
//   build/bench/first_action_bench [runs, default 5]
#include "bench_util.h"
#include "bench_window.h"
#include "page_fixture.h"
#include "platform/startup_heap.h"
#include "test_screen.h"
#include "widgets/program_font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStyleFactory>

#include <cstdio>
#include <ctime>
#include <string_view>
#include <sys/resource.h>

namespace {

constexpr int kClicks = 10;

long long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Pages the kernel has backed for this process so far, one trap each.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void idle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// 100,000 different 前六直选 bets, one a line, as a big base is pasted.
QString bigBaseText()
{
    const BetShape shape = pk10_shape(6);
    QString text;
    for (int i = 0; i < 100000; ++i) {
        text += bet_text(shape, bet_numbers(shape, int((std::uint64_t(i) * 7919) % std::uint64_t(shape.total()))));
        text += QStringLiteral("\r\n");
    }
    return text;
}

// One fresh process: prints "idle <kB>" and "clicks <ms> ... <ms>".
int child(int argc, char *argv[], const QString &action)
{
    startup_heap_reserve();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    program_font::ensure_loaded();
    QApplication::setFont(program_font::window_font());
    BenchServices services;
    fmain window(services.services, nullptr, fmain::PageBuild::FrontFirst);
    window.show();
    const QTimer *startup = window.findChild<QTimer *>(QStringLiteral("Timer_load"));
    QElapsedTimer wait;
    wait.start();
    while ((!startup || startup->isActive()) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    window.findChild<VbButton *>(QStringLiteral("Cding_2"))->click();
    // A user looks at the page a while before the first click.
    idle(600);
    std::printf("idle %lld\n", residentKb());

    const auto &page = *window.findChild<LotteryPage *>(QStringLiteral("Pic_di_2"));
    const ColumnControls front6 = column_controls(page, int(page.layout().columns.size()) - 1);
    const BigBaseControls big = big_base_controls(page);
    const bool generation = action == QStringLiteral("generation");
    if (!generation)
        services.clipboard.content = bigBaseText();
    front6.count->setText(QString::number(front6.play->maxCount));
    std::printf("clicks");
    for (int i = 0; i < kClicks; ++i) {
        QElapsedTimer t;
        t.start();
        const std::clock_t cpu = std::clock();
        const long faults = minorFaults();
        (generation ? front6.start : big.paste)->click();
        auto *shown = qobject_cast<QAbstractScrollArea *>((generation ? front6.result : big.box)->widget());
        shown->viewport()->repaint();
        std::printf(" %.2f/%.2f/%ld", double(t.nsecsElapsed()) / 1e6,
                    double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC, minorFaults() - faults);
        // The time between two clicks of a user.
        idle(100);
    }
    std::printf("\n");
    return 0;
}

struct Figures {
    // Wall and processor milliseconds, pages faulted in.
    std::vector<double> first, tenth, firstCpu, tenthCpu, firstFaults, tenthFaults, idleMb;
};

bool runChild(const QString &action, Figures &f)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), action});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return false;
    bool read = false;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "idle") {
            f.idleMb.push_back(words.value(1).toDouble() / 1024.0);
        } else if (words.value(0) == "clicks" && words.size() == kClicks + 1) {
            const QList<QByteArray> first = words[1].split('/'), tenth = words[kClicks].split('/');
            f.first.push_back(first.value(0).toDouble());
            f.firstCpu.push_back(first.value(1).toDouble());
            f.firstFaults.push_back(first.value(2).toDouble());
            f.tenth.push_back(tenth.value(0).toDouble());
            f.tenthCpu.push_back(tenth.value(1).toDouble());
            f.tenthFaults.push_back(tenth.value(2).toDouble());
            read = true;
        }
    }
    return read;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", offscreen_platform());
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLatin1(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    std::printf("first against tenth click in fresh processes, %d runs, medians\n", runs);
    for (const char *action : {"generation", "bigbase"}) {
        Figures f;
        for (int i = 0; i < runs; ++i) {
            if (!runChild(QString::fromLatin1(action), f)) {
                std::fprintf(stderr, "%s: run %d failed\n", action, i + 1);
                return 1;
            }
        }
        const double first = bench::median(f.first), tenth = bench::median(f.tenth);
        const double firstCpu = bench::median(f.firstCpu), tenthCpu = bench::median(f.tenthCpu);
        std::printf("  %s\n    first %.1f ms (processor %.1f, %.0f pages faulted in)   tenth %.1f ms (processor %.1f, "
                    "%.0f pages)   ratio %.2f (processor %.2f; goal <= 1.5)   idle resident %.1f MB\n",
                    std::string_view(action) == "generation" ? "PK10 前六直选 开始出号 of 151,199, click to repainted"
                                                             : "PK10 粘贴大底 of 100,000 lines, click to repainted",
                    first, firstCpu, bench::median(f.firstFaults), tenth, tenthCpu, bench::median(f.tenthFaults),
                    first / tenth, firstCpu / tenthCpu, bench::median(f.idleMb));
        std::fflush(stdout);
    }
    return 0;
}
