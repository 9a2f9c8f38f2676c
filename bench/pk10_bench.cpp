// PK10 前六直选 at its largest count (151199 bets): the generation core
// (enumerate, draw, build the whole list and both halves) and one win-check
// keystroke against the resulting text; then "导出" of that list (GBK
// encode and the file write) against one write() of the same bytes into a
// file of the same folder, in turns in the same run. Prints medians in
// milliseconds.
#include "bench_util.h"
#include "common/rng.h"
#include "lottery/export_name.h"
#include "pk10/pk10_bets.h"
#include "pk10/pk10_win.h"
#include "platform/gbk.h"
#include "platform/services.h"
#include "plays/play_type.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

class Folder : public DesktopFolder {
public:
    explicit Folder(QString path) : path_(std::move(path)) {}
    QString path() override { return path_; }

private:
    QString path_;
};

// The export of `text` against the floor: its GBK bytes written with one
// write() into a new file, both removed after every run.
void exports(const QString &text, int count)
{
    QTemporaryDir dir;
    Folder desktop(dir.path());
    const QByteArray bytes = gbk::encode(text) + QByteArrayLiteral("\r\n");
    const QString floorPath = dir.filePath(QStringLiteral("floor.txt"));
    std::vector<double> exported, floor;
    for (int i = 0; i < 41; ++i) {
        const auto runExport = [&] {
            exported.push_back(bench::medianMs(1, [&] {
                const ExportOutcome outcome =
                    export_result(text, count, QStringLiteral("前六直选"), desktop, QTime(12, 0, 0), QLocale::c());
                if (!outcome || QFileInfo(outcome->path).size() != bytes.size())
                    std::printf("export failed or differs\n");
                else
                    QFile::remove(outcome->path);
            }));
        };
        const auto runFloor = [&] {
            floor.push_back(bench::medianMs(1, [&] {
                // Unbuffered: the bytes go out in one write() call.
                QFile file(floorPath);
                if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) ||
                    file.write(bytes) != bytes.size())
                    std::printf("write failed\n");
            }));
            QFile::remove(floorPath);
        };
        if (i % 2) {
            runExport();
            runFloor();
        } else {
            runFloor();
            runExport();
        }
    }
    qsizetype encoded = 0;
    const double encodeMs = bench::medianMs(41, [&] { encoded += gbk::encode(text, 2).size(); });
    const double exportMs = bench::median(exported), floorMs = bench::median(floor);
    std::printf("pk10 导出 of %d bets (%lld bytes): median %.2f ms (slowest %.2f); one write() of the same bytes: "
                "median %.2f ms; ratio %.2f\n",
                count, static_cast<long long>(bytes.size()), exportMs,
                *std::max_element(exported.begin(), exported.end()), floorMs, exportMs / floorMs);
    std::printf("  of which GBK encoding alone: median %.2f ms (%lld bytes)\n", encodeMs,
                static_cast<long long>(encoded / 41));
}

} // namespace

int main()
{
    const PlayType *play = page_play(Lottery::Pk10, 6);
    const int count = play->maxCount;
    qsizetype sink = 0;

    quint64 seed = 0;
    const double lineMs = bench::medianMs(31, [&] {
        Rng rng(++seed);
        const Pk10Bets bets = pk10_draw_bets(play->shape.k, count, false, rng);
        sink += bets.all.size() + bets.firstHalf.size() + bets.secondHalf.size();
    });
    seed = 0;
    const double commaMs = bench::medianMs(31, [&] {
        Rng rng(++seed);
        const Pk10Bets bets = pk10_draw_bets(play->shape.k, count, true, rng);
        sink += bets.all.size() + bets.firstHalf.size() + bets.secondHalf.size();
    });
    std::printf("pk10 前六直选 %d bets, generation core (line mode):  median %.2f ms\n", count, lineMs);
    std::printf("pk10 前六直选 %d bets, generation core (comma mode): median %.2f ms\n", count, commaMs);

    Rng rng(7);
    const Pk10Bets bets = pk10_draw_bets(play->shape.k, count, false, rng);
    // Worst keystrokes: the bet missing from the list (the whole text is
    // searched) and the last bet in the list; plus an early hit.
    // The list is every bet but one, in ordinal order: the first line that
    // differs from its ordinal's bet marks the missing one.
    const qsizetype line = 3 * play->shape.k + 1;
    int gap = 0;
    while (gap < count && QStringView(bets.all).mid(gap * line, line - 2) == pk10_bet_text(6, gap))
        ++gap;
    const QString missing = pk10_bet_text(6, gap);
    auto typedFor = [](const QString &bet) {
        QString typed;
        for (int i = 0; i < bet.size(); i += 3)
            typed += bet[i + 1];
        return typed;
    };
    const QString miss = typedFor(missing);
    const QString late = typedFor(bets.all.right(19).left(17));
    const QString early = typedFor(bets.all.left(17));
    for (const auto &[label, typed] : {std::pair{"miss (whole text)", miss}, std::pair{"hit on the last line", late},
                                       std::pair{"hit on the first line", early}}) {
        QString caption;
        const double ms = bench::medianMs(101, [&] { caption = pk10_win_caption(typed, 6, bets.all); });
        std::printf("pk10 win check vs %lld chars, %s (%s -> %s): median %.3f ms\n",
                    static_cast<long long>(bets.all.size()), label, qPrintable(typed), qPrintable(caption), ms);
    }
    exports(bets.all, count);
    return sink == 0 ? 1 : 0;
}
