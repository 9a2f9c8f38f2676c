#include "toolbox/check_tab.h"

#include "lottery/export_name.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "toolbox/hit_plot.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/history_book.h"
#include "tools/list_ops.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

CheckTab::CheckTab(ToolContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    auto *runButton = new VbButton(QStringLiteral("开始验证"), this);
    runButton->setObjectName(QStringLiteral("checkRun"));
    runButton->setBackColor(colors::green);
    // The draws kept in 开奖历史 stand in for a pasted history.
    auto *stored = new VbButton(QStringLiteral("读入开奖历史"), this);
    stored->setObjectName(QStringLiteral("checkStoredHistory"));
    const ChoiceBar bar = make_choice_bar(this, context_, QStringLiteral("check"), QStringLiteral("工具箱大底验证说明"),
                                          {stored, runButton});
    auto *top = bar.layout;
    chooser_ = bar.chooser;
    connect_busy(runButton, [this] { run(); });

    // Left: the two inputs; right: what the check found.
    auto *inputs = new QVBoxLayout;
    const auto inputBox = [&](const QString &caption, const QString &name, QString &source) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, this), 1);
        // Named by the caption up to its note in brackets.
        const QString area = caption.section(QStringLiteral("（"), 0, 0);
        auto *paste = new VbButton(QStringLiteral("粘贴"), this);
        paste->setObjectName(name + QStringLiteral("Paste"));
        paste->setArea(area);
        row->addWidget(paste);
        auto *load = new VbButton(QStringLiteral("载入文件"), this);
        load->setObjectName(name + QStringLiteral("Load"));
        load->setArea(area);
        row->addWidget(load);
        inputs->addLayout(row);
        auto *box = new VbMemoBox(this);
        box->setObjectName(name);
        box->setAccessibleName(area);
        inputs->addWidget(box, 1);
        // Typing or pasting over a loaded file forgets where it came from.
        connect(box, &QPlainTextEdit::textChanged, this, [&source] { source.clear(); });
        connect_busy(paste, [this, box] { box->setText(context_.code.get_ztb()); });
        connect_busy(load, [this, box, &source] {
            if (const std::optional<LoadedList> loaded = load_list_file(context_)) {
                box->setText(loaded->text);
                source = loaded->path;
            }
        });
        return box;
    };
    connect_busy(stored, [this] { history_->setText(history_text(context_.history->draws(play().shape.lottery))); });
    history_ =
        inputBox(QStringLiteral("开奖历史（每行一期，期号可有可无）"), QStringLiteral("checkHistory"), historySource_);
    list_ = inputBox(QStringLiteral("号码列表（大底）"), QStringLiteral("checkList"), listSource_);

    auto *outputs = new QVBoxLayout;
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("checkSummary"));
    summary_->setWordWrap(true);
    outputs->addWidget(summary_);
    plot_ = new HitPlot(this);
    plot_->setObjectName(QStringLiteral("checkPlot"));
    outputs->addWidget(plot_);
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("checkTable"));
    table_->setAccessibleName(QStringLiteral("验证结果"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("期号"), QStringLiteral("开奖号码"), QStringLiteral("是否中奖"), QStringLiteral("中奖号码")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outputs->addWidget(table_, 1);
    outputs->addWidget(new QLabel(QStringLiteral("跳过的行"), this));
    problems_ = new QPlainTextEdit(this);
    problems_->setObjectName(QStringLiteral("checkProblems"));
    problems_->setAccessibleName(QStringLiteral("跳过的行"));
    problems_->setReadOnly(true);
    problems_->setMaximumHeight(90);
    outputs->addWidget(problems_);
    auto *buttons = new QHBoxLayout;
    auto *copy = new VbButton(QStringLiteral("复制表格"), this);
    copy->setObjectName(QStringLiteral("checkCopy"));
    copy->setBackColor(colors::lightBlue);
    auto *exportButton = new VbButton(QStringLiteral("导出表格"), this);
    exportButton->setObjectName(QStringLiteral("checkExport"));
    exportButton->setBackColor(colors::lightYellow);
    buttons->addWidget(copy);
    buttons->addWidget(exportButton);
    buttons->addStretch();
    outputs->addLayout(buttons);
    // Before a check there is no table to hand over.
    connect_busy(copy, [this] { context_.code.copy_bets(tableText_, !tableText_.isEmpty()); });
    connect_busy(exportButton, [this] {
        if (tableText_.isEmpty()) {
            context_.code.tell_no_bets();
            return;
        }
        // Named like a page export; the count is the number of draws checked.
        const ExportOutcome outcome =
            export_result(tableText_, tableDraws_, QStringLiteral("大底验证") + play().title.toString(),
                          *context_.services.desktop, QTime::currentTime());
        context_.services.messages->show(export_message(outcome), kExportTitle);
    });

    auto *body = new QHBoxLayout;
    body->addLayout(inputs, 2);
    body->addLayout(outputs, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
}

const CheckPlay &CheckTab::play() const
{
    return chooser_->reading();
}

namespace {

const QString kSection = QStringLiteral("check");

} // namespace

void CheckTab::restore(ToolMemory &memory)
{
    chooser_->restore(memory, kSection);
    const QString historyPath = memory.value(kSection, QStringLiteral("historyFile"));
    if (const std::optional<QString> text = reload_list_file(historyPath)) {
        history_->setText(*text);
        historySource_ = historyPath;
    }
    const QString listPath = memory.value(kSection, QStringLiteral("listFile"));
    if (const std::optional<QString> text = reload_list_file(listPath)) {
        list_->setText(*text);
        listSource_ = listPath;
    }
}

void CheckTab::remember(ToolMemory &memory) const
{
    chooser_->remember(memory, kSection);
    memory.setValue(kSection, QStringLiteral("historyFile"), historySource_);
    memory.setValue(kSection, QStringLiteral("listFile"), listSource_);
}

void CheckTab::run()
{
    const CheckPlay &p = play();
    const CleanedList list = clean_list(p.shape, list_->text());
    if (const Outcome fits = page_big_base_fits(p.shape, list); !fits) {
        context_.services.messages->show(QStringLiteral("号码列表：") + fits.failure().reason, QStringLiteral("提示"));
        return;
    }
    const DrawHistory history = parse_draw_history(p.shape.lottery, history_->text());

    QStringList skipped;
    for (const DrawProblem &problem : history.problems)
        skipped << QStringLiteral("第%1行 %2：%3").arg(problem.line).arg(problem.text, problem.reason);
    problems_->setPlainText(skipped.join(u'\n'));

    std::vector<std::uint8_t> inList(std::size_t(p.shape.total()), 0);
    for (std::uint32_t o : list.ordinals)
        inList[o] = 1;
    const CheckSummary s = batch_check(p, history.draws, inList);

    table_->setRowCount(int(history.draws.size()));
    std::vector<bool> hits;
    hits.reserve(history.draws.size());
    for (std::size_t i = 0; i < history.draws.size(); ++i) {
        const Draw &d = history.draws[i];
        QStringList bets;
        for (std::uint32_t o : s.rows[i].hits)
            bets << bet_text(p.shape, bet_numbers(p.shape, int(o)));
        const bool hit = !s.rows[i].hits.empty();
        hits.push_back(hit);
        const QString cells[] = {d.issue, d.text, hit ? QStringLiteral("中") : QStringLiteral("不中"),
                                 bets.join(QStringLiteral(","))};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (hit)
                item->setForeground(QColor(0x00, 0x80, 0x00));
            table_->setItem(int(i), c, item);
        }
    }
    plot_->setHits(std::move(hits));

    QString summary = QStringLiteral("共%1期，中%2期，中奖率%3%，最长连续不中%4期；列表%5注")
                          .arg(s.rows.size())
                          .arg(s.hitDraws)
                          .arg(s.hitRate() * 100.0, 0, 'f', 2)
                          .arg(s.longestMissRun)
                          .arg(list.ordinals.size());
    if (list.invalid > 0)
        summary += QStringLiteral("（%1条不是%2的号码，已忽略）").arg(list.invalid).arg(p.title.toString());
    if (!history.problems.empty())
        summary += QStringLiteral("；跳过%1行").arg(history.problems.size());
    summary_->setText(summary);
    tableText_ = check_table_text(p, history.draws, s);
    tableDraws_ = int(history.draws.size());
}
