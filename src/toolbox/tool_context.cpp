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

#include <QFile>
#include <QFileInfo>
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

bool load_list_file(ToolContext &context, QString *text)
{
    const QString path = context.pickFile ? context.pickFile() : QString();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.services.messages->show(
            QStringLiteral("无法打开文件“%1”：%2").arg(QFileInfo(path).fileName(), file.errorString()),
            QStringLiteral("提示"));
        return false;
    }
    const std::optional<QString> decoded = decode_list_file(file.readAll());
    if (!decoded) {
        context.services.messages->show(list_file_refusal(QFileInfo(path).fileName()), QStringLiteral("提示"));
        return false;
    }
    *text = *decoded;
    return true;
}

QString page_limit_refusal(const BetShape &shape, const CleanedList &list)
{
    if (shape.lottery == Lottery::Ssc)
        return SscPage::bigBaseRefusal(list.entries, list.cleanedChars);
    if (list.entries > kLineBigBaseCapacity)
        return line_big_base_too_many_message(list.entries);
    return {};
}
