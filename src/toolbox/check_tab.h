#pragma once
// 大底验证: a pasted draw history checked against a list, draw by draw.
#include "tools/draw_check.h"

#include <QWidget>

struct ToolContext;
class HitPlot;
class PlayChooser;
class ToolMemory;
class QComboBox;
class QLabel;
class QTableView;
class VbListBox;

class CheckTab : public QWidget {
    Q_OBJECT
public:
    CheckTab(ToolContext &context, QWidget *parent);

    const CheckPlay &play() const;
    // "开始验证".
    void run();
    // The table as text, as copied and exported; empty before a check.
    const QString &tableText() const { return tableText_; }
    PlayChooser *chooser() const { return chooser_; }

    // The choices and the files the two inputs were loaded from, from the
    // memory and back into it; a remembered file is loaded again.
    void restore(ToolMemory &memory);
    void remember(ToolMemory &memory) const;

private:
    ToolContext &context_;
    PlayChooser *chooser_;
    VbListBox *history_;
    VbListBox *list_;
    VbListBox *problems_;
    QTableView *table_;
    QLabel *summary_;
    HitPlot *plot_;
    // The files the inputs were loaded from; empty once typed or pasted over.
    QString historySource_;
    QString listSource_;
    QString tableText_;
    int tableDraws_ = 0;
};
