#pragma once
// 条件出号: a play type, conditions on its bets, the live size of the set
// that passes, and a uniform draw of N bets from that set.
#include "platform/outcome.h"
#include "plays/play_type.h"
#include "tools/bet_filter.h"
#include "tools/filter_scheme.h"
#include "tools/history_conditions.h"

#include <QWidget>

#include <utility>
#include <vector>

struct ToolContext;
class PlayChooser;
class ToolMemory;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class ResultPanel;
class SchemeBar;
class VbButton;

class FilterTab : public QWidget {
    Q_OBJECT
public:
    FilterTab(ToolContext &context, QWidget *parent);

    const PlayType &play() const;
    // The conditions as typed, or an Unreadable failure saying which box
    // holds what cannot be read.
    Result<BetConditions> conditions() const;
    // Shows how many bets pass, or what is wrong with a condition.
    void recount();
    // "开始出号".
    void start();
    PlayChooser *chooser() const { return chooser_; }
    // Writes the boxes the statistics fill from the draw history; the count follows.
    void fillFromHistory(const ConditionFill &fill);

    // The choices and conditions from the memory, and back into it.
    void restore(ToolMemory &memory);
    void remember(ToolMemory &memory) const;

    // The boxes by their keys (what a 方案 keeps), and a scheme shown in them.
    ConditionFields fields() const;
    void applyScheme(const FilterScheme &scheme);
    SchemeBar *schemes() const { return schemes_; }

private:
    void playChanged();
    // The format of every number box as its placeholder, for the play's shape.
    void showFormats(const BetShape &shape);
    // The typed boxes with the key each is remembered by.
    std::vector<std::pair<QString, QLineEdit *>> textBoxes() const;

    ToolContext &context_;
    PlayChooser *chooser_;
    QLineEdit *sumFrom_, *sumTo_, *spanFrom_, *spanTo_;
    QComboBox *oddEven_, *bigSmall_;
    QLineEdit *route_, *anyDans_, *anyKills_;
    QLineEdit *positionDans_[kMaxPositions];
    QLineEdit *positionKills_[kMaxPositions];
    QLabel *positionLabels_[kMaxPositions];
    QCheckBox *forms_[3];
    QCheckBox *noConsecutive_;
    QSpinBox *atLeast_; // 容错: 0 for every condition
    SchemeBar *schemes_;
    QLabel *count_;
    QLineEdit *wanted_;
    QLabel *clamp_;
    ResultPanel *result_;
};
