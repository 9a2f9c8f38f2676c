/*
 * Builds the 走势图 tab and its PNG export. kinds() lists the charts for a lottery, and the kind box
 * holds their names in that same order, so refresh turns the box's index back into a Kind by
 * calling kinds() again. Changes of lottery, part, window or kind all end in refresh. It turns the
 * chosen window of the stored history into a ChartModel of categories and series, sets a verdict
 * line and hands the model to the chart view. restore and remember keep the bar and the chosen
 * kind's name in ToolMemory.
 */
#include "toolbox/chart_tab.h"

#include "platform/file_write.h"
#include "platform/services.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/history_book.h"
#include "widgets/busy_cursor.h"
#include "widgets/chart_view.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kSection = QStringLiteral("chart");

// Series colours: the observed values and the longest misses in blues, the two expectations in red
// and orange.
const QColor kObserved(0x3A, 0x7B, 0xD5);
const QColor kLongest(0xB8, 0xD0, 0xF0);
const QColor kExpected(0xE0, 0x40, 0x30);
const QColor kExpectedLongest(0xF0, 0x90, 0x20);

// The kinds of chart, in the order listed: per position its trend, then
// per position its counts, then per position its 遗漏, then the
// distributions.
struct Kind {
    enum { Trend, Counts, Misses, Spread } what;
    int index;
};

// With a draw size of 5, the list holds 5 Trend entries, then 5 Counts, then 5 Misses, then one
// Spread per distribution kind. For the first three kinds, index is a position; for Spread, it is
// a distribution kind.
std::vector<Kind> kinds(Lottery lottery)
{
    std::vector<Kind> out;
    for (int p = 0; p < draw_size(lottery); ++p)
        out.push_back({Kind::Trend, p});
    for (int p = 0; p < draw_size(lottery); ++p)
        out.push_back({Kind::Counts, p});
    for (int p = 0; p < draw_size(lottery); ++p)
        out.push_back({Kind::Misses, p});
    for (int k = 0; k < int(std::size(kDistributionKinds)); ++k)
        out.push_back({Kind::Spread, k});
    return out;
}

// Only the Spread names carry the part's title, which is why a change of part refills the list.
QString kindName(Lottery lottery, const Kind &k, const QString &part)
{
    switch (k.what) {
    case Kind::Trend: return position_name(lottery, k.index).toString() + QStringLiteral("走势图");
    case Kind::Counts: return position_name(lottery, k.index).toString() + QStringLiteral("号码次数");
    case Kind::Misses: return position_name(lottery, k.index).toString() + QStringLiteral("遗漏");
    case Kind::Spread: return part + distribution_name(DistributionKind(k.index)) + QStringLiteral("分布");
    }
    return {};
}

// SSC numbers are shown as they are and the others padded to two digits, so 7 reads 7 for SSC and
// 07 otherwise.
QString numberText(Lottery lottery, int v)
{
    return lottery == Lottery::Ssc ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

// A missing desktop, an empty image or a failed write each return a failure; otherwise the outcome
// carries the full path and the bare file name.
ExportOutcome export_chart_png(const ChartView &chart, const QString &name, DesktopFolder &desktop, QTime now)
{
    const QString folder = desktop.path();
    if (folder.isEmpty())
        return failure(Failure::Kind::NotFound, QStringLiteral("找不到桌面文件夹"));
    const QString stem = name + u' ' + export_time_text(now);
    QString fileName = stem + QStringLiteral(".png");
    // The existence check runs before each try, and the first free name wins, counting up from
    // (2).
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(fileName)); ++n)
        fileName = stem + QStringLiteral(" (%1).png").arg(n);
    const QString path = QDir(folder).filePath(fileName);
    // The image is at least 640 by 360, because expandedTo takes the larger of each side. A 500 by
    // 400 chart is drawn at 640 by 400.
    const QByteArray bytes = chart.png(chart.size().expandedTo(QSize(640, 360)));
    if (bytes.isEmpty())
        return failure(Failure::Kind::Refused, QStringLiteral("图片无法生成"));
    // A write failure keeps its kind and adds the path in the platform's separators, so the
    // message says where the write was tried.
    if (const Outcome written = create_file_bytes(path, bytes); !written)
        return failure(written.failure().kind,
                       written.reason() + QStringLiteral("\n位置：") + QDir::toNativeSeparators(path));
    return ExportedFile{path, fileName};
}

ChartTab::ChartTab(ToolContext &context, QWidget *parent)
    : QWidget(parent), context_(context), bar_(make_history_window_bar(this, QStringLiteral("chart")))
{
    bar_.layout->addWidget(new QLabel(QStringLiteral("图表"), this));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("chartKind"));
    kind_->setAccessibleName(QStringLiteral("图表"));
    bar_.layout->addWidget(kind_);
    auto *exportButton = new VbButton(QStringLiteral("导出图片"), this);
    exportButton->setObjectName(QStringLiteral("chartExport"));
    exportButton->setBackColor(colors::lightYellow);
    bar_.layout->addWidget(exportButton);
    bar_.layout->addStretch();
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("chartVerdict"));
    verdict_->setWordWrap(true);
    chart_ = new ChartView(this);
    chart_->setObjectName(QStringLiteral("chartView"));
    chart_->setAccessibleName(QStringLiteral("图表"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar_.layout);
    layout->addWidget(verdict_);
    layout->addWidget(chart_, 1);

    // Filled before the signals are connected, so the first refresh below finds a kind to draw.
    fillKinds();
    // A new lottery changes how many positions, and so kinds, there are, while the part's title is
    // in the Spread names. For either change the list is refilled before drawing.
    connect(bar_.lottery, &QComboBox::currentIndexChanged, this, [this] {
        fillKinds();
        refresh();
    });
    connect(bar_.part, &QComboBox::currentIndexChanged, this, [this] {
        fillKinds();
        refresh();
    });
    connect(bar_.window, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect_busy(exportButton, [this] {
        const ExportOutcome outcome =
            export_chart_png(*chart_, kind_->currentText(), *context_.services.desktop, QTime::currentTime());
        context_.services.messages->show(export_message(outcome), kExportTitle);
    });
    refresh();
}

// The index is kept across the refill and clamped. Going to a lottery with fewer positions, an
// index past the end falls to the last kind, and -1 on an empty box becomes 0. The same index may
// then name a different kind, since the sections of the list shift.
void ChartTab::fillKinds()
{
    const Lottery l = bar_.chosenLottery();
    const int at = kind_->currentIndex();
    // Blocks the box's signals so that clearing and refilling do not run refresh item by item;
    // callers refresh once themselves.
    const QSignalBlocker block(kind_);
    kind_->clear();
    for (const Kind &k : kinds(l))
        kind_->addItem(kindName(l, k, bar_.chosenPart().title));
    kind_->setCurrentIndex(std::clamp(at, 0, kind_->count() - 1));
}

void ChartTab::refresh()
{
    const Lottery l = bar_.chosenLottery();
    const std::span<const Draw> window = bar_.chosenWindow(context_.history->draws(l));
    const std::vector<Kind> all = kinds(l);
    // Clamped as in fillKinds, so an index of -1 still picks the first kind rather than reading
    // outside the list.
    const Kind kind = all[std::size_t(std::clamp(kind_->currentIndex(), 0, int(all.size()) - 1))];
    ChartModel model;
    model.title = kind_->currentText();
    const int low = lowest_number(l);
    const int high = highest_number(l);
    verdict_->clear();
    if (kind.what == Kind::Trend) {
        // Takes the window's tail: with 250 draws in the window the last 100 are drawn, and with
        // 30 all 30 are drawn.
        const std::span<const Draw> shown = window.last(std::min<std::size_t>(window.size(), kTrendDraws));
        ChartSeries line{QStringLiteral("开奖号码"), ChartSeries::Style::Line, kObserved, {}};
        for (const Draw &d : shown) {
            // The issue's last three digits tell the draws of a day apart.
            model.categories << (d.issue.isEmpty() ? QString::number(model.categories.size() + 1) : d.issue.right(3));
            // Values are offsets from the lowest number so they line up with yLabels, which start
            // at low. With low 1, a drawn 7 is stored as 6, which is the row labelled 07.
            line.values.push_back(d.numbers[std::size_t(kind.index)] - low);
        }
        for (int v = low; v <= high; ++v)
            model.yLabels << numberText(l, v);
        model.xTitle = QStringLiteral("期号（最近%1期）").arg(shown.size());
        model.series.push_back(std::move(line));
        verdict_->setText(QStringLiteral("走势只是过去的记录：下一期每个号码的机会仍然相同。"));
    } else {
        // Counts, Misses and Spread all read the same statistics of the window for the chosen
        // part.
        const DrawStats stats = draw_stats(l, window, bar_.chosenPart());
        ChartSeries bars{QStringLiteral("实际次数"), ChartSeries::Style::Bars, kObserved, {}};
        ChartSeries expected{QStringLiteral("随机期望"), ChartSeries::Style::Line, kExpected, {}};
        std::optional<ChartSeries> after; // a line over the expectation
        if (kind.what == Kind::Counts) {
            const PositionStats &ps = stats.positions[std::size_t(kind.index)];
            for (int v = low; v <= high; ++v) {
                model.categories << numberText(l, v);
                // ps.numbers is indexed by the number minus low, with one entry per number from
                // low to high.
                bars.values.push_back(ps.numbers[std::size_t(v - low)].count);
                expected.values.push_back(stats.expectedCount);
            }
            model.xTitle = QStringLiteral("号码");
            verdict_->setText(QStringLiteral("号码频率：") + verdict_text(ps.test));
        } else if (kind.what == Kind::Misses) {
            // The longest run of misses stands behind the current one (never
            // longer), each beside what uniform draws give.
            const PositionStats &ps = stats.positions[std::size_t(kind.index)];
            ChartSeries longest{QStringLiteral("最长遗漏"), ChartSeries::Style::Bars, kLongest, {}};
            bars.name = QStringLiteral("当前遗漏");
            expected.name = QStringLiteral("期望遗漏");
            ChartSeries expectedLongest{QStringLiteral("期望最长(约)"), ChartSeries::Style::Line, kExpectedLongest, {}};
            for (int v = low; v <= high; ++v) {
                const NumberStats &s = ps.numbers[std::size_t(v - low)];
                model.categories << numberText(l, v);
                longest.values.push_back(s.longestMiss);
                bars.values.push_back(s.currentMiss);
                expected.values.push_back(stats.expectedMiss);
                expectedLongest.values.push_back(stats.expectedLongestMiss);
            }
            model.xTitle = QStringLiteral("号码");
            model.series.push_back(std::move(longest));
            // Kept aside so it is pushed after the expected line. Only the Misses chart sets it,
            // and its series end up in the order longest, current, expected, expected longest.
            after = std::move(expectedLongest);
            verdict_->setText(QStringLiteral("遗漏久的号码不会因此更容易开出。号码频率：") + verdict_text(ps.test));
        } else {
            const Distribution &d = stats.distributions[std::size_t(kind.index)];
            model.categories = d.labels;
            for (std::size_t i = 0; i < d.observed.size(); ++i) {
                bars.values.push_back(d.observed[i]);
                // The expected count is the probability times the number of draws: 0.1 over 200
                // draws gives 20.
                expected.values.push_back(d.probabilities[i] * stats.draws);
            }
            model.xTitle = distribution_name(DistributionKind(kind.index));
            verdict_->setText(distribution_name(DistributionKind(kind.index)) + QStringLiteral("：") +
                              verdict_text(d.test));
        }
        model.yTitle = QStringLiteral("%1期").arg(stats.draws);
        model.series.push_back(std::move(bars));
        model.series.push_back(std::move(expected));
        if (after)
            model.series.push_back(std::move(*after));
    }
    // An empty window replaces whatever verdict was set above, and the model is still handed to
    // the view.
    if (window.empty())
        verdict_->setText(QStringLiteral("还没有开奖历史：请先在【开奖历史】里粘贴或载入"));
    chart_->setModel(std::move(model));
}

// The bar comes back first; then the kind list is rebuilt for its lottery and part before the
// remembered name is looked up.
void ChartTab::restore(ToolMemory &memory)
{
    bar_.restore(memory, kSection);
    fillKinds();
    // If the list no longer holds the remembered name, findText gives -1 and the index that
    // fillKinds kept stays.
    const int at = kind_->findText(memory.value(kSection, QStringLiteral("kind")));
    if (at >= 0)
        kind_->setCurrentIndex(at);
    refresh();
}

// The kind is kept by its shown text, not its index, so restore finds it again by name.
void ChartTab::remember(ToolMemory &memory) const
{
    bar_.remember(memory, kSection);
    memory.setValue(kSection, QStringLiteral("kind"), kind_->currentText());
}
