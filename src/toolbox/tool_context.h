#pragma once
// What every tab of the toolbox works with: the window's services, the one
// utility-class instance (copies carry the signature like the pages'), and
// the way a list file is picked.
#include <QList>
#include <QObject>
#include <QString>

#include "platform/outcome.h"
#include "plays/play_type.h"

#include <functional>
#include <optional>

struct Services;
class HistoryBook;
class mycode;
class QComboBox;
class QHBoxLayout;
class QWidget;
class ToolMemory;
struct BetShape;
struct CleanedList;
struct ListLimits;

struct ToolContext {
    Services &services;
    mycode &code;
    // The path of a .txt file the user picked starting in `folder`, empty
    // when none; tests replace the file dialog with a fixed answer.
    std::function<QString(const QString &folder)> pickFile;
    // The folder of the last list file picked in this run; the next pick
    // starts there (else on the desktop).
    QString lastFolder;
    // The draw histories the history, statistics, chart and check tabs read.
    HistoryBook *history = nullptr;
};

// "时时彩", "11选5", "PK10" into a lottery choice, in Lottery order.
void fill_lottery_choice(QComboBox *box);

// The lottery and play-type choices a tab starts with. Every tab lists the
// same plays by the same names: the readings of the play-type rows
// (check_plays: "前二直选" and "后二直选" for SSC two-digit bets), so a play
// is called alike wherever it is chosen. The play last chosen for each
// lottery is kept and chosen again when that lottery comes back.
class PlayChooser : public QObject {
    Q_OBJECT
public:
    PlayChooser(QComboBox *lottery, QComboBox *play, QObject *parent);

    Lottery lottery() const { return lottery_; }
    // The reading chosen; the first of the lottery when none is.
    const CheckPlay &reading() const;
    // Its play-type row.
    const PlayType &play() const { return *reading().play; }
    void setLottery(Lottery lottery);
    // Chooses the reading and its lottery (a scheme being loaded).
    void choose(const CheckPlay &reading);

    // The lottery and each lottery's play from `section` of the memory; a
    // stored name no play carries any more is passed over.
    void restore(ToolMemory &memory, const QString &section);
    void remember(ToolMemory &memory, const QString &section) const;

Q_SIGNALS:
    // The lottery or the play changed: the tab follows the new play.
    void changed();

private:
    void fillPlays();
    void showPlay();

    QComboBox *lotteryBox_;
    QComboBox *playBox_;
    Lottery lottery_ = Lottery::Ssc;
    int reading_[3] = {0, 0, 0}; // per lottery: index into check_plays(lottery)
};

// The row every tab starts with: the lottery and play-type choices, the
// tab's own buttons (`extra`), then its "说明" button for help entry
// `helpName`. Object names are `prefix` + "Lottery", "Play" and "Help".
struct ChoiceBar {
    QHBoxLayout *layout;
    PlayChooser *chooser;
};
ChoiceBar make_choice_bar(QWidget *tab, ToolContext &context, const QString &prefix, const QString &helpName,
                          const QList<QWidget *> &extra = {});

// Shows help entry `name` as the pages' "说明" buttons do.
void show_tool_help(ToolContext &context, const QString &name);

// A list file the user picked, with its text.
struct LoadedList {
    QString path;
    QString text;
};
// The list file the user picks, starting in the last folder picked from in
// this run or on the desktop; nothing when none is picked, or when the file
// cannot be read, and then the user has been told why.
// The file is held to `limits` before a byte of it reaches a list.
std::optional<LoadedList> load_list_file(ToolContext &context, const ListLimits &limits);
// The text of a list file remembered from an earlier run; nothing, and no
// word to the user, when it is gone or no longer a text.
std::optional<QString> reload_list_file(const QString &path, const ListLimits &limits);

// The clipboard's text for a list held to `limits`: nothing when the
// clipboard gives no text or too much, and then the user has been told
// which in one line; the list is left as it was.
std::optional<QString> paste_list(ToolContext &context, const ListLimits &limits);

// Whether the page big base of the list's lottery takes the cleaned list;
// if not, the TooLarge failure in the page's words.
Outcome page_big_base_fits(const BetShape &shape, const CleanedList &list);
