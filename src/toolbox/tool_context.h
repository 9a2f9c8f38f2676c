#pragma once
// What every tab of the toolbox works with: the window's services, the one
// utility-class instance (copies carry the signature like the pages'), and
// the way a list file is picked.
#include <QList>
#include <QString>

#include "platform/outcome.h"

#include <functional>
#include <optional>

struct Services;
class mycode;
class QComboBox;
class QHBoxLayout;
class QWidget;
struct BetShape;
struct PlayType;
struct CleanedList;

struct ToolContext {
    Services &services;
    mycode &code;
    // The path of a .txt file the user picked, empty when none; tests
    // replace the file dialog with a fixed answer.
    std::function<QString()> pickFile;
};

// "时时彩", "11选5", "PK10" into a lottery choice, in Lottery order.
void fill_lottery_choice(QComboBox *box);

// The row every tab starts with: the lottery and play-type choices, the
// tab's own buttons (`extra`), then its "说明" button for help entry
// `helpName`. Object names are `prefix` + "Lottery", "Play" and "Help".
struct ChoiceBar {
    QHBoxLayout *layout;
    QComboBox *lottery;
    QComboBox *play;
};
ChoiceBar make_choice_bar(QWidget *tab, ToolContext &context, const QString &prefix, const QString &helpName,
                          const QList<QWidget *> &extra = {});

// The play types of the chosen lottery into `play`, in the pages' order.
void fill_play_types(const QComboBox *lottery, QComboBox *play);
// The play type the two choices name (the first when none is chosen).
const PlayType &chosen_tool_play(const QComboBox *lottery, const QComboBox *play);

// Shows help entry `name` as the pages' "说明" buttons do.
void show_tool_help(ToolContext &context, const QString &name);

// The text of a list file the user picks; nothing when none is picked, or
// when the file cannot be read, and then the user has been told why.
std::optional<QString> load_list_file(ToolContext &context);

// Whether the page big base of the list's lottery takes the cleaned list;
// if not, the TooLarge failure in the page's words.
Outcome page_big_base_fits(const BetShape &shape, const CleanedList &list);
