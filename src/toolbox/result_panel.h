#pragma once
// The list a tool hands out, with the same buttons as a page's column: the
// separator pair, "全部复制", "导出" and the copies of the two halves. The
// choice and the list are the panel's own members; the controls show them.
#include "tools/tool_bets.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QWidget>

struct ToolContext;

class ResultPanel : public QWidget {
    Q_OBJECT
public:
    // name: prefix of object names ("filter", "setops").
    ResultPanel(ToolContext &context, const QString &name, QWidget *parent);

    // True while the comma button of the pair is the chosen one.
    bool commaMode() const { return comma_mode_; }
    // The list shown, with its halves and their sizes.
    const PlayBets &list() const { return list_; }
    // Lists the marked bets of the play in the page's form and keeps the
    // halves; exportName is what "导出" names the file after.
    void publish(const PlayType &play, std::vector<std::uint8_t> half, const QString &exportName);
    void clear();

    VbListBox *box() const { return box_; }
    VbLabel *firstCount() const { return firstCount_; }
    VbLabel *secondCount() const { return secondCount_; }

private:
    void exportList();
    // The state into the controls: the pair's colours; the list, its half
    // sizes and the half buttons' tags.
    void showSeparator();
    void showList();

    ToolContext &context_;
    VbListBox *box_;
    VbChoiceButton *space_;
    VbChoiceButton *comma_;
    VbChoiceGroup *separator_; // the pair, shown from comma_mode_
    VbButton *first_;
    VbButton *second_;
    VbLabel *firstCount_;
    VbLabel *secondCount_;
    QString exportName_;
    bool comma_mode_ = false;
    PlayBets list_;
};
