/*
 * Combines up to five lists, A to E, with one set operation. Each column can be pasted into,
 * loaded from a file or cleared, and sources_ keeps the file each list came from. run cleans each
 * non-empty list for the chosen play's shape and checks it against the page limits. It then passes
 * the ordinal vectors to set_operation and shows per-list counts, a before/after summary and the
 * result. operationChanged keeps k and lists B to E enabled only when the operation reads them.
 * remember and restore store the play, the operation index, k and the file paths in section
 * "setops".
 */
#include "toolbox/set_ops_tab.h"

#include "panels/mycode.h"
#include "platform/services.h"
#include "toolbox/result_panel.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/list_limits.h"
#include "tools/tool_bets.h"
#include "widgets/busy_cursor.h"
#include "widgets/list_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Letter i of this string names list i: 0 gives "A" and 4 gives "E". The string has one letter for
// each of the kLists lists.
const QString kListNames = QStringLiteral("ABCDE");

} // namespace

SetOpsTab::SetOpsTab(ToolContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    const ChoiceBar bar =
        make_choice_bar(this, context_, QStringLiteral("setops"), QStringLiteral("工具箱大底运算说明"));
    auto *top = bar.layout;
    chooser_ = bar.chooser;

    auto *grid = new QGridLayout;
    for (int i = 0; i < kLists; ++i) {
        const QString letter = kListNames.mid(i, 1);
        // Each list in a column of its own, so that 去重 can switch off B to E whole.
        listColumns_[i] = new QWidget(this);
        auto *column = new QVBoxLayout(listColumns_[i]);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new QLabel(QStringLiteral("列表") + letter, listColumns_[i]));
        lists_[i] = new VbListBox(listColumns_[i]);
        lists_[i]->setObjectName(QStringLiteral("setopsList") + letter);
        lists_[i]->setAccessibleName(QStringLiteral("列表") + letter);
        column->addWidget(lists_[i], 1);
        listCounts_[i] = new QLabel(listColumns_[i]);
        listCounts_[i]->setObjectName(QStringLiteral("setopsCount") + letter);
        // The counts name the play and what was ignored: they wrap within
        // the column rather than widen the window.
        listCounts_[i]->setWordWrap(true);
        column->addWidget(listCounts_[i]);
        // The buttons one above the other: five columns of them fit a
        // narrow screen.
        auto *buttons = new QVBoxLayout;
        auto *paste = new VbButton(QStringLiteral("粘贴"), listColumns_[i]);
        paste->setObjectName(QStringLiteral("setopsPaste") + letter);
        auto *load = new VbButton(QStringLiteral("载入文件"), listColumns_[i]);
        load->setObjectName(QStringLiteral("setopsLoad") + letter);
        auto *clear = new VbButton(QStringLiteral("清空"), listColumns_[i]);
        clear->setObjectName(QStringLiteral("setopsClear") + letter);
        for (VbButton *b : {paste, load, clear})
            b->setArea(QStringLiteral("列表") + letter);
        buttons->addWidget(paste);
        buttons->addWidget(load);
        buttons->addWidget(clear);
        column->addLayout(buttons);
        grid->addWidget(listColumns_[i], 0, i);
        // Typing or any other text change drops the remembered file. setList writes sources_ after
        // setText, so that if setText emits textChanged the handler's clearing does not wipe the
        // new source.
        connect(lists_[i], &VbListBox::textChanged, this, [this, i] { sources_[i].clear(); });
        // When nothing is pasted, the list is left alone. Pasted text comes from no file, so its
        // source is empty.
        connect_busy(paste, [this, i] {
            if (const std::optional<QString> pasted = paste_list(context_, kBetListLimits))
                setList(i, *pasted, {});
        });
        connect_busy(load, [this, i] {
            if (const std::optional<LoadedList> loaded = load_list_file(context_, kBetListLimits))
                setList(i, loaded->text, loaded->path);
        });
        // The count label is cleared as well, because it describes the list as it was at the last
        // run.
        connect(clear, &QPushButton::clicked, this, [this, i] {
            setList(i, {}, {});
            listCounts_[i]->clear();
        });
    }

    auto *opRow = new QHBoxLayout;
    opRow->addWidget(new QLabel(QStringLiteral("运算"), this));
    operation_ = new QComboBox(this);
    operation_->setObjectName(QStringLiteral("setopsOperation"));
    operation_->setAccessibleName(QStringLiteral("运算"));
    // In the order of SetOperation.
    operation_->addItems({QStringLiteral("并集（在任一列表中）"), QStringLiteral("交集（在每个列表中）"),
                          QStringLiteral("差集 A−B（在A中、不在其余列表中）"),
                          QStringLiteral("对称差（只在一个列表中）"), QStringLiteral("去重（列表A每注留一次）"),
                          QStringLiteral("至少在k个列表中")});
    // The longest entry need not set the row's width; the list shows it whole.
    operation_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width comes from about ten characters rather than from the longest operation name.
    operation_->setMinimumContentsLength(10);
    opRow->addWidget(operation_, 1);
    opRow->addWidget(new QLabel(QStringLiteral("k="), this));
    atLeast_ = new QSpinBox(this);
    atLeast_->setObjectName(QStringLiteral("setopsAtLeast"));
    atLeast_->setAccessibleName(QStringLiteral("k"));
    // k runs from 1 to the number of lists, 5, and starts at 2.
    atLeast_->setRange(1, kLists);
    atLeast_->setValue(2);
    opRow->addWidget(atLeast_);
    auto *runButton = new VbButton(QStringLiteral("开始运算"), this);
    runButton->setObjectName(QStringLiteral("setopsRun"));
    runButton->setBackColor(colors::green);
    opRow->addWidget(runButton);
    connect_busy(runButton, [this] { run(); });
    // The constructor also calls operationChanged once at its end, so the enabled state matches
    // the first operation before any change.
    connect(operation_, &QComboBox::currentIndexChanged, this, [this] { operationChanged(); });

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("setopsSummary"));
    summary_->setWordWrap(true);
    result_ = new ResultPanel(context_, QStringLiteral("setops"), this);

    auto *bottom = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addLayout(opRow);
    left->addWidget(summary_);
    left->addStretch();
    bottom->addLayout(left, 1);
    bottom->addWidget(result_, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom, 1);
    operationChanged();
}

const PlayType &SetOpsTab::play() const
{
    return chooser_->play();
}

void SetOpsTab::setList(int i, const QString &text, const QString &source)
{
    lists_[i]->setText(text);
    sources_[i] = source;
}

void SetOpsTab::operationChanged()
{
    // The combo index is read directly as a SetOperation, so the items must stay in enum order.
    // For 去重, columns 1 to 4 (B to E) are disabled whole.
    const SetOperation op = SetOperation(operation_->currentIndex());
    atLeast_->setEnabled(op == SetOperation::AtLeast);
    for (int i = 1; i < kLists; ++i)
        listColumns_[i]->setEnabled(op != SetOperation::Dedupe);
}

namespace {

const QString kSection = QStringLiteral("setops");

// Example: list 0 gives the key "fileA".
QString fileKey(int i)
{
    return QStringLiteral("file") + kListNames.mid(i, 1);
}

} // namespace

void SetOpsTab::restore(ToolMemory &memory)
{
    chooser_->restore(memory, kSection);
    bool known = false;
    // A stored value that is missing, not a number or outside the combo's range leaves the current
    // operation as it is.
    const int op = memory.value(kSection, QStringLiteral("operation")).toInt(&known);
    if (known && op >= 0 && op < operation_->count())
        operation_->setCurrentIndex(op);
    const int k = memory.value(kSection, QStringLiteral("atLeast")).toInt(&known);
    // k is restored only when it lies within the spin box's 1 to 5 range.
    if (known && k >= atLeast_->minimum() && k <= atLeast_->maximum())
        atLeast_->setValue(k);
    for (int i = 0; i < kLists; ++i) {
        const QString path = memory.value(kSection, fileKey(i));
        // Only a list whose remembered file can be read again is filled, and that list keeps the
        // path as its source.
        if (const std::optional<QString> text = reload_list_file(path, kBetListLimits))
            setList(i, *text, path);
    }
}

void SetOpsTab::remember(ToolMemory &memory) const
{
    chooser_->remember(memory, kSection);
    // Pasted or typed lists have an empty source, so restore has no file to load for them.
    memory.setValue(kSection, QStringLiteral("operation"), QString::number(operation_->currentIndex()));
    memory.setValue(kSection, QStringLiteral("atLeast"), QString::number(atLeast_->value()));
    for (int i = 0; i < kLists; ++i)
        memory.setValue(kSection, fileKey(i), sources_[i]);
}

void SetOpsTab::run()
{
    const PlayType &p = play();
    const SetOperation op = SetOperation(operation_->currentIndex());
    const auto refuse = [this](const QString &why) {
        // Nothing of this run is shown: the counts, the summary and the old
        // result stay as they were.
        context_.services.messages->show(why, QStringLiteral("提示"));
    };
    // 差集 and 去重 start from list A: without it there is nothing to start
    // from, and the other lists must not stand in for it.
    if ((op == SetOperation::Difference || op == SetOperation::Dedupe) && lists_[0]->text().trimmed().isEmpty()) {
        refuse(op == SetOperation::Dedupe ? QStringLiteral("去重针对列表A，请先在列表A中填入号码")
                                          : QStringLiteral("差集是列表A减去其余列表，请先在列表A中填入号码"));
        return;
    }
    std::vector<CleanedList> cleaned;
    std::vector<int> used; // list indexes, in order
    // 去重 reads only list A; every other operation reads all five lists.
    const int lists = op == SetOperation::Dedupe ? 1 : kLists;
    for (int i = 0; i < lists; ++i) {
        const QString text = lists_[i]->text();
        // Empty lists are skipped, and used maps each cleaned list back to its column. Example:
        // with A and C filled, used is {0, 2} and cleaned[1] is list C.
        if (text.trimmed().isEmpty())
            continue;
        CleanedList list = clean_list(p.shape, text);
        // The first list over the page limits stops the run before any count or result changes.
        if (const Outcome fits = page_big_base_fits(p.shape, list); !fits) {
            refuse(QStringLiteral("列表") + kListNames.mid(i, 1) + QStringLiteral("：") + fits.failure().reason);
            return;
        }
        cleaned.push_back(std::move(list));
        used.push_back(i);
    }
    // Every operation except 去重 needs at least two non-empty lists.
    if (op != SetOperation::Dedupe && cleaned.size() < 2) {
        refuse(QStringLiteral("请至少填入两个列表"));
        return;
    }

    // The views point into cleaned, which is not resized after this point, so the pointers stay
    // valid through set_operation.
    std::vector<const std::vector<std::uint32_t> *> views;
    for (const CleanedList &list : cleaned)
        views.push_back(&list.ordinals);
    // r.distinct[j] is read for cleaned list j, in the same order as the views.
    const SetResult r = set_operation(p.shape.total(), views, op, atLeast_->value());

    QStringList before;
    // Every count is cleared first, so skipped lists do not keep figures from an earlier run.
    for (QLabel *count : listCounts_)
        count->clear();
    for (std::size_t j = 0; j < cleaned.size(); ++j) {
        const CleanedList &list = cleaned[j];
        QString counts = QStringLiteral("%1注，不同%2注").arg(list.ordinals.size()).arg(r.distinct[j]);
        // The ignored entries are named by the play's title. Example: "5注，不同4注，2条不是…的号码，已忽略".
        if (list.invalid > 0)
            counts += QStringLiteral("，%1条不是%2的号码，已忽略")
                          .arg(list.invalid)
                          .arg(chooser_->reading().title.toString());
        listCounts_[used[j]]->setText(counts);
        before << QStringLiteral("列表") + kListNames.mid(used[j], 1) + QStringLiteral("：") + counts;
    }
    // The summary joins one entry per used list, then gives the size of the result on a second
    // line.
    summary_->setText(QStringLiteral("运算前：") + before.join(QStringLiteral("；")) +
                      QStringLiteral("\n运算后：%1注").arg(r.ordinals.size()));
    result_->publish(p, alternate_halves(p.shape.total(), r.ordinals),
                     tool_export_name(u"大底运算", chooser_->reading()));
}
