// Medians of the SSC page's text rules at their largest sizes: a pasted big
// base read, cleaned and dealt into halves; one keystroke of the five-star
// win check against a full result box; writing and exporting a full
// five-star result.
#include "bench_util.h"
#include "common/clipboard_read.h"
#include "common/file_rules.h"
#include "common/rng.h"
#include "common/text_rules.h"
#include "fakes.h"
#include "lottery/export_name.h"
#include "platform/services.h"
#include "ssc/ssc_big_base.h"
#include "ssc/ssc_win.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using bench::medianMs;
using bench::pastedBigBase;

namespace {

volatile qsizetype sink = 0;

void benchBigBase(int entries, int width, int runs)
{
    FakeClipboard clipboard;
    clipboard.content = pastedBigBase(entries, width);
    CountingLoop loop;
    // The split alone, and as the page runs it: the entries cleaned of
    // repeats and of entries of another length first. Taken in turns (at
    // the page's size three times), so that both see the same load of the
    // machine.
    const int rounds = entries <= 200000 ? 3 : 1;
    double splitMs = 0;
    double cleanedMs = 0;
    for (int round = 0; round < rounds; ++round) {
        splitMs += medianMs(runs,
                            [&] {
                                const QString pasted = clipboard_text(clipboard, loop);
                                const SscBigBase split = ssc_big_base_split_text(pasted, false);
                                sink = sink + split.count + split.firstHalf.size() + split.secondHalf.size();
                            }) /
                   rounds;
        cleanedMs += medianMs(runs,
                              [&] {
                                  const QString pasted = clipboard_text(clipboard, loop);
                                  const SscBigBaseEntries cleaned = ssc_big_base_clean(only_str(pasted, u"0123456789"));
                                  const SscBigBase split = ssc_big_base_split_text(cleaned.text, false);
                                  sink = sink + split.count + split.firstHalf.size() + split.secondHalf.size();
                              }) /
                     rounds;
    }
    std::printf("  %8d entries of %2d digits, %5.1f M characters  split %8.2f ms, cleaned and split %8.2f ms\n",
                entries, width, double(clipboard.content.size()) / 1e6, splitMs, cleanedMs);
}

// A five-star result box as the generator writes it: 99998 ascending bets
// (all but two of 00000..99999), one space after each, four bets a line.
QString fiveStarResult(int left1, int left2)
{
    QString text;
    text.reserve(100000 * 6 + 25000 * 2);
    int onLine = 0;
    for (int v = 0; v < 100000; ++v) {
        if (v == left1 || v == left2)
            continue;
        if (onLine == 4) {
            text += QStringLiteral("\r\n");
            onLine = 0;
        }
        text += QStringLiteral("%1 ").arg(v, 5, 10, QLatin1Char('0'));
        ++onLine;
    }
    text.chop(1);
    return text;
}

} // namespace

int main()
{
    std::printf("Big base: clipboard read, only_str and split into halves (median)\n");
    benchBigBase(200000, 5, 51);
    benchBigBase(1000000, 5, 21);
    benchBigBase(1000000, 18, 11);

    Rng rng(2024);
    const int left1 = int(rng.below(100000));
    const int left2 = (left1 + 1 + int(rng.below(99999))) % 100000;
    const QString result = fiveStarResult(left1, left2);
    const QString missing = QStringLiteral("%1").arg(left2, 5, 10, QLatin1Char('0'));
    std::printf("\nFive-star result box: 99998 bets, %lld characters\n", static_cast<long long>(result.size()));

    std::printf("Win check, one keystroke (median of 501)\n");
    const QString lastBet = result.right(5);
    const struct {
        const char *what;
        QString typed;
    } keys[] = {{"bet not drawn (whole box searched)", QString()},
                {"last bet", lastBet},
                {"four of five digits", lastBet.left(4)}};
    for (const auto &key : keys) {
        const QString typed = key.typed.isEmpty() ? missing : key.typed;
        const double ms = medianMs(501, [&] { sink = sink + ssc_win_caption(typed, 5, result).size(); });
        std::printf("  %-36s %8.3f ms\n", key.what, ms);
    }

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    std::printf("\nWriting the result as GBK (median of 51)\n");
    const QString path = dir.filePath(QStringLiteral("result.txt"));
    const double writeMs = medianMs(51, [&] { sink = sink + qsizetype(write_text_file(path, result).ok()); });
    std::printf("  write_text_file, replacing           %8.2f ms\n", writeMs);

    FakeDesktop desktop;
    desktop.folder = dir.path();
    QString written;
    const double exportMs = medianMs(
        51,
        [&] {
            const ExportOutcome out =
                export_result(result, 99998, QStringLiteral("五星直选"), desktop, QTime(14, 5, 33));
            written = out.ok() ? out->path : QString();
        },
        {}, [&] { QFile::remove(written); });
    std::printf("  export_result, new file on the desktop %6.2f ms\n", exportMs);

    std::printf("\nonly_str alone on a 20 MB text (median of 11)\n");
    const QString big = pastedBigBase(1000000, 18) + QStringLiteral("，中文ＡＢＣ");
    const double onlyMs = medianMs(11, [&] { sink = sink + only_str(big, u"0123456789").size(); });
    std::printf("  %lld characters                    %8.2f ms\n", static_cast<long long>(big.size()), onlyMs);
    return 0;
}
