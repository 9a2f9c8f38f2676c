/*
 * Builds the 开奖历史 tab: a lottery chooser, paste, load and export buttons, a summary line, a table
 * of draws with the newest first, and a list of skipped lines. Paste and load pass text, already
 * held to kDrawHistoryLimits, to mergeText, which asks the shared history in the context to merge
 * it for the current lottery, writes the merge note and the skipped lines, then calls refresh to
 * redraw the summary and table from the stored draws. Changing the lottery clears the last merge's
 * report before refreshing. Export writes the whole history to a new desktop file; restore and
 * remember keep only the chosen lottery.
 */
#include "toolbox/history_tab.h"

#include "common/file_rules.h"
#include "lottery/export_name.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "toolbox/tool_context.h"
#include "toolbox/tool_memory.h"
#include "tools/history_book.h"
#include "tools/list_limits.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

// The ToolMemory section under which restore and remember keep the lottery choice.
const QString kSection = QStringLiteral("history");

// "第3、5、9行", at most a dozen lines named.
QString lineList(const std::vector<DrawProblem> &lines)
{
    QStringList numbers;
    // Only the first twelve lines are named, however many there are.
    for (std::size_t i = 0; i < lines.size() && i < 12; ++i)
        numbers << QString::number(lines[i].line);
    QString out = QStringLiteral("第") + numbers.join(u'、') + QStringLiteral("行");
    // The suffix carries the full count: with 15 lines the text reads "第a、…、l行等15行", twelve
    // numbers followed by 等15行.
    if (lines.size() > 12)
        out += QStringLiteral("等%1行").arg(lines.size());
    return out;
}

} // namespace

HistoryTab::HistoryTab(ToolContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    // lottery() reads the combo index as a Lottery and setLottery writes it back, so
    // fill_lottery_choice must add the items in the enum's order.
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("彩种"), this));
    lottery_ = new QComboBox(this);
    lottery_->setObjectName(QStringLiteral("historyLottery"));
    lottery_->setAccessibleName(QStringLiteral("彩种"));
    fill_lottery_choice(lottery_);
    top->addWidget(lottery_);
    auto *paste = new VbButton(QStringLiteral("粘贴开奖号码"), this);
    paste->setObjectName(QStringLiteral("historyPaste"));
    paste->setBackColor(colors::green);
    auto *load = new VbButton(QStringLiteral("载入文件"), this);
    load->setObjectName(QStringLiteral("historyLoad"));
    auto *exportButton = new VbButton(QStringLiteral("导出历史"), this);
    exportButton->setObjectName(QStringLiteral("historyExport"));
    exportButton->setBackColor(colors::lightYellow);
    for (VbButton *b : {paste, load, exportButton})
        top->addWidget(b);
    top->addStretch();

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("historySummary"));
    summary_->setWordWrap(true);
    merged_ = new QLabel(this);
    merged_->setObjectName(QStringLiteral("historyMerged"));
    merged_->setWordWrap(true);
    // The table is rebuilt from the stored history on every refresh, so edits are turned off
    // rather than kept.
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("historyTable"));
    table_->setAccessibleName(QStringLiteral("开奖历史"));
    table_->setHorizontalHeaderLabels({QStringLiteral("期号"), QStringLiteral("开奖号码")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    problems_ = new VbListBox(this);
    problems_->setObjectName(QStringLiteral("historyProblems"));
    problems_->setAccessibleName(QStringLiteral("跳过的行"));
    problems_->setReadOnly(true);

    auto *left = new QVBoxLayout;
    left->addWidget(table_, 1);
    auto *right = new QVBoxLayout;
    auto *hint = new QLabel(QStringLiteral("每行一期，期号可有可无；按期号合并，同一期号码不同的行不会合并。"
                                           "号码保存在本机，下次打开仍在。"),
                            this);
    hint->setWordWrap(true);
    right->addWidget(hint);
    right->addWidget(merged_);
    right->addWidget(new QLabel(QStringLiteral("跳过的行"), this));
    right->addWidget(problems_, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(summary_);
    layout->addLayout(body, 1);

    // The old note and skipped lines describe a merge into the previous lottery, so they are
    // cleared before that lottery's history is replaced. setLottery, which restore uses, fires
    // this as well whenever the index changes.
    connect(lottery_, &QComboBox::currentIndexChanged, this, [this] {
        merged_->clear();
        problems_->setText(QString());
        refresh();
    });
    // A history is held to the batch check's limits for its own history
    // before a line of it is read.
    connect_busy(paste, [this] {
        // An empty optional means no text came back, and the tab is left as it was.
        if (const std::optional<QString> pasted = paste_list(context_, kDrawHistoryLimits))
            mergeText(*pasted);
    });
    connect_busy(load, [this] {
        if (const std::optional<LoadedList> loaded = load_list_file(context_, kDrawHistoryLimits))
            mergeText(loaded->text);
    });
    connect_busy(exportButton, [this] { exportHistory(); });
    // The first fill, so the summary and table show the history of the combo's starting lottery
    // before any signal fires.
    refresh();
}

Lottery HistoryTab::lottery() const
{
    // currentIndex is -1 while the combo has no current item; the clamp then gives Lottery(0).
    return Lottery(std::max(0, lottery_->currentIndex()));
}

void HistoryTab::setLottery(Lottery lottery)
{
    lottery_->setCurrentIndex(int(lottery));
}

void HistoryTab::refresh()
{
    const std::vector<Draw> &draws = context_.history->draws(lottery());
    const QString name = lottery_->currentText();
    if (draws.empty()) {
        summary_->setText(
            QStringLiteral("%1还没有开奖历史：复制开奖号码后点【粘贴开奖号码】，或【载入文件】").arg(name));
    } else {
        QString text = QStringLiteral("%1开奖历史共%2期").arg(name).arg(draws.size());
        // The issue range is added only when the first stored draw has an issue, and it runs from
        // the front draw's issue to the back draw's.
        if (!draws.front().issue.isEmpty())
            text += QStringLiteral("（%1期至%2期）").arg(draws.front().issue, draws.back().issue);
        if (int(draws.size()) > kShownDraws)
            text += QStringLiteral("，下表列出最近%1期").arg(kShownDraws);
        summary_->setText(text);
    }
    // With 1500 draws, shown is 1000: row 0 holds draws[1499] and row 999 holds draws[500]. The
    // 500 oldest are counted in the summary but not listed. setRowCount also drops rows left over
    // from a longer earlier list.
    const int shown = std::min<int>(int(draws.size()), kShownDraws);
    table_->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const Draw &d = draws[draws.size() - 1 - std::size_t(row)];
        table_->setItem(row, 0, new QTableWidgetItem(d.issue));
        table_->setItem(row, 1, new QTableWidgetItem(d.text));
    }
}

void HistoryTab::mergeText(const QString &text)
{
    // Blank text is refused with a message before any merge, and the previous note and list stay
    // as they are.
    if (text.trimmed().isEmpty()) {
        context_.services.messages->show(QStringLiteral("没有可以合并的开奖号码"), QStringLiteral("提示"));
        return;
    }
    const Result<HistoryMerge> merged = context_.history->merge(lottery(), text);
    // A refused merge shows its reason, and the note, list and table are left unchanged.
    if (!merged) {
        context_.services.messages->show(merged.reason(), QStringLiteral("提示"));
        return;
    }
    // For example, "新增5期；已有2期（第3、7行），未重复加入；跳过1行，见右下".
    QString note = QStringLiteral("新增%1期").arg(merged->added);
    if (!merged->duplicates.empty())
        note += QStringLiteral("；已有%1期（%2），未重复加入")
                    .arg(merged->duplicates.size())
                    .arg(lineList(merged->duplicates));
    if (!merged->problems.empty())
        note += QStringLiteral("；跳过%1行，见右下").arg(merged->problems.size());
    merged_->setText(note);
    QStringList skipped;
    for (const DrawProblem &p : merged->problems)
        skipped << QStringLiteral("第%1行 %2：%3").arg(p.line).arg(p.text, p.reason);
    // The list is replaced as a whole, so it shows only the lines this merge skipped.
    problems_->setText(skipped.join(u'\n'));
    refresh();
}

void HistoryTab::exportHistory()
{
    const std::vector<Draw> &draws = context_.history->draws(lottery());
    if (draws.empty()) {
        context_.services.messages->show(QStringLiteral("还没有开奖历史，请先粘贴或载入"), QStringLiteral("提示"));
        return;
    }
    const QString folder = context_.services.desktop->path();
    // The outcome starts as the not-found failure and stays that way when the desktop path is
    // empty, so one message box reports every case.
    ExportOutcome outcome = failure(Failure::Kind::NotFound, QStringLiteral("找不到桌面文件夹"));
    if (!folder.isEmpty()) {
        const QString fileName = QStringLiteral("开奖历史%1%2期 %3.txt")
                                     .arg(lottery_->currentText())
                                     .arg(draws.size())
                                     .arg(export_time_text(QTime::currentTime()));
        // The name carries the lottery, the draw count and the time. The file is written with
        // CreateNew, and on failure the reason gets the native-form path appended so the message
        // says where.
        const QString path = unique_export_path(folder, fileName);
        if (const Outcome written = write_text_file(path, history_text(draws), WriteMode::CreateNew); written)
            outcome = ExportedFile{path, QFileInfo(path).fileName()};
        else
            outcome = failure(written.failure().kind,
                              written.reason() + QStringLiteral("\n位置：") + QDir::toNativeSeparators(path));
    }
    context_.services.messages->show(export_message(outcome), kExportTitle);
}

void HistoryTab::restore(ToolMemory &memory)
{
    // A missing or unknown key gives no lottery and leaves the combo as it is.
    if (const std::optional<Lottery> l = lottery_from_key(memory.value(kSection, QStringLiteral("lottery"))))
        setLottery(*l);
}

void HistoryTab::remember(ToolMemory &memory) const
{
    // The lottery's key is stored, not the combo index.
    memory.setValue(kSection, QStringLiteral("lottery"), lottery_key(lottery()));
}
