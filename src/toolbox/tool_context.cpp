#include "toolbox/tool_context.h"

#include "plays/play_type.h"

#include "common/file_rules.h"
#include "lottery/line_big_base.h"
#include "online/help_text.h"
#include "panels/ssc_page.h"
#include "platform/services.h"
#include "tools/list_file.h"
#include "tools/list_ops.h"

#include "widgets/controls.h"

#include <QComboBox>

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

void fill_lottery_choice(QComboBox *box)
{
    box->addItems({QStringLiteral("时时彩"), QStringLiteral("11选5"), QStringLiteral("PK10")});
}

ChoiceBar make_choice_bar(QWidget *tab, ToolContext &context, const QString &prefix, const QString &helpName,
                          const QList<QWidget *> &extra)
{
    ChoiceBar bar{new QHBoxLayout, new QComboBox(tab), new QComboBox(tab)};
    bar.lottery->setObjectName(prefix + QStringLiteral("Lottery"));
    fill_lottery_choice(bar.lottery);
    bar.play->setObjectName(prefix + QStringLiteral("Play"));
    bar.lottery->setAccessibleName(QStringLiteral("彩种"));
    bar.play->setAccessibleName(QStringLiteral("玩法"));
    bar.layout->addWidget(new QLabel(QStringLiteral("彩种"), tab));
    bar.layout->addWidget(bar.lottery);
    bar.layout->addWidget(new QLabel(QStringLiteral("玩法"), tab));
    bar.layout->addWidget(bar.play);
    for (QWidget *w : extra)
        bar.layout->addWidget(w);
    bar.layout->addStretch();
    auto *help = new VbButton(QStringLiteral("说明"), tab);
    help->setObjectName(prefix + QStringLiteral("Help"));
    bar.layout->addWidget(help);
    QObject::connect(help, &QPushButton::clicked, tab, [&context, helpName] { show_tool_help(context, helpName); });
    return bar;
}

void fill_play_types(const QComboBox *lottery, QComboBox *play)
{
    play->clear();
    for (const PlayType *p : play_types(Lottery(lottery->currentIndex())))
        play->addItem(p->name.toString());
}

const PlayType &chosen_tool_play(const QComboBox *lottery, const QComboBox *play)
{
    const std::vector<const PlayType *> plays = play_types(Lottery(lottery->currentIndex()));
    return *plays[std::size_t(std::clamp(play->currentIndex(), 0, int(plays.size()) - 1))];
}

void show_tool_help(ToolContext &context, const QString &name)
{
    context.services.messages->show(help_message(context.services.helpText, name), QString::fromUtf16(kHelpTitle));
}

std::optional<QString> load_list_file(ToolContext &context)
{
    const QString path = context.pickFile ? context.pickFile() : QString();
    if (path.isEmpty())
        return std::nullopt;
    Result<QString> read = read_list_file(path);
    if (!read) {
        context.services.messages->show(read.failure().reason, QStringLiteral("提示"));
        return std::nullopt;
    }
    return std::move(read).value();
}

Outcome page_big_base_fits(const BetShape &shape, const CleanedList &list)
{
    if (shape.lottery == Lottery::Ssc)
        return SscPage::bigBaseFits(list.entries, list.cleanedChars);
    // A line lottery's list is held to the page's count of entries only.
    return big_base_fits(list.entries, 0, kLineBigBaseCapacity, kLineBigBaseCharCapacity);
}
