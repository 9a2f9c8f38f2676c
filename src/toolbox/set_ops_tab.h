#pragma once
// 大底运算: up to five pasted or loaded lists of one play type, each
// cleaned as its page cleans a big base, combined by a set operation.
#include "plays/play_type.h"
#include "tools/list_ops.h"

#include <QWidget>

struct ToolContext;
class PlayChooser;
class QComboBox;
class QLabel;
class QSpinBox;
class ResultPanel;
class ToolMemory;
class VbButton;
class VbListBox;

class SetOpsTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLists = 5;

    SetOpsTab(ToolContext &context, QWidget *parent);

    const PlayType &play() const;
    PlayChooser *chooser() const { return chooser_; }
    // "开始运算": every list cleaned and checked against the page's limits
    // first; a list over them, too few lists, or 差集 without list A stops
    // everything before anything is shown: the counts, the summary and the
    // result stay as the last run left them.
    void run();

    // The choices and the files the lists were loaded from, from the memory
    // and back into it; a remembered file is loaded again.
    void restore(ToolMemory &memory);
    void remember(ToolMemory &memory) const;

private:
    // Enables what the chosen operation reads: k only for 至少在k个列表中,
    // lists B to E not for 去重.
    void operationChanged();
    void setList(int i, const QString &text, const QString &source);

    ToolContext &context_;
    PlayChooser *chooser_;
    VbListBox *lists_[kLists];
    QLabel *listCounts_[kLists];
    QWidget *listColumns_[kLists];
    // The file each list was loaded from; empty once it is pasted, typed
    // into or cleared, or when it never came from a file.
    QString sources_[kLists];
    QComboBox *operation_;
    QSpinBox *atLeast_;
    QLabel *summary_;
    ResultPanel *result_;
};
