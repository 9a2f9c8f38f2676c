/*
 * Builds the 大底验证 tab. A play chooser sits on top, with two inputs below it: a draw history and a
 * number list. Each input can be pasted or loaded from a file, and the history can also be read
 * from the stored draws. run reads both inputs, flags the list's ordinals and checks each draw
 * with batch_check. It then fills the table model, the hit plot, the skipped lines, the summary
 * and the cached table text that copy and export hand on. Each input records the file it was
 * loaded from, which remember and restore keep so the file is read again.
 */
#include "toolbox/check_tab.h"

#include "lottery/export_name.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "toolbox/hit_plot.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/history_book.h"
#include "tools/list_limits.h"
#include "tools/list_ops.h"
#include "tools/tool_bets.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace {

// The rows of a check, one a draw, shown by the table as they are: a model
// of its own rather than an item a cell, so that 2,000 draws are shown at
// once instead of cell by cell.
class CheckTableModel : public QAbstractTableModel {
public:
    // One table row holds the issue, the draw's text, 中 or 不中, and the hit bets joined by commas;
    // hit turns the row's text green.
    struct Row {
        QString cells[4];
        bool hit = false;
    };

    explicit CheckTableModel(QObject *parent) : QAbstractTableModel(parent) {}

    // Replaces every row inside a model reset, so the view drops its old rows and reads the new
    // count.
    void setRows(std::vector<Row> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // The table is flat: a valid parent asks for children, and there are none.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // A row past the end gives an empty value. Columns come from the view, which asks only for
        // the 4 that columnCount reports.
        if (!index.isValid() || index.row() >= int(rows_.size()))
            return {};
        const Row &row = rows_[std::size_t(index.row())];
        if (role == Qt::DisplayRole)
            return row.cells[index.column()];
        if (role == Qt::ForegroundRole && row.hit)
            return QColor(0x00, 0x80, 0x00);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QString titles[] = {QStringLiteral("期号"), QStringLiteral("开奖号码"), QStringLiteral("是否中奖"),
                                         QStringLiteral("中奖号码")};
        // Only horizontal display headers are named here; every other header request falls to the
        // base class.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return titles[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<Row> rows_;
};

} // namespace

CheckTab::CheckTab(ToolContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    auto *runButton = new VbButton(QStringLiteral("开始验证"), this);
    runButton->setObjectName(QStringLiteral("checkRun"));
    runButton->setBackColor(colors::green);
    // The draws kept in 开奖历史 stand in for a pasted history.
    auto *stored = new VbButton(QStringLiteral("读入开奖历史"), this);
    stored->setObjectName(QStringLiteral("checkStoredHistory"));
    // The chooser and the top row come from make_choice_bar, which lays out the stored-history and
    // run buttons given to it.
    const ChoiceBar bar = make_choice_bar(this, context_, QStringLiteral("check"), QStringLiteral("工具箱大底验证说明"),
                                          {stored, runButton});
    auto *top = bar.layout;
    chooser_ = bar.chooser;
    connect_busy(runButton, [this] { run(); });

    // Left: the two inputs; right: what the check found.
    auto *inputs = new QVBoxLayout;
    // Builds one input: a caption row with 粘贴 and 载入文件, and a list box beneath. source is the
    // member (historySource_ or listSource_) that records the file the box was loaded from. The
    // lambdas hold source by reference and limits by value.
    const auto inputBox = [&](const QString &caption, const QString &name, QString &source, const ListLimits &limits) {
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
        auto *box = new VbListBox(this);
        box->setObjectName(name);
        box->setAccessibleName(area);
        inputs->addWidget(box, 1);
        // Typing or pasting over a loaded file forgets where it came from.
        connect(box, &VbListBox::textChanged, this, [&source] { source.clear(); });
        connect_busy(paste, [this, box, limits] {
            if (const std::optional<QString> pasted = paste_list(context_, limits))
                box->setText(*pasted);
        });
        // The path is assigned after setText, so a clearing textChanged from that call cannot wipe
        // it.
        connect_busy(load, [this, box, &source, limits] {
            if (const std::optional<LoadedList> loaded = load_list_file(context_, limits)) {
                box->setText(loaded->text);
                source = loaded->path;
            }
        });
        return box;
    };
    // history_ is assigned only below, and the lambda reads the member when clicked. A click
    // writes the stored draws of the chosen play's lottery into the box as text.
    connect_busy(stored, [this] { history_->setText(history_text(context_.history->draws(play().shape.lottery))); });
    history_ = inputBox(QStringLiteral("开奖历史（每行一期，期号可有可无）"), QStringLiteral("checkHistory"),
                        historySource_, kDrawHistoryLimits);
    list_ = inputBox(QStringLiteral("号码列表（大底）"), QStringLiteral("checkList"), listSource_, kBetListLimits);

    auto *outputs = new QVBoxLayout;
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("checkSummary"));
    summary_->setWordWrap(true);
    outputs->addWidget(summary_);
    plot_ = new HitPlot(this);
    plot_->setObjectName(QStringLiteral("checkPlot"));
    outputs->addWidget(plot_);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("checkTable"));
    table_->setAccessibleName(QStringLiteral("验证结果"));
    // The model is parented to the table. run reaches it again through table_->model() with a
    // static_cast, so the table's model must stay a CheckTableModel.
    table_->setModel(new CheckTableModel(table_));
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outputs->addWidget(table_, 1);
    outputs->addWidget(new QLabel(QStringLiteral("跳过的行"), this));
    problems_ = new VbListBox(this);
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
        // A check that read no draw has no table worth a file.
        if (tableDraws_ == 0) {
            context_.services.messages->show(QStringLiteral("没有可导出的验证结果，请先验证开奖历史"),
                                             QStringLiteral("提示"));
            return;
        }
        // Named like a page export; the count is the number of draws checked.
        const ExportOutcome outcome =
            export_result(tableText_, tableDraws_, tool_export_name(u"大底验证", chooser_->reading()),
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
    // The chooser comes back first. Then each remembered file is read again under its own limits;
    // a file that does not reload leaves its box and source as they were.
    chooser_->restore(memory, kSection);
    const QString historyPath = memory.value(kSection, QStringLiteral("historyFile"));
    // Text comes before source, as with the load button, so a clearing textChanged does not erase
    // the path.
    if (const std::optional<QString> text = reload_list_file(historyPath, kDrawHistoryLimits)) {
        history_->setText(*text);
        historySource_ = historyPath;
    }
    const QString listPath = memory.value(kSection, QStringLiteral("listFile"));
    if (const std::optional<QString> text = reload_list_file(listPath, kBetListLimits)) {
        list_->setText(*text);
        listSource_ = listPath;
    }
}

void CheckTab::remember(ToolMemory &memory) const
{
    chooser_->remember(memory, kSection);
    // The sources are saved as they stand, which is empty once a box was typed or pasted over.
    memory.setValue(kSection, QStringLiteral("historyFile"), historySource_);
    memory.setValue(kSection, QStringLiteral("listFile"), listSource_);
}

void CheckTab::run()
{
    const CheckPlay &p = play();
    // clean_list turns the list text into ordinals of the play's shape and counts the entries that
    // are not its bets. If page_big_base_fits refuses the list, nothing below runs and the last
    // results stay shown.
    const CleanedList list = clean_list(p.shape, list_->text());
    if (const Outcome fits = page_big_base_fits(p.shape, list); !fits) {
        context_.services.messages->show(QStringLiteral("号码列表：") + fits.failure().reason, QStringLiteral("提示"));
        return;
    }
    // Lines that do not parse become problems, each listed with its line number, text and reason.
    // The remaining draws are still checked.
    const DrawHistory history = parse_draw_history(p.shape.lottery, history_->text());

    QStringList skipped;
    for (const DrawProblem &problem : history.problems)
        skipped << QStringLiteral("第%1行 %2：%3").arg(problem.line).arg(problem.text, problem.reason);
    problems_->setText(skipped.join(u'\n'));

    // One flag per bet of the play, indexed by ordinal: with a total of 1000 and ordinals 5 and
    // 17, only inList[5] and inList[17] are 1. A duplicate ordinal just sets its flag again.
    std::vector<std::uint8_t> inList(std::size_t(p.shape.total()), 0);
    for (std::uint32_t o : list.ordinals)
        inList[o] = 1;
    // The loop below reads s.rows by each draw's index, one entry per draw in the same order.
    const CheckSummary s = batch_check(p, history.draws, inList);

    std::vector<CheckTableModel::Row> rows(history.draws.size());
    std::vector<bool> hits;
    hits.reserve(history.draws.size());
    for (std::size_t i = 0; i < history.draws.size(); ++i) {
        const Draw &d = history.draws[i];
        QStringList bets;
        // Each hit ordinal is turned back into its numbers and then into its bet text.
        for (std::uint32_t o : s.rows[i].hits)
            bets << bet_text(p.shape, bet_numbers(p.shape, int(o)));
        const bool hit = !s.rows[i].hits.empty();
        hits.push_back(hit);
        rows[i] = {
            {d.issue, d.text, hit ? QStringLiteral("中") : QStringLiteral("不中"), bets.join(QStringLiteral(","))},
            hit};
    }
    // The rows move into the model and the hit flags into the plot, one flag per draw in draw
    // order.
    static_cast<CheckTableModel *>(table_->model())->setRows(std::move(rows));
    plot_->setHits(std::move(hits));

    // The rate is printed as a percentage with two decimals, so a hitRate of 0.3125 shows 31.25.
    QString summary = QStringLiteral("共%1期，中%2期，中奖率%3%，最长连续不中%4期；列表%5注")
                          .arg(s.rows.size())
                          .arg(s.hitDraws)
                          .arg(s.hitRate() * 100.0, 0, 'f', 2)
                          .arg(s.longestMissRun)
                          .arg(list.ordinals.size());
    // The summary also reports list entries that were not bets of the play and history lines that
    // were skipped.
    if (list.invalid > 0)
        summary += QStringLiteral("（%1条不是%2的号码，已忽略）").arg(list.invalid).arg(p.title.toString());
    if (!history.problems.empty())
        summary += QStringLiteral("；跳过%1行").arg(history.problems.size());
    summary_->setText(summary);
    // Stored last, since copy and export read them. A tableDraws_ of 0 makes export refuse even
    // when table text is present.
    tableText_ = check_table_text(p, history.draws, s);
    tableDraws_ = int(history.draws.size());
}
