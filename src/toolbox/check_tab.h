#pragma once
// 大底验证: a pasted draw history checked against a list, draw by draw.
#include "tools/draw_check.h"

#include <QWidget>

struct ToolContext;
class HitPlot;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
class VbMemoBox;

class CheckTab : public QWidget {
    Q_OBJECT
public:
    CheckTab(ToolContext &context, QWidget *parent);

    const CheckPlay &play() const;
    // "开始验证".
    void run();
    // The table as text, as copied and exported; empty before a check.
    const QString &tableText() const { return tableText_; }

private:
    void fillPlays();

    ToolContext &context_;
    QComboBox *lottery_;
    QComboBox *play_;
    VbMemoBox *history_;
    VbMemoBox *list_;
    QPlainTextEdit *problems_;
    QTableWidget *table_;
    QLabel *summary_;
    HitPlot *plot_;
    QString tableText_;
    int tableDraws_ = 0;
};
