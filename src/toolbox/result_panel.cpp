#include "toolbox/result_panel.h"

#include "lottery/export_name.h"
#include "panels/mycode.h"
#include "platform/services.h"
#include "toolbox/tool_context.h"

#include <QGridLayout>
#include <QLabel>
#include <QTime>

ResultPanel::ResultPanel(ToolContext &context, const QString &name, QWidget *parent)
    : QWidget(parent), context_(context)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    box_ = new VbMemoBox(this);
    box_->setObjectName(name + QStringLiteral("Result"));
    box_->setReadOnly(true);
    grid->addWidget(box_, 0, 0, 1, 4);

    grid->addWidget(new QLabel(QStringLiteral("输出格式"), this), 1, 0);
    space_ = new VbButton(QStringLiteral("空格/换行"), this);
    space_->setObjectName(name + QStringLiteral("Space"));
    space_->setBackColor(colors::green);
    comma_ = new VbButton(QStringLiteral("逗号"), this);
    comma_->setObjectName(name + QStringLiteral("Comma"));
    grid->addWidget(space_, 1, 1);
    grid->addWidget(comma_, 1, 2);
    // The pair works like the pages': the clicked one green, the other grey;
    // the choice applies to the next list.
    connect(space_, &QPushButton::clicked, this, [this] {
        space_->setBackColor(colors::green);
        comma_->setBackColor(colors::grey);
    });
    connect(comma_, &QPushButton::clicked, this, [this] {
        comma_->setBackColor(colors::green);
        space_->setBackColor(colors::grey);
    });

    auto *copyAll = new VbButton(QStringLiteral("全部复制"), this);
    copyAll->setObjectName(name + QStringLiteral("CopyAll"));
    copyAll->setBackColor(colors::lightBlue);
    auto *exportButton = new VbButton(QStringLiteral("导出"), this);
    exportButton->setObjectName(name + QStringLiteral("Export"));
    exportButton->setBackColor(colors::lightYellow);
    grid->addWidget(copyAll, 2, 1);
    grid->addWidget(exportButton, 2, 2);
    connect(copyAll, &QPushButton::clicked, this, [this] { context_.code.data_cpp(box_->text()); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportList(); });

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
    connect(first_, &QPushButton::clicked, this, [this] { context_.code.data_cpp(first_->tag()); });
    connect(second_, &QPushButton::clicked, this, [this] { context_.code.data_cpp(second_->tag()); });
}

bool ResultPanel::commaMode() const
{
    return comma_->backColor() != colors::grey && space_->backColor() == colors::grey;
}

void ResultPanel::publish(const ToolPlay &play, std::vector<std::uint8_t> half, const QString &exportName)
{
    const ToolBets bets = tool_bet_texts(play, std::move(half), commaMode());
    firstCount_->setCaption(QString::number(bets.firstCount));
    secondCount_->setCaption(QString::number(bets.secondCount));
    box_->setForeColor(colors::content);
    box_->setText(bets.all);
    first_->setTag(bets.firstHalf);
    second_->setTag(bets.secondHalf);
    exportName_ = exportName;
}

void ResultPanel::clear()
{
    box_->setText(QString());
    firstCount_->setCaption(QStringLiteral("0"));
    secondCount_->setCaption(QStringLiteral("0"));
    first_->setTag(QString());
    second_->setTag(QString());
}

void ResultPanel::exportList()
{
    // Named like a page's export: play type, bet count of the two halves, time.
    const ExportOutcome outcome = export_result(box_->text(), firstCount_->caption(), secondCount_->caption(),
                                                exportName_, *context_.services.desktop, QTime::currentTime());
    context_.services.messages->show(export_message(outcome), kExportTitle);
}
