#include "toolbox/set_ops_tab.h"

#include "panels/mycode.h"
#include "platform/services.h"
#include "toolbox/result_panel.h"
#include "toolbox/tool_context.h"
#include "tools/tool_bets.h"
#include "widgets/busy_cursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kListNames = QStringLiteral("ABCDE");

} // namespace

SetOpsTab::SetOpsTab(ToolContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    const ChoiceBar bar =
        make_choice_bar(this, context_, QStringLiteral("setops"), QStringLiteral("工具箱大底运算说明"));
    auto *top = bar.layout;
    lottery_ = bar.lottery;
    play_ = bar.play;

    auto *grid = new QGridLayout;
    for (int i = 0; i < kLists; ++i) {
        const QString letter = kListNames.mid(i, 1);
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(QStringLiteral("列表") + letter, this));
        lists_[i] = new VbMemoBox(this);
        lists_[i]->setObjectName(QStringLiteral("setopsList") + letter);
        lists_[i]->setAccessibleName(QStringLiteral("列表") + letter);
        column->addWidget(lists_[i], 1);
        listCounts_[i] = new QLabel(this);
        listCounts_[i]->setObjectName(QStringLiteral("setopsCount") + letter);
        column->addWidget(listCounts_[i]);
        auto *buttons = new QHBoxLayout;
        auto *paste = new VbButton(QStringLiteral("粘贴"), this);
        paste->setObjectName(QStringLiteral("setopsPaste") + letter);
        auto *load = new VbButton(QStringLiteral("载入文件"), this);
        load->setObjectName(QStringLiteral("setopsLoad") + letter);
        auto *clear = new VbButton(QStringLiteral("清空"), this);
        clear->setObjectName(QStringLiteral("setopsClear") + letter);
        for (VbButton *b : {paste, load, clear})
            b->setArea(QStringLiteral("列表") + letter);
        buttons->addWidget(paste);
        buttons->addWidget(load);
        buttons->addWidget(clear);
        column->addLayout(buttons);
        grid->addLayout(column, 0, i);
        connect_busy(paste, [this, i] { lists_[i]->setText(context_.code.get_ztb()); });
        connect_busy(load, [this, i] {
            if (const std::optional<QString> text = load_list_file(context_))
                lists_[i]->setText(*text);
        });
        connect(clear, &QPushButton::clicked, this, [this, i] {
            lists_[i]->setText(QString());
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
    opRow->addWidget(operation_);
    opRow->addWidget(new QLabel(QStringLiteral("k="), this));
    atLeast_ = new QSpinBox(this);
    atLeast_->setObjectName(QStringLiteral("setopsAtLeast"));
    atLeast_->setAccessibleName(QStringLiteral("k"));
    atLeast_->setRange(1, kLists);
    atLeast_->setValue(2);
    opRow->addWidget(atLeast_);
    auto *runButton = new VbButton(QStringLiteral("开始运算"), this);
    runButton->setObjectName(QStringLiteral("setopsRun"));
    runButton->setBackColor(colors::green);
    opRow->addWidget(runButton);
    opRow->addStretch();
    connect_busy(runButton, [this] { run(); });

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

    connect(lottery_, &QComboBox::currentIndexChanged, this, [this] { fillPlays(); });
    fillPlays();
}

const PlayType &SetOpsTab::play() const
{
    return chosen_tool_play(lottery_, play_);
}

void SetOpsTab::fillPlays()
{
    fill_play_types(lottery_, play_);
}

void SetOpsTab::run()
{
    const PlayType &p = play();
    const SetOperation op = SetOperation(operation_->currentIndex());
    std::vector<CleanedList> cleaned;
    std::vector<int> used; // list indexes, in order
    for (int i = 0; i < kLists; ++i) {
        listCounts_[i]->clear();
        const QString text = lists_[i]->text();
        if (text.trimmed().isEmpty())
            continue;
        CleanedList list = clean_list(p.shape, text);
        if (const Outcome fits = page_big_base_fits(p.shape, list); !fits) {
            const QString why =
                QStringLiteral("列表") + kListNames.mid(i, 1) + QStringLiteral("：") + fits.failure().reason;
            // Nothing of this run is shown: the old result stays as it was.
            context_.services.messages->show(why, QStringLiteral("提示"));
            return;
        }
        cleaned.push_back(std::move(list));
        used.push_back(i);
    }
    const int needed = op == SetOperation::Dedupe ? 1 : 2;
    if (int(cleaned.size()) < needed) {
        context_.services.messages->show(needed == 1 ? QStringLiteral("请先在列表A中填入号码")
                                                     : QStringLiteral("请至少填入两个列表"),
                                         QStringLiteral("提示"));
        return;
    }
    if (op == SetOperation::Dedupe && used.front() != 0) {
        context_.services.messages->show(QStringLiteral("去重针对列表A，请先在列表A中填入号码"),
                                         QStringLiteral("提示"));
        return;
    }

    std::vector<const std::vector<std::uint32_t> *> views;
    for (const CleanedList &list : cleaned)
        views.push_back(&list.ordinals);
    const SetResult r = set_operation(p.shape.total(), views, op, atLeast_->value());

    QStringList before;
    for (std::size_t j = 0; j < cleaned.size(); ++j) {
        const CleanedList &list = cleaned[j];
        QString counts = QStringLiteral("%1注，不同%2注").arg(list.ordinals.size()).arg(r.distinct[j]);
        if (list.invalid > 0)
            counts += QStringLiteral("，%1条不是%2的号码，已忽略").arg(list.invalid).arg(p.name.toString());
        listCounts_[used[j]]->setText(counts);
        before << QStringLiteral("列表") + kListNames.mid(used[j], 1) + QStringLiteral("：") + counts;
    }
    summary_->setText(QStringLiteral("运算前：") + before.join(QStringLiteral("；")) +
                      QStringLiteral("\n运算后：%1注").arg(r.ordinals.size()));
    result_->publish(p, alternate_halves(p.shape.total(), r.ordinals),
                     QStringLiteral("大底运算") + p.exportName.toString());
}
