#pragma once
// The list a tool hands out, with the same buttons as a page's column: the
// separator pair, "全部复制", "导出" and the copies of the two halves, whose
// texts the half buttons keep in their tags.
#include "tools/tool_bets.h"
#include "widgets/controls.h"

#include <QWidget>

struct ToolContext;

class ResultPanel : public QWidget {
    Q_OBJECT
public:
    // name: prefix of object names ("filter", "setops").
    ResultPanel(ToolContext &context, const QString &name, QWidget *parent);

    // True while the comma button of the pair is the selected one.
    bool commaMode() const;
    // Lists the marked bets of the play in the page's form and keeps the
    // halves; exportName is what "导出" names the file after.
    void publish(const ToolPlay &play, std::vector<std::uint8_t> half, const QString &exportName);
    void clear();

    VbMemoBox *box() const { return box_; }
    VbLabel *firstCount() const { return firstCount_; }
    VbLabel *secondCount() const { return secondCount_; }

private:
    void exportList();

    ToolContext &context_;
    VbMemoBox *box_;
    VbButton *space_;
    VbButton *comma_;
    VbButton *first_;
    VbButton *second_;
    VbLabel *firstCount_;
    VbLabel *secondCount_;
    QString exportName_;
};
