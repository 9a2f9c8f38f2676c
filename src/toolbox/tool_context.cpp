/*
 * Shared helpers for the toolbox tabs. PlayChooser keeps a lottery combo box and a play combo box
 * in step with check_plays, and it remembers the index of the last reading chosen for each
 * lottery. A user's choice goes from a box signal into lottery_ or reading_ and then out as
 * changed(). make_choice_bar builds the row that holds these boxes and a help button. The list
 * helpers pick, reload or paste list text held to ListLimits; when they refuse text they tell the
 * user why through the services' messages, except on reload, which only logs.
 */
#include "toolbox/tool_context.h"

#include "common/clipboard_read.h"
#include "common/file_rules.h"
#include "lottery/line_big_base.h"
#include "online/help_text.h"
#include "panels/ssc_page.h"
#include "platform/log_categories.h"
#include "platform/services.h"
#include "toolbox/tool_memory.h"
#include "tools/list_file.h"
#include "tools/list_limits.h"
#include "tools/list_ops.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

QString playKey(Lottery lottery)
{
    // The memory key that holds a lottery's play title, for example "play_ssc" for Lottery::Ssc.
    return QStringLiteral("play_") + lottery_key(lottery);
}

} // namespace

void fill_lottery_choice(QComboBox *box)
{
    // Items must follow Lottery's order, because box indexes are cast to Lottery and back, as in
    // Lottery(index) and setCurrentIndex(int(lottery)).
    box->addItems({QStringLiteral("时时彩"), QStringLiteral("11选5"), QStringLiteral("PK10")});
}

PlayChooser::PlayChooser(QComboBox *lottery, QComboBox *play, QObject *parent)
    : QObject(parent), lotteryBox_(lottery), playBox_(play)
{
    // The box is filled before the signals are connected, so its first move to index 0 runs no
    // handler; fillPlays then lists the plays of the starting lottery_.
    fill_lottery_choice(lotteryBox_);
    fillPlays();
    connect(lotteryBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A box reports -1 when it is cleared; the guard keeps -1 from being cast into a Lottery
        // or stored as a reading.
        if (index < 0)
            return;
        lottery_ = Lottery(index);
        fillPlays();
        Q_EMIT changed();
    });
    connect(playBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        // Stored per lottery, so switching back to this lottery shows this play again.
        reading_[int(lottery_)] = index;
        Q_EMIT changed();
    });
}

const CheckPlay &PlayChooser::reading() const
{
    const std::vector<const CheckPlay *> plays = check_plays(lottery_);
    // The clamp keeps any stored index in range: with 3 plays, 5 reads plays[2] and -1 reads
    // plays[0].
    return *plays[std::size_t(std::clamp(reading_[int(lottery_)], 0, int(plays.size()) - 1))];
}

void PlayChooser::setLottery(Lottery lottery)
{
    // The box's signal brings the plays along.
    lotteryBox_->setCurrentIndex(int(lottery));
}

void PlayChooser::choose(const CheckPlay &reading)
{
    const Lottery lottery = reading.shape.lottery;
    const std::vector<const CheckPlay *> plays = check_plays(lottery);
    // When `reading` is not among the lottery's plays, find returns end and plays.size() is
    // stored; reading() clamps that to the last play.
    reading_[int(lottery)] = int(std::find(plays.begin(), plays.end(), &reading) - plays.begin());
    // A new lottery goes through the box, whose handler refills the plays and emits changed. The
    // same lottery fires no box signal, so the play is shown and changed is emitted here.
    if (lottery != lottery_) {
        setLottery(lottery);
    } else {
        showPlay();
        Q_EMIT changed();
    }
}

void PlayChooser::fillPlays()
{
    // Without the blocker, adding the first item would move the box to index 0 and the play
    // handler would overwrite the remembered reading with 0.
    const QSignalBlocker block(playBox_);
    playBox_->clear();
    for (const CheckPlay *p : check_plays(lottery_))
        playBox_->addItem(p->title.toString());
    showPlay();
}

void PlayChooser::showPlay()
{
    const QSignalBlocker block(playBox_);
    // Blocked so that showing the stored index does not emit changed again; the callers emit it
    // once.
    playBox_->setCurrentIndex(reading_[int(lottery_)]);
}

void PlayChooser::restore(ToolMemory &memory, const QString &section)
{
    // Only a stored title that matches a current play's title moves reading_; any other title
    // leaves that lottery's index as it was.
    for (Lottery l : kAllLotteries) {
        const QString title = memory.value(section, playKey(l));
        const std::vector<const CheckPlay *> plays = check_plays(l);
        for (std::size_t i = 0; i < plays.size(); ++i) {
            if (plays[i]->title == title)
                reading_[int(l)] = int(i);
        }
    }
    const std::optional<Lottery> lottery = lottery_from_key(memory.value(section, QStringLiteral("lottery")));
    // A missing, unknown or unchanged lottery key goes through showPlay and emits changed by hand,
    // so the tab still follows the restored plays.
    if (lottery && *lottery != lottery_) {
        setLottery(*lottery);
    } else {
        showPlay();
        Q_EMIT changed();
    }
}

void PlayChooser::remember(ToolMemory &memory, const QString &section) const
{
    memory.setValue(section, QStringLiteral("lottery"), lottery_key(lottery_));
    for (Lottery l : kAllLotteries) {
        const std::vector<const CheckPlay *> plays = check_plays(l);
        // Clamped as in reading(), so an out-of-range index still writes a real play title.
        const int i = std::clamp(reading_[int(l)], 0, int(plays.size()) - 1);
        memory.setValue(section, playKey(l), plays[std::size_t(i)]->title.toString());
    }
}

ChoiceBar make_choice_bar(QWidget *tab, ToolContext &context, const QString &prefix, const QString &helpName,
                          const QList<QWidget *> &extra)
{
    // The layout has no parent; it is handed back for the caller to place in the tab, which then
    // owns it.
    auto *layout = new QHBoxLayout;
    auto *lottery = new QComboBox(tab);
    lottery->setObjectName(prefix + QStringLiteral("Lottery"));
    auto *play = new QComboBox(tab);
    play->setObjectName(prefix + QStringLiteral("Play"));
    lottery->setAccessibleName(QStringLiteral("彩种"));
    play->setAccessibleName(QStringLiteral("玩法"));
    layout->addWidget(new QLabel(QStringLiteral("彩种"), tab));
    layout->addWidget(lottery);
    layout->addWidget(new QLabel(QStringLiteral("玩法"), tab));
    layout->addWidget(play);
    for (QWidget *w : extra)
        layout->addWidget(w);
    layout->addStretch();
    auto *help = new VbButton(QStringLiteral("说明"), tab);
    help->setObjectName(prefix + QStringLiteral("Help"));
    layout->addWidget(help);
    // The lambda holds `context` by reference, so the context must outlive the tab; helpName is
    // captured by value.
    QObject::connect(help, &QPushButton::clicked, tab, [&context, helpName] { show_tool_help(context, helpName); });
    // The chooser is parented to the tab and is deleted with it.
    return {layout, new PlayChooser(lottery, play, tab)};
}

void show_tool_help(ToolContext &context, const QString &name)
{
    context.services.messages->show(help_message(context.services.helpText, name), QString::fromUtf16(kHelpTitle));
}

std::optional<LoadedList> load_list_file(ToolContext &context, const ListLimits &limits)
{
    // The dialog starts in the last folder picked in this run, else in the desktop path, else in
    // an empty folder.
    const QString folder = !context.lastFolder.isEmpty() ? context.lastFolder
                           : context.services.desktop    ? context.services.desktop->path()
                                                         : QString();
    // Without a pickFile the empty path counts as a cancelled pick.
    const QString path = context.pickFile ? context.pickFile(folder) : QString();
    if (path.isEmpty())
        return std::nullopt;
    // The folder is kept even when the read below fails, so the next pick opens there.
    context.lastFolder = QFileInfo(path).absolutePath();
    Result<QString> read = read_list_file(path, limits);
    if (!read) {
        context.services.messages->show(read.failure().reason, QStringLiteral("提示"));
        return std::nullopt;
    }
    return LoadedList{path, std::move(read).value()};
}

std::optional<QString> reload_list_file(const QString &path, const ListLimits &limits)
{
    if (path.isEmpty())
        return std::nullopt;
    Result<QString> read = read_list_file(path, limits);
    if (!read) {
        // Logged only: the user gets no message box for a remembered file.
        qCInfo(lcFiles).noquote() << "remembered list file not loaded:" << read.reason();
        return std::nullopt;
    }
    return std::move(read).value();
}

std::optional<QString> paste_list(ToolContext &context, const ListLimits &limits)
{
    // read_paste bounds the text at limits.maxChars; in any state other than Text, its notice is
    // shown to the user as it stands.
    PasteRead read = read_paste(*context.services.clipboard, *context.services.loop, limits.maxChars);
    if (read.state != PasteRead::State::Text) {
        context.services.messages->show(read.notice, QStringLiteral("提示"));
        return std::nullopt;
    }
    // list_fits checks the text against the other limits; "粘贴" names the source in any reason it
    // gives.
    if (const Outcome fits = list_fits(read.text, limits, u"粘贴"); !fits) {
        context.services.messages->show(fits.reason(), QStringLiteral("提示"));
        return std::nullopt;
    }
    return std::move(read.text);
}

Outcome page_big_base_fits(const BetShape &shape, const CleanedList &list)
{
    // SSC lists are checked by SscPage against both the entry count and the cleaned character
    // count.
    if (shape.lottery == Lottery::Ssc)
        return SscPage::bigBaseFits(list.entries, list.cleanedChars);
    // A line lottery's list is held to the page's count of entries only.
    return big_base_fits(list.entries, 0, kLineBigBaseCapacity, kLineBigBaseCharCapacity);
}
