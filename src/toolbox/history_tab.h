#pragma once
// 开奖历史: the draws kept per lottery in the user's data folder. Pasted or
// loaded draws are merged by issue number; what was skipped is listed by
// line. The batch check, the statistics and the charts read it.
#include "plays/play_type.h"
#include "tools/draw_history.h"

#include <QWidget>

struct ToolContext;
class QComboBox;
class QLabel;
class QTableWidget;
class ToolMemory;
class VbListBox;

class HistoryTab : public QWidget {
    Q_OBJECT
public:
    HistoryTab(ToolContext &context, QWidget *parent);

    Lottery lottery() const;
    void setLottery(Lottery lottery);
    // Merges the draws written in `text` into the lottery's history and
    // shows what came of it; a refused merge is told in a message box.
    void mergeText(const QString &text);
    // Shows the stored history of the lottery.
    void refresh();

    void restore(ToolMemory &memory);
    void remember(ToolMemory &memory) const;

    // The most draws the table lists, newest first; the rest stay in the
    // history and its export.
    static constexpr int kShownDraws = 1000;

private:
    void exportHistory();

    ToolContext &context_;
    QComboBox *lottery_;
    QLabel *summary_;
    QLabel *merged_;
    QTableWidget *table_;
    VbListBox *problems_;
};
