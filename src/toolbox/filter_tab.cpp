/*
 * Builds the 条件出号 tab: a play chooser, a scheme bar, a grid of condition boxes, a wanted count
 * with its start button, and a result panel. textBoxes() keys every text box by name, and fields()
 * reads them with the ratios and check boxes into a ConditionFields map, which conditions() parses
 * for the play's shape. restore, remember and schemes all go through the same keys. Any edit runs
 * recount, which shows how many bets pass or why the conditions cannot be read. A change of play
 * runs playChanged, which rebuilds the parts that depend on the play; start draws the wanted bets
 * at random from those that pass and publishes them.
 */
#include "toolbox/filter_tab.h"

#include "common/rng.h"
#include "lottery/bet_text.h"
#include "platform/services.h"
#include "toolbox/result_panel.h"
#include "toolbox/scheme_bar.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/condition_fields.h"
#include "tools/tool_bets.h"
#include "widgets/busy_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Makes a named line edit capped at the given width, with the hint as its placeholder.
QLineEdit *field(QWidget *parent, const QString &name, int width, const QString &hint = {})
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(width);
    edit->setPlaceholderText(hint);
    return edit;
}

} // namespace

FilterTab::FilterTab(ToolContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    const ChoiceBar bar =
        make_choice_bar(this, context_, QStringLiteral("filter"), QStringLiteral("工具箱条件出号说明"));
    auto *top = bar.layout;
    chooser_ = bar.chooser;

    auto *group = new QGroupBox(QStringLiteral("条件（空着的条件不限）"), this);
    auto *grid = new QGridLayout(group);
    int row = 0;
    // from and to are references to the member pointers, so the new boxes land in the members
    // passed in; each call takes the next grid row.
    const auto rangeRow = [&](const QString &caption, const QString &name, QLineEdit *&from, QLineEdit *&to) {
        grid->addWidget(new QLabel(caption, group), row, 0);
        from = field(group, name + QStringLiteral("From"), 60);
        to = field(group, name + QStringLiteral("To"), 60);
        from->setAccessibleName(caption + QStringLiteral(" 最小"));
        to->setAccessibleName(caption + QStringLiteral(" 最大"));
        grid->addWidget(from, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("至"), group), row, 2);
        grid->addWidget(to, row, 3);
        ++row;
    };
    rangeRow(QStringLiteral("和值"), QStringLiteral("filterSum"), sumFrom_, sumTo_);
    rangeRow(QStringLiteral("跨度"), QStringLiteral("filterSpan"), spanFrom_, spanTo_);
    grid->addWidget(new QLabel(QStringLiteral("奇偶比"), group), row, 0);
    oddEven_ = new QComboBox(group);
    oddEven_->setObjectName(QStringLiteral("filterOddEven"));
    oddEven_->setAccessibleName(QStringLiteral("奇偶比"));
    grid->addWidget(oddEven_, row, 1, 1, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("大小比"), group), row, 0);
    bigSmall_ = new QComboBox(group);
    bigSmall_->setObjectName(QStringLiteral("filterBigSmall"));
    bigSmall_->setAccessibleName(QStringLiteral("大小比"));
    grid->addWidget(bigSmall_, row, 1, 1, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("012路"), group), row, 0);
    route_ = field(group, QStringLiteral("filterRoute"), 160, QStringLiteral("每位0/1/2，*为不限"));
    route_->setAccessibleName(QStringLiteral("012路"));
    grid->addWidget(route_, row, 1, 1, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("胆码(全包含)"), group), row, 0);
    anyDans_ = field(group, QStringLiteral("filterDans"), 160);
    anyDans_->setAccessibleName(QStringLiteral("胆码(全包含)"));
    grid->addWidget(anyDans_, row, 1, 1, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("杀号"), group), row, 0);
    anyKills_ = field(group, QStringLiteral("filterKills"), 160);
    anyKills_->setAccessibleName(QStringLiteral("杀号"));
    grid->addWidget(anyKills_, row, 1, 1, 3);
    ++row;

    // Per position: 定位胆 and 定位杀号, one row a position of the play.
    grid->addWidget(new QLabel(QStringLiteral("定位胆"), group), 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("定位杀号"), group), 0, 6);
    // Position rows take grid rows 1 to kMaxPositions in columns 4 to 6, beside the left-hand
    // rows; row 0 holds their headings.
    for (int i = 0; i < kMaxPositions; ++i) {
        positionLabels_[i] = new QLabel(QStringLiteral("第%1位").arg(i + 1), group);
        positionDans_[i] = field(group, QStringLiteral("filterPositionDans%1").arg(i + 1), 120);
        positionKills_[i] = field(group, QStringLiteral("filterPositionKills%1").arg(i + 1), 120);
        positionDans_[i]->setAccessibleName(QStringLiteral("第%1位 定位胆").arg(i + 1));
        positionKills_[i]->setAccessibleName(QStringLiteral("第%1位 定位杀号").arg(i + 1));
        grid->addWidget(positionLabels_[i], i + 1, 4);
        grid->addWidget(positionDans_[i], i + 1, 5);
        grid->addWidget(positionKills_[i], i + 1, 6);
    }
    auto *formsRow = new QHBoxLayout;
    formsRow->addWidget(new QLabel(QStringLiteral("形态(三星)"), group));
    const char *formNames[] = {"豹子", "组三", "组六"};
    for (int i = 0; i < 3; ++i) {
        forms_[i] = new QCheckBox(QString::fromUtf8(formNames[i]), group);
        forms_[i]->setObjectName(QStringLiteral("filterForm%1").arg(i));
        formsRow->addWidget(forms_[i]);
    }
    noConsecutive_ = new QCheckBox(QStringLiteral("不含连号"), group);
    noConsecutive_->setObjectName(QStringLiteral("filterNoConsecutive"));
    formsRow->addWidget(noConsecutive_);
    // 容错: at least this many of the set conditions; "全部" for every one.
    formsRow->addWidget(new QLabel(QStringLiteral("容错：至少满足"), group));
    atLeast_ = new QSpinBox(group);
    atLeast_->setObjectName(QStringLiteral("filterAtLeast"));
    atLeast_->setAccessibleName(QStringLiteral("容错：至少满足的条件数"));
    // 0 is the lowest value and shows as 全部 through the special value text; fields() leaves
    // atLeast out at 0.
    atLeast_->setRange(0, 3 * kMaxPositions + 9);
    atLeast_->setSpecialValueText(QStringLiteral("全部"));
    formsRow->addWidget(atLeast_);
    formsRow->addWidget(new QLabel(QStringLiteral("个条件"), group));
    formsRow->addStretch();
    // Below the rows of the positions, however many a play has.
    const int below = std::max(8, kMaxPositions + 1);
    grid->addLayout(formsRow, below, 0, 1, 7);

    count_ = new QLabel(group);
    count_->setObjectName(QStringLiteral("filterCount"));
    // What is shown here may run long (a condition's mistake): it wraps
    // rather than widen the window.
    count_->setWordWrap(true);
    grid->addWidget(count_, below + 1, 0, 1, 7);

    auto *startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel(QStringLiteral("出号注数"), this));
    wanted_ = field(this, QStringLiteral("filterWanted"), 100, QStringLiteral("如 100"));
    wanted_->setAccessibleName(QStringLiteral("出号注数"));
    startRow->addWidget(wanted_);
    auto *startButton = new VbButton(QStringLiteral("开始出号"), this);
    startButton->setObjectName(QStringLiteral("filterStart"));
    startButton->setBackColor(colors::green);
    startRow->addWidget(startButton);
    clamp_ = new QLabel(this);
    clamp_->setObjectName(QStringLiteral("filterClamp"));
    clamp_->setWordWrap(true);
    startRow->addWidget(clamp_, 1);
    connect_busy(startButton, [this] { start(); });

    result_ = new ResultPanel(context_, QStringLiteral("filter"), this);

    // The bar gets two callbacks. One packs the chooser's reading and fields() into a scheme; the
    // other hands a chosen scheme to applyScheme.
    schemes_ = new SchemeBar(
        context_,
        [this] {
            FilterScheme scheme;
            scheme.play = &chooser_->reading();
            scheme.fields = fields();
            return scheme;
        },
        [this](const FilterScheme &scheme) { applyScheme(scheme); }, this);

    auto *left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(schemes_);
    left->addWidget(group);
    left->addLayout(startRow);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(result_, 2);

    connect(chooser_, &PlayChooser::changed, this, [this] { playChanged(); });
    // Each line edit in the group recounts on every change of its text.
    for (QLineEdit *e : group->findChildren<QLineEdit *>()) {
        if (e != wanted_)
            connect(e, &QLineEdit::textChanged, this, [this] { recount(); });
    }
    for (QComboBox *c : {oddEven_, bigSmall_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { recount(); });
    // findChildren searches the whole tab, so every check box under it recounts when toggled.
    for (QCheckBox *c : findChildren<QCheckBox *>())
        connect(c, &QCheckBox::toggled, this, [this] { recount(); });
    connect(atLeast_, &QSpinBox::valueChanged, this, [this] { recount(); });
    // Runs once after all connections, to fill the ratio lists and placeholders and show the first
    // count.
    playChanged();
}

const PlayType &FilterTab::play() const
{
    return chooser_->play();
}

void FilterTab::playChanged()
{
    const BetShape &shape = play().shape;
    const int k = shape.k;
    // The ratio lists follow the play's count of numbers: k:0 down to 0:k.
    for (QComboBox *c : {oddEven_, bigSmall_}) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItem(QStringLiteral("不限"));
        for (int first = k; first >= 0; --first)
            c->addItem(QStringLiteral("%1:%2").arg(first).arg(k - first));
    }
    // 定位胆 names every position of the draw, other plays their own numbers'.
    for (int i = 0; i < kMaxPositions; ++i) {
        // Rows past the play's positions are hidden, and fields() also drops whatever they still
        // hold.
        positionLabels_[i]->setVisible(i < shape.positions());
        positionDans_[i]->setVisible(i < shape.positions());
        positionKills_[i]->setVisible(i < shape.positions());
    }
    showFormats(shape);
    // The forms apply only to three-digit plays. Elsewhere they are disabled, and fields() ignores
    // their checks.
    const bool threeDigits = shape.kind == ShapeKind::Digits && k == 3;
    for (QCheckBox *f : forms_)
        f->setEnabled(threeDigits);
    // Results of the old play are cleared, and the single recount at the end covers the rebuilt
    // lists.
    clamp_->clear();
    result_->clear();
    recount();
}

void FilterTab::showFormats(const BetShape &shape)
{
    // The numbers as parse_number_set reads them: SSC digits, the others
    // numbers of two digits; an example in the play's own range.
    const QString numbers = shape.lottery == Lottery::Ssc  ? QStringLiteral("如 0 3 7")
                            : shape.kind == ShapeKind::Sum ? QStringLiteral("如 03 11 19")
                            : shape.high == 10             ? QStringLiteral("如 01 05 10")
                                                           : QStringLiteral("如 01 05 09");
    for (QLineEdit *e : {anyDans_, anyKills_})
        e->setPlaceholderText(numbers);
    for (int i = 0; i < kMaxPositions; ++i) {
        positionDans_[i]->setPlaceholderText(numbers);
        positionKills_[i]->setPlaceholderText(numbers);
    }
    // Whole numbers; the examples are the smallest and largest the play allows.
    const auto example = [](int v) { return QStringLiteral("如 %1").arg(v); };
    sumFrom_->setPlaceholderText(example(sum_range(shape).low));
    sumTo_->setPlaceholderText(example(sum_range(shape).high));
    spanFrom_->setPlaceholderText(example(span_range(shape).low));
    spanTo_->setPlaceholderText(example(span_range(shape).high));
}

namespace {

const QString kSection = QStringLiteral("filter");

} // namespace

// The key-to-box table shared by restore, remember, fields and applyScheme. The keys are what
// memory and schemes store, so renaming one loses saved values. It covers every position up to
// kMaxPositions and includes wanted_, which fields and applyScheme skip.
std::vector<std::pair<QString, QLineEdit *>> FilterTab::textBoxes() const
{
    std::vector<std::pair<QString, QLineEdit *>> out{
        {QStringLiteral("sumFrom"), sumFrom_},   {QStringLiteral("sumTo"), sumTo_},
        {QStringLiteral("spanFrom"), spanFrom_}, {QStringLiteral("spanTo"), spanTo_},
        {QStringLiteral("route"), route_},       {QStringLiteral("dans"), anyDans_},
        {QStringLiteral("kills"), anyKills_},    {QStringLiteral("wanted"), wanted_}};
    for (int i = 0; i < kMaxPositions; ++i) {
        out.emplace_back(QStringLiteral("positionDans%1").arg(i + 1), positionDans_[i]);
        out.emplace_back(QStringLiteral("positionKills%1").arg(i + 1), positionKills_[i]);
    }
    return out;
}

void FilterTab::restore(ToolMemory &memory)
{
    chooser_->restore(memory, kSection);
    for (const auto &[key, box] : textBoxes())
        box->setText(memory.value(kSection, key));
    // A ratio the play no longer offers is left at 不限.
    for (const auto &[key, box] :
         {std::pair{QStringLiteral("oddEven"), oddEven_}, std::pair{QStringLiteral("bigSmall"), bigSmall_}}) {
        const int at = box->findText(memory.value(kSection, key));
        // findText gives -1 for a text not in the list and 0 for 不限, and both leave index 0.
        box->setCurrentIndex(at > 0 ? at : 0);
    }
    for (int i = 0; i < 3; ++i)
        forms_[i]->setChecked(memory.value(kSection, QStringLiteral("form%1").arg(i)) == u"1");
    noConsecutive_->setChecked(memory.value(kSection, QStringLiteral("noConsecutive")) == u"1");
    // Text that is not a number reads as 0, which is 全部.
    atLeast_->setValue(memory.value(kSection, QStringLiteral("atLeast")).toInt());
    schemes_->attach(memory);
}

void FilterTab::remember(ToolMemory &memory) const
{
    chooser_->remember(memory, kSection);
    for (const auto &[key, box] : textBoxes())
        memory.setValue(kSection, key, box->text());
    // 不限 is saved as empty text, which matches no item in the list, so restore puts the box back
    // at index 0.
    memory.setValue(kSection, QStringLiteral("oddEven"),
                    oddEven_->currentIndex() > 0 ? oddEven_->currentText() : QString());
    memory.setValue(kSection, QStringLiteral("bigSmall"),
                    bigSmall_->currentIndex() > 0 ? bigSmall_->currentText() : QString());
    // Flags are saved as 1 and 0, and restore treats only 1 as checked.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    for (int i = 0; i < 3; ++i)
        memory.setValue(kSection, QStringLiteral("form%1").arg(i), flag(forms_[i]->isChecked()));
    memory.setValue(kSection, QStringLiteral("noConsecutive"), flag(noConsecutive_->isChecked()));
    memory.setValue(kSection, QStringLiteral("atLeast"), QString::number(atLeast_->value()));
}

ConditionFields FilterTab::fields() const
{
    ConditionFields out;
    // Only boxes with non-blank text enter the map, and never wanted_, so an empty box sets no
    // condition; the text is kept untrimmed.
    for (const auto &[key, box] : textBoxes()) {
        if (box != wanted_ && !box->text().trimmed().isEmpty())
            out[key] = box->text();
    }
    // Positions the play does not have are not its conditions.
    for (int i = play().shape.positions(); i < kMaxPositions; ++i) {
        out.erase(QStringLiteral("positionDans%1").arg(i + 1));
        out.erase(QStringLiteral("positionKills%1").arg(i + 1));
    }
    // The ratios enter only when not 不限, by their shown text such as 2:1.
    if (oddEven_->currentIndex() > 0)
        out[QStringLiteral("oddEven")] = oddEven_->currentText();
    if (bigSmall_->currentIndex() > 0)
        out[QStringLiteral("bigSmall")] = bigSmall_->currentText();
    const BetShape &shape = play().shape;
    // The form flags enter only for three-digit plays, matching the check boxes playChanged
    // enables.
    if (shape.kind == ShapeKind::Digits && shape.k == 3) {
        for (int i = 0; i < 3; ++i) {
            if (forms_[i]->isChecked())
                out[QStringLiteral("form%1").arg(i)] = QStringLiteral("1");
        }
    }
    if (noConsecutive_->isChecked())
        out[QStringLiteral("noConsecutive")] = QStringLiteral("1");
    if (atLeast_->value() > 0)
        out[QStringLiteral("atLeast")] = QString::number(atLeast_->value());
    return out;
}

void FilterTab::applyScheme(const FilterScheme &scheme)
{
    // The play is chosen first, so the ratio texts below are looked up in the lists as they stand
    // after the choice.
    if (scheme.play)
        chooser_->choose(*scheme.play);
    const auto value = [&](const QString &key) {
        const auto it = scheme.fields.find(key);
        return it == scheme.fields.end() ? QString() : it->second;
    };
    // Every box the scheme does not set is emptied: a scheme is the whole set.
    for (const auto &[key, box] : textBoxes()) {
        // wanted_ is left alone because the count to draw is not part of a scheme.
        if (box != wanted_)
            box->setText(value(key));
    }
    for (const auto &[key, box] :
         {std::pair{QStringLiteral("oddEven"), oddEven_}, std::pair{QStringLiteral("bigSmall"), bigSmall_}}) {
        const int at = box->findText(value(key));
        // As in restore, a text not in the list leaves 不限.
        box->setCurrentIndex(at > 0 ? at : 0);
    }
    for (int i = 0; i < 3; ++i)
        forms_[i]->setChecked(value(QStringLiteral("form%1").arg(i)) == u"1");
    noConsecutive_->setChecked(value(QStringLiteral("noConsecutive")) == u"1");
    // A scheme without atLeast reads as 0, which is 全部.
    atLeast_->setValue(value(QStringLiteral("atLeast")).toInt());
    // The edits above may already have recounted through their signals; this call covers a scheme
    // that changed nothing.
    recount();
}

Result<BetConditions> FilterTab::conditions() const
{
    // The Result carries the failure reason that recount and start show.
    return read_conditions(play().shape, fields());
}

void FilterTab::recount()
{
    const Result<BetConditions> c = conditions();
    if (!c) {
        count_->setText(QStringLiteral("条件有误：") + c.failure().reason);
        return;
    }
    const int total = play().shape.total();
    // The number of the play's bets that pass the conditions, shown against the play's total.
    const int passing = filtered_count(play().shape, *c);
    QString text = passing == 0 ? QStringLiteral("符合条件：0注（条件互相矛盾，没有号码可出）")
                                : QStringLiteral("符合条件：%1注（全部%2注）").arg(passing).arg(total);
    const int set = set_conditions(play().shape, *c);
    // The 容错 note appears only when atLeast is above 0 and below the number of set conditions.
    // With 5 set and atLeast 3 it shows; with atLeast 0, 5 or more it does not.
    if (c->atLeast > 0 && c->atLeast < set)
        text += QStringLiteral("；容错：已设%1个条件，至少满足%2个").arg(set).arg(c->atLeast);
    count_->setText(text);
}

void FilterTab::start()
{
    // A refused start leaves the last draw's note and list as they were.
    const int wanted = count_from_text(wanted_->text(), 0, std::numeric_limits<int>::max());
    if (wanted <= 0) {
        context_.services.messages->show(QStringLiteral("请设置注数后再点【开始出号】"), QStringLiteral("提示"));
        return;
    }
    const Result<BetConditions> c = conditions();
    if (!c) {
        context_.services.messages->show(QStringLiteral("条件有误：") + c.failure().reason, QStringLiteral("提示"));
        return;
    }
    clamp_->clear();
    Rng rng;
    // filtered_draw reports how many bets pass (available), how many were wanted and drawn, and
    // the drawn bets in half.
    FilteredDraw draw = filtered_draw(play().shape, *c, wanted, rng);
    if (draw.available == 0) {
        // With nothing passing, the old results are cleared before the prompt.
        result_->clear();
        context_.services.messages->show(QStringLiteral("没有符合条件的号码，请放宽条件后再出号"),
                                         QStringLiteral("提示"));
        return;
    }
    if (draw.drawn < draw.wanted) {
        // With fewer passing bets than wanted, all of them are drawn. Both %1 places take the
        // drawn count, so 40 passing and 100 wanted read 符合条件的只有40注，已出40注（要求100注）.
        clamp_->setText(QStringLiteral("符合条件的只有%1注，已出%1注（要求%2注）").arg(draw.drawn).arg(draw.wanted));
    }
    // The export name joins 条件出号 with the chosen reading.
    result_->publish(play(), std::move(draw.half), tool_export_name(u"条件出号", chooser_->reading()));
}

void FilterTab::fillFromHistory(const ConditionFill &fill)
{
    const std::pair<const std::optional<QString> &, QLineEdit *> boxes[] = {
        {fill.dans, anyDans_}, {fill.kills, anyKills_}, {fill.sumFrom, sumFrom_}, {fill.sumTo, sumTo_}};
    // Only the values present are written, and absent ones leave their boxes as they are. Each
    // written box recounts through its textChanged connection.
    for (const auto &[text, box] : boxes) {
        if (text)
            box->setText(*text);
    }
}
