#pragma once
// 大底运算: up to five pasted or loaded lists of one play type, each
// cleaned as its page cleans a big base, combined by a set operation.
#include "plays/play_type.h"
#include "tools/list_ops.h"

#include <QWidget>

struct ToolContext;
class QComboBox;
class QLabel;
class QSpinBox;
class ResultPanel;
class VbMemoBox;

class SetOpsTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLists = 5;

    SetOpsTab(ToolContext &context, QWidget *parent);

    const PlayType &play() const;
    // "开始运算": every list cleaned and checked against the page's limits
    // first; a list over them, or too few lists, stops everything before
    // anything is shown.
    void run();

private:
    void fillPlays();

    ToolContext &context_;
    QComboBox *lottery_;
    QComboBox *play_;
    VbMemoBox *lists_[kLists];
    QLabel *listCounts_[kLists];
    QComboBox *operation_;
    QSpinBox *atLeast_;
    QLabel *summary_;
    ResultPanel *result_;
};
