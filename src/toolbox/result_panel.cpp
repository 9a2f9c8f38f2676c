/*
 * Builds a result panel: a read-only list box, the space/comma pair, copy-all and export buttons,
 * and copy buttons for the two halves with their counts. publish uses tool_bet_texts, with the
 * separator chosen at that moment, to turn the marked bets into a PlayBets held in list_. showList
 * then pushes list_ into the box, the count labels and the half buttons' tags, and clear empties
 * list_ the same way. Every button reads list_ or the box, so what is copied or exported is the
 * last published list.
 */
#include "toolbox/result_panel.h"

#include "lottery/export_name.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "toolbox/tool_context.h"
#include "widgets/busy_cursor.h"

#include <QGridLayout>
#include <QLabel>
#include <QTime>

ResultPanel::ResultPanel(ToolContext &context, const QString &name, QWidget *parent)
    : QWidget(parent), context_(context)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    box_ = new VbListBox(this);
    // Object names take the prefix, so two panels in one window stay distinct, for example
    // "filterResult" and "setopsResult".
    box_->setObjectName(name + QStringLiteral("Result"));
    box_->setAccessibleName(QStringLiteral("结果"));
    box_->setReadOnly(true);
    grid->addWidget(box_, 0, 0, 1, 4);

    grid->addWidget(new QLabel(QStringLiteral("输出格式"), this), 1, 0);
    space_ = new VbChoiceButton(QStringLiteral("空格/换行"), this);
    space_->setObjectName(name + QStringLiteral("Space"));
    comma_ = new VbChoiceButton(QStringLiteral("逗号"), this);
    comma_->setObjectName(name + QStringLiteral("Comma"));
    separator_ = new VbChoiceGroup(this);
    separator_->add(space_);
    separator_->add(comma_);
    // comma_mode_ starts false, so the pair opens with 空格/换行 chosen.
    showSeparator();
    grid->addWidget(space_, 1, 1);
    grid->addWidget(comma_, 1, 2);
    // The pair works like the pages': the clicked one green, the other grey;
    // the choice applies to the next list.
    connect(space_, &QPushButton::clicked, this, [this] {
        // Only the flag and the colours change; the list already shown keeps its separators until
        // the next publish.
        comma_mode_ = false;
        showSeparator();
    });
    connect(comma_, &QPushButton::clicked, this, [this] {
        comma_mode_ = true;
        showSeparator();
    });

    auto *copyAll = new VbButton(QStringLiteral("全部复制"), this);
    copyAll->setObjectName(name + QStringLiteral("CopyAll"));
    copyAll->setBackColor(colors::lightBlue);
    auto *exportButton = new VbButton(QStringLiteral("导出"), this);
    exportButton->setObjectName(name + QStringLiteral("Export"));
    exportButton->setBackColor(colors::lightYellow);
    grid->addWidget(copyAll, 2, 1);
    grid->addWidget(exportButton, 2, 2);
    // The list is the panel's own; an empty one copies nothing.
    connect_busy(copyAll, [this] { context_.code.copy_bets(box_->text(), list_.firstCount + list_.secondCount > 0); });
    connect_busy(exportButton, [this] { exportList(); });

    first_ = new VbButton(QStringLiteral("复制前一半.注数="), this);
    first_->setObjectName(name + QStringLiteral("CopyFirst"));
    firstCount_ = new VbLabel(QStringLiteral("0"), this);
    firstCount_->setObjectName(name + QStringLiteral("FirstCount"));
    second_ = new VbButton(QStringLiteral("复制后一半.注数="), this);
    second_->setObjectName(name + QStringLiteral("CopySecond"));
    secondCount_ = new VbLabel(QStringLiteral("0"), this);
    secondCount_->setObjectName(name + QStringLiteral("SecondCount"));
    grid->addWidget(first_, 3, 1, 1, 2);
    grid->addWidget(firstCount_, 3, 3);
    grid->addWidget(second_, 4, 1, 1, 2);
    grid->addWidget(secondCount_, 4, 3);
    // Each half copies its own text, flagged by its own count.
    connect_busy(first_, [this] { context_.code.copy_bets(list_.firstHalf, list_.firstCount > 0); });
    connect_busy(second_, [this] { context_.code.copy_bets(list_.secondHalf, list_.secondCount > 0); });
}

void ResultPanel::showSeparator()
{
    // Index 1 is the comma button and 0 the space button, following the order of add.
    separator_->show(comma_mode_ ? 1 : 0);
}

void ResultPanel::showList()
{
    firstCount_->setCaption(QString::number(list_.firstCount));
    secondCount_->setCaption(QString::number(list_.secondCount));
    box_->setText(list_.all);
    // The half buttons carry their lists as their tags, as a page's do.
    first_->setTag(list_.firstHalf);
    second_->setTag(list_.secondHalf);
}

void ResultPanel::publish(const PlayType &play, std::vector<std::uint8_t> half, const QString &exportName)
{
    // The separator is taken from comma_mode_ at publish time, and the half marks are moved in.
    list_ = tool_bet_texts(play, std::move(half), comma_mode_);
    exportName_ = exportName;
    // The box's text colour is reset to the content colour on each publish.
    box_->setForeColor(colors::content);
    showList();
}

void ResultPanel::clear()
{
    // Clearing resets the list but keeps exportName_; export is then refused because both counts
    // are zero.
    list_ = {};
    showList();
}

void ResultPanel::exportList()
{
    // With no bets, tell_no_bets reports it and no file is written.
    if (list_.firstCount + list_.secondCount == 0) {
        context_.code.tell_no_bets();
        return;
    }
    // Named like a page's export: play type, bet count of the two halves, time.
    const ExportOutcome outcome = export_result(box_->text(), list_.firstCount + list_.secondCount, exportName_,
                                                *context_.services.desktop, QTime::currentTime());
    context_.services.messages->show(export_message(outcome), kExportTitle);
}
