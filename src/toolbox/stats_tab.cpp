/*
 * Shows draw-history statistics for a chosen lottery, a window of the latest draws and a number
 * part, and turns that history into filter conditions. HistoryWindowBar holds the three choices
 * and is built by make_history_window_bar, which other tabs can use too. refresh recomputes
 * stats_, rebuilds the position list when the lottery changes and writes the summary, then
 * showNumbers and showDistribution render from stats_ without recomputing. fill switches the
 * filter tab's lottery to the history's, builds one ConditionFill from the window, hands it to
 * FilterTab::fillFromHistory and calls showFilter_. Only the bar's choices are remembered, under
 * "stats".
 */
#include "toolbox/stats_tab.h"

#include "platform/services.h"
#include "toolbox/filter_tab.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/history_book.h"
#include "tools/history_conditions.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The ToolMemory section for this tab's bar.
const QString kSection = QStringLiteral("stats");

// The codes the four fill buttons pass to fill.
enum Fill { FillDans, FillKills, FillMissing, FillSum };

QTableWidget *table(QWidget *parent, const QString &name, const QString &accessible, const QStringList &headers)
{
    // One column per header. Stretched columns, no row numbers and no editing make the table a
    // read-only display.
    auto *t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(name);
    t->setAccessibleName(accessible);
    t->setHorizontalHeaderLabels(headers);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// Rows must already exist through setRowCount; each cell gets a new centred item, which the table
// owns once it is set.
void setRow(QTableWidget *t, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignCenter);
        t->setItem(row, c, item);
    }
}

// One decimal by default: 0.256 gives "0.3", and with digits 2 gives "0.26".
QString fixed(double v, int digits = 1)
{
    return QString::number(v, 'f', digits);
}

} // namespace

Lottery HistoryWindowBar::chosenLottery() const
{
    // An empty combo's index -1 becomes 0. The index is read directly as a Lottery value.
    return Lottery(std::max(0, lottery->currentIndex()));
}

StatsPart HistoryWindowBar::chosenPart() const
{
    const std::vector<StatsPart> parts = stats_parts(chosenLottery());
    const int at = part->currentIndex();
    // An index outside the parts list, such as -1 while the combo is being refilled, falls back to
    // the first part.
    return at >= 0 && at < int(parts.size()) ? parts[std::size_t(at)] : parts.front();
}

std::span<const Draw> HistoryWindowBar::chosenWindow(const std::vector<Draw> &draws) const
{
    bool ok = false;
    const int n = window->text().trimmed().toInt(&ok);
    // A positive number caps the window and anything else means all draws. With 250 draws, "100"
    // takes the last 100 of the vector, "500" takes all 250, and "abc", "0" or an empty box also
    // take all 250.
    const std::size_t take = ok && n > 0 ? std::min(draws.size(), std::size_t(n)) : draws.size();
    return std::span<const Draw>(draws).last(take);
}

void HistoryWindowBar::restore(ToolMemory &memory, const QString &section)
{
    // The lottery is restored first: its index change refills the part list through the connection
    // made in make_history_window_bar, and the stored part is then looked up by title in that new
    // list.
    if (const std::optional<Lottery> l = lottery_from_key(memory.value(section, QStringLiteral("lottery"))))
        lottery->setCurrentIndex(int(*l));
    const QString n = memory.value(section, QStringLiteral("window"));
    // An empty stored value leaves the window box as it is.
    if (!n.isEmpty())
        window->setText(n);
    // A part title not found in the current list leaves the choice unchanged.
    const int at = part->findText(memory.value(section, QStringLiteral("part")));
    if (at >= 0)
        part->setCurrentIndex(at);
}

void HistoryWindowBar::remember(ToolMemory &memory, const QString &section) const
{
    // The lottery is stored by key and the part by its title, not by index.
    memory.setValue(section, QStringLiteral("lottery"), lottery_key(chosenLottery()));
    memory.setValue(section, QStringLiteral("window"), window->text());
    memory.setValue(section, QStringLiteral("part"), part->currentText());
}

HistoryWindowBar make_history_window_bar(QWidget *tab, const QString &prefix)
{
    // The layout has no parent here; the caller adds it to its own layout. The members are filled
    // in declaration order: layout, lottery, window, part.
    HistoryWindowBar bar{new QHBoxLayout, new QComboBox(tab), new QLineEdit(tab), new QComboBox(tab)};
    bar.lottery->setObjectName(prefix + QStringLiteral("Lottery"));
    bar.lottery->setAccessibleName(QStringLiteral("彩种"));
    fill_lottery_choice(bar.lottery);
    bar.window->setObjectName(prefix + QStringLiteral("Window"));
    bar.window->setAccessibleName(QStringLiteral("统计最近多少期"));
    bar.window->setPlaceholderText(QStringLiteral("全部"));
    // The window starts at 100 draws; when emptied, the box shows "全部", meaning all draws.
    bar.window->setText(QStringLiteral("100"));
    bar.window->setMaximumWidth(80);
    bar.part->setObjectName(prefix + QStringLiteral("Part"));
    bar.part->setAccessibleName(QStringLiteral("号码段"));
    // bar is captured by value, which copies only its pointers, so the lambda still works after
    // bar is returned. Signals are blocked while the list is rebuilt.
    const auto fillParts = [bar] {
        const QSignalBlocker block(bar.part);
        bar.part->clear();
        for (const StatsPart &p : stats_parts(bar.chosenLottery()))
            bar.part->addItem(p.title);
    };
    fillParts();
    // This connection is made before any the tab adds, and Qt calls slots in the order they were
    // connected, so the parts are refilled before a tab's own refresh runs.
    QObject::connect(bar.lottery, &QComboBox::currentIndexChanged, bar.part, fillParts);
    bar.layout->addWidget(new QLabel(QStringLiteral("彩种"), tab));
    bar.layout->addWidget(bar.lottery);
    bar.layout->addWidget(new QLabel(QStringLiteral("最近"), tab));
    bar.layout->addWidget(bar.window);
    bar.layout->addWidget(new QLabel(QStringLiteral("期"), tab));
    bar.layout->addWidget(new QLabel(QStringLiteral("号码段"), tab));
    bar.layout->addWidget(bar.part);
    return bar;
}

StatsTab::StatsTab(ToolContext &context, FilterTab *filter, std::function<void()> showFilter, QWidget *parent)
    : QWidget(parent), context_(context), filter_(filter), showFilter_(std::move(showFilter)),
      bar_(make_history_window_bar(this, QStringLiteral("stats")))
{
    bar_.layout->addStretch();
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("statsSummary"));
    summary_->setWordWrap(true);
    auto *truth =
        new QLabel(QStringLiteral("每期开奖相互独立：遗漏再久的号码也不会因此更容易开出，热号也不会更容易再出。"
                                  "下面每项统计都与随机抽取的期望并列，并检验差异是否超出随机波动。"),
                   this);
    truth->setObjectName(QStringLiteral("statsTruth"));
    truth->setWordWrap(true);

    // Left: 遗漏 and 冷热 per position and number.
    auto *left = new QVBoxLayout;
    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(new QLabel(QStringLiteral("位置"), this));
    position_ = new QComboBox(this);
    position_->setObjectName(QStringLiteral("statsPosition"));
    position_->setAccessibleName(QStringLiteral("位置"));
    positionRow->addWidget(position_);
    positionRow->addStretch();
    left->addLayout(positionRow);
    positionVerdict_ = new QLabel(this);
    positionVerdict_->setObjectName(QStringLiteral("statsPositionVerdict"));
    positionVerdict_->setWordWrap(true);
    left->addWidget(positionVerdict_);
    numbers_ = table(this, QStringLiteral("statsNumbers"), QStringLiteral("遗漏和冷热"),
                     {QStringLiteral("号码"), QStringLiteral("出现次数"), QStringLiteral("期望次数"),
                      QStringLiteral("当前遗漏"), QStringLiteral("最长遗漏"), QStringLiteral("期望最长(约)")});
    left->addWidget(numbers_, 1);

    // Right: the distributions of the chosen positions.
    auto *right = new QVBoxLayout;
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(QStringLiteral("分布"), this));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("statsKind"));
    kind_->setAccessibleName(QStringLiteral("分布"));
    for (DistributionKind k : kDistributionKinds)
        kind_->addItem(distribution_name(k));
    kindRow->addWidget(kind_);
    kindRow->addStretch();
    right->addLayout(kindRow);
    kindVerdict_ = new QLabel(this);
    kindVerdict_->setObjectName(QStringLiteral("statsKindVerdict"));
    kindVerdict_->setWordWrap(true);
    right->addWidget(kindVerdict_);
    distribution_ = table(this, QStringLiteral("statsDistribution"), QStringLiteral("分布次数"),
                          {QStringLiteral("类别"), QStringLiteral("出现次数"), QStringLiteral("占比"),
                           QStringLiteral("期望次数"), QStringLiteral("期望占比")});
    right->addWidget(distribution_, 1);

    // From history to conditions.
    auto *group =
        new QGroupBox(QStringLiteral("用历史填条件（填入【条件出号】，出号仍从符合条件的号码中均匀抽取）"), this);
    auto *grid = new QGridLayout(group);
    fillTarget_ = new QLabel(group);
    fillTarget_->setObjectName(QStringLiteral("statsFillTarget"));
    grid->addWidget(fillTarget_, 0, 0, 1, 6);
    auto *dans = new VbButton(QStringLiteral("上期号码作胆码"), group);
    dans->setObjectName(QStringLiteral("statsFillDans"));
    auto *kills = new VbButton(QStringLiteral("上期号码作杀号"), group);
    kills->setObjectName(QStringLiteral("statsFillKills"));
    grid->addWidget(dans, 1, 0);
    grid->addWidget(kills, 1, 1);
    // Defaults: numbers missed for more than 10 draws, and sums covering 80% of the window.
    misses_ = new QLineEdit(QStringLiteral("10"), group);
    misses_->setObjectName(QStringLiteral("statsMisses"));
    misses_->setAccessibleName(QStringLiteral("遗漏超过多少期"));
    misses_->setMaximumWidth(50);
    auto *missing = new VbButton(QStringLiteral("作杀号"), group);
    missing->setObjectName(QStringLiteral("statsFillMissing"));
    missing->setArea(QStringLiteral("遗漏超过"));
    grid->addWidget(new QLabel(QStringLiteral("遗漏超过"), group), 1, 2);
    grid->addWidget(misses_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("期的号码"), group), 1, 4);
    grid->addWidget(missing, 1, 5);
    share_ = new QLineEdit(QStringLiteral("80"), group);
    share_->setObjectName(QStringLiteral("statsShare"));
    share_->setAccessibleName(QStringLiteral("和值范围覆盖百分之多少"));
    share_->setMaximumWidth(50);
    auto *sum = new VbButton(QStringLiteral("填入和值"), group);
    sum->setObjectName(QStringLiteral("statsFillSum"));
    sum->setArea(QStringLiteral("和值范围"));
    grid->addWidget(new QLabel(QStringLiteral("覆盖窗口内"), group), 2, 0);
    grid->addWidget(share_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("%期数的和值范围"), group), 2, 2, 1, 3);
    grid->addWidget(sum, 2, 5);
    connect_busy(dans, [this] { fill(FillDans); });
    connect_busy(kills, [this] { fill(FillKills); });
    connect_busy(missing, [this] { fill(FillMissing); });
    connect_busy(sum, [this] { fill(FillSum); });

    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar_.layout);
    layout->addWidget(truth);
    layout->addWidget(summary_);
    layout->addLayout(body, 1);
    layout->addWidget(group);

    // Lottery, part and each edit of the window text recompute the statistics. Position and kind
    // changes only redraw their table from stats_.
    connect(bar_.lottery, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(bar_.part, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(bar_.window, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(position_, &QComboBox::currentIndexChanged, this, [this] { showNumbers(); });
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { showDistribution(); });
    // refresh reads filter_'s chooser, so filter must be non-null already when the tab is built.
    refresh();
}

void StatsTab::refresh()
{
    const Lottery l = bar_.chosenLottery();
    const std::span<const Draw> window = bar_.chosenWindow(context_.history->draws(l));
    // stats_ holds everything both tables show until the next refresh.
    stats_ = draw_stats(l, window, bar_.chosenPart());
    // The position list is rebuilt only when its size or first name no longer fits the lottery, so
    // the user's position survives a window or part change.
    if (position_->count() != draw_size(l) || position_->itemText(0) != position_name(l, 0)) {
        const QSignalBlocker block(position_);
        position_->clear();
        for (int p = 0; p < draw_size(l); ++p)
            position_->addItem(position_name(l, p).toString());
    }
    // How many of the tests came out significant: among uniform draws about
    // one in twenty does, so a few are expected.
    int tests = 0;
    int significant = 0;
    // Test counts and significant results are added up over every position and every distribution.
    for (const PositionStats &p : stats_.positions) {
        tests += p.test.tested;
        significant += p.test.significant();
    }
    for (const Distribution &d : stats_.distributions) {
        tests += d.test.tested;
        significant += d.test.significant();
    }
    // With an empty window, the summary asks for history instead of giving test counts.
    if (window.empty()) {
        summary_->setText(
            QStringLiteral("%1还没有开奖历史：请先在【开奖历史】里粘贴或载入").arg(bar_.lottery->currentText()));
    } else {
        summary_->setText(
            QStringLiteral("统计%1期。共%2项检验，%3项差异显著（5%水平；纯随机的开奖也约有二十分之一的检验显著）")
                .arg(window.size())
                .arg(tests)
                .arg(significant));
    }
    const FilterTab *f = filter_;
    // Names the filter tab's current play, which is the play the fill buttons write conditions
    // for.
    fillTarget_->setText(QStringLiteral("条件出号当前玩法：%1").arg(f->chooser()->reading().title.toString()));
    showNumbers();
    showDistribution();
}

void StatsTab::showNumbers()
{
    // An empty combo's -1 becomes 0. When stats_ has fewer positions than that, the table is left
    // as it was.
    const int p = std::max(0, position_->currentIndex());
    const Lottery l = stats_.lottery;
    if (p >= int(stats_.positions.size()))
        return;
    const PositionStats &ps = stats_.positions[std::size_t(p)];
    positionVerdict_->setText(position_name(l, p).toString() + QStringLiteral("号码频率：") + verdict_text(ps.test));
    numbers_->setRowCount(int(ps.numbers.size()));
    // Row i is number low + i. 时时彩 numbers are shown plain, the others padded to two digits: 7
    // becomes "07".
    const int low = lowest_number(l);
    for (int i = 0; i < int(ps.numbers.size()); ++i) {
        const NumberStats &s = ps.numbers[std::size_t(i)];
        const int v = low + i;
        setRow(numbers_, i,
               {l == Lottery::Ssc ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')),
                QString::number(s.count), fixed(stats_.expectedCount), QString::number(s.currentMiss),
                QString::number(s.longestMiss), fixed(stats_.expectedLongestMiss)});
    }
}

void StatsTab::showDistribution()
{
    const int k = std::max(0, kind_->currentIndex());
    // The combo was filled from kDistributionKinds, and its index is used both to pick
    // stats_.distributions[k] and as the DistributionKind.
    const Distribution &d = stats_.distributions[std::size_t(k)];
    kindVerdict_->setText(stats_.part.title + distribution_name(DistributionKind(k)) + QStringLiteral("：") +
                          verdict_text(d.test));
    distribution_->setRowCount(int(d.labels.size()));
    // With zero draws the observed share shows "-" rather than dividing by zero. Example: p 0.25
    // and n 100 give an expected 25.0 and "25.00%"; 30 observed gives "30.0%".
    const double n = stats_.draws;
    for (int i = 0; i < int(d.labels.size()); ++i) {
        const int o = d.observed[std::size_t(i)];
        const double p = d.probabilities[std::size_t(i)];
        setRow(distribution_, i,
               {d.labels[i], QString::number(o), n > 0 ? QString(fixed(100.0 * o / n) + u'%') : QStringLiteral("-"),
                fixed(p * n), QString(fixed(100.0 * p, 2) + u'%')});
    }
}

void StatsTab::fill(int what)
{
    const Lottery l = bar_.chosenLottery();
    // The conditions are for the filtered draw's play; its lottery follows
    // the history's.
    if (filter_->chooser()->lottery() != l)
        filter_->chooser()->setLottery(l);
    const CheckPlay &play = filter_->chooser()->reading();
    const std::span<const Draw> window = bar_.chosenWindow(context_.history->draws(l));
    const auto tell = [this](const QString &text) { context_.services.messages->show(text, QStringLiteral("提示")); };
    ConditionFill out;
    switch (what) {
    case FillDans:
    case FillKills: {
        // The last draw's numbers come back as a bit mask for the play; a failure is shown and
        // nothing is filled.
        const Result<std::uint32_t> mask =
            what == FillDans ? last_draw_dans(play, window) : last_draw_kills(play, window);
        if (!mask) {
            tell(mask.reason());
            return;
        }
        (what == FillDans ? out.dans : out.kills) = number_set_text(play.shape, *mask);
        break;
    }
    case FillMissing: {
        bool ok = false;
        const int k = misses_->text().trimmed().toInt(&ok);
        // 0 is accepted; a negative number or non-integer text is refused.
        if (!ok || k < 0) {
            tell(QStringLiteral("遗漏期数请填整数"));
            return;
        }
        if (window.empty()) {
            tell(QStringLiteral("还没有开奖历史，请先在【开奖历史】里粘贴或载入"));
            return;
        }
        const std::uint32_t mask = numbers_missing_over(play, window, k);
        // An empty mask means no number qualifies, so the message is shown and the filter tab is
        // not touched.
        if (mask == 0) {
            tell(QStringLiteral("没有遗漏超过%1期的号码").arg(k));
            return;
        }
        out.kills = number_set_text(play.shape, mask);
        break;
    }
    case FillSum: {
        bool ok = false;
        const double share = share_->text().trimmed().toDouble(&ok);
        // Accepted when above 0 and at most 100.
        if (!ok || share <= 0 || share > 100) {
            tell(QStringLiteral("覆盖比例请填1到100之间的数"));
            return;
        }
        const Result<std::pair<int, int>> range = sum_range_covering(play, window, share);
        if (!range) {
            tell(range.reason());
            return;
        }
        // The covering range becomes the two sum bounds, as text.
        out.sumFrom = QString::number(range->first);
        out.sumTo = QString::number(range->second);
        break;
    }
    }
    // Reached only when the chosen case produced a condition. showFilter_ may be empty, so it is
    // checked first.
    filter_->fillFromHistory(out);
    if (showFilter_)
        showFilter_();
}

void StatsTab::restore(ToolMemory &memory)
{
    bar_.restore(memory, kSection);
    // The bar's signals refresh only when a value actually changes, so this call also covers a
    // restore that changed nothing.
    refresh();
}

void StatsTab::remember(ToolMemory &memory) const
{
    // Only the bar is stored; the position and distribution choices start afresh each time.
    bar_.remember(memory, kSection);
}
