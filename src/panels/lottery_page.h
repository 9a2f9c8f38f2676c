#pragma once
// What the three lottery pages share: their indexed control arrays, built
// from the page's layout table (panels/page_layout.h) with every control
// wired to its action as it is built, the state of each column and of the
// big base, and the small panel operations the program is known by (clear,
// zero, reset, read the count and the separator). A page adds only what is
// its own: its table and, on the SSC page, its big-base split.
//
// The state is the page's own members; the controls show it. Colours,
// captions and tags are written from it in one place each and never read
// back to decide anything.
#include "lottery/bet_grid.h"
#include "lottery/big_base_clean.h"
#include "panels/page_layout.h"
#include "plays/play_type.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

struct Services;
class mycode;
class QButtonGroup;

// Sets the back colour of a, then that of b.
void button_pair_color(VbButton *a, VbButton *b, quint32 colorA, quint32 colorB);

// The state behind one play-type column.
struct ColumnState {
    bool comma = false; // "逗号" chosen in the separator pair
    // The half sizes of the last generation, shown by the two count labels
    // (0 after a clear or a start).
    int firstCount = 0;
    int secondCount = 0;
    // The halves of the last generation, copied by the two half buttons.
    QString firstHalf;
    QString secondHalf;
    // What the page last wrote into the result box, while the box still
    // shows exactly that (the same string, not an equal one): the
    // placeholder or a generation. Empty once anything else is there.
    QString written;
    bool placeholder = false; // `written` is the placeholder: the box holds no bets
    BetGrid grid;             // where the generation's bets stand in `written`
    bool holdsGeneration() const { return !written.isNull() && !placeholder; }
};

// The state behind the big base.
struct BigBaseState {
    bool comma = false;
    int count = 0; // entries kept, what the split deals
    int firstCount = 0;
    int secondCount = 0;
    // What the last paste dropped before the split: repeats of a kept
    // entry and entries that are no bet of the page.
    int duplicates = 0;
    int malformed = 0;
};

class LotteryPage : public VbPicture {
    Q_OBJECT
public:
    // Runs each button's action; without a window's entry, directly.
    void setButtonEntry(ButtonEntry entry) { entry_ = std::move(entry); }

    // The elements of the page's control arrays.
    VbButton *gn(int index) const { return buttons_.value(index); }
    TextBox *canshu(int index) const { return texts_.value(index); }
    VbLabel *zhushu(int index) const { return counts_.value(index); }
    VbLabel *dj(int index) const { return winLabels_.value(index); }
    const PageLayout &layout() const { return layout_; }

    // The state of column c (in table order) and of the big base.
    const ColumnState &columnState(int c) const { return columns_[std::size_t(c)].state; }
    const BigBaseState &bigBaseState() const { return bigBase_; }

    // The procedures the page is known by, by element index. Clicks do not
    // pass through them: each control runs its own action.
    // A click on element `index` of the button array; an index of no
    // button does nothing.
    void gn_dispatch(int index);
    // "开始出号" of play type `type`: reads and clamps the count, refuses 0
    // and 1 with a message, else generates.
    void startPlay(int type);
    // One generation of count bets into the column of play type `type`.
    void make_bets(int count, int type);
    // A change of text box `index`: a win-check box checks its column.
    void win_check(int index);
    // Empties the listed text boxes ("07.08.09").
    void clear_texts_by_list(QStringView list);
    // Sets the listed count labels to "0", with the halves they count.
    void zero_counts_by_list(QStringView list);
    // Puts result box `index` back to its placeholder.
    void result_box_reset(int index);
    // 1 when the comma button b of the pair (a, b) is chosen, else 0.
    int comma_mode(int a, int b) const;
    // Reads the typed count of box `box`, limited to [min, max], and shows
    // the value read.
    int count_text_clamp(int box, int min, int max);
    // "导出" of the column of result box `box`.
    void export_result(int box, int firstLabel, int secondLabel, const QString &name);
    // "出胆": lets the window work once, then puts a fresh pick of k dans
    // from the pool into box `box`.
    void pickDans(int box, const QString &pool, int k, bool noSpaces);
    // "说明": shows the help entry `name`, or that there is none.
    void show_help(const QString &name);

    // A control-index list naming the given elements: {8, 10} gives "08.10".
    static QString indexList(std::initializer_list<int> indexes);
    // The placeholder of a result box whose column takes up to maxCount
    // bets, as the box shows it at start.
    static QString resultPlaceholder(int maxCount);

protected:
    // Builds the whole page from its layout table.
    LotteryPage(QWidget *parent, const PageLayout &layout, Services &services, mycode &code);

    // "粘贴大底": 11x5 and PK10 take one bet a line; SSC has its own.
    virtual void splitBigBase() { line_big_base_split(); }
    void line_big_base_split();

    // The big base's boxes and labels emptied and zeroed, and the count and
    // halves shown from the state.
    void emptyBigBase();
    void showBigBaseCounts();
    // Keeps what a paste's cleaning dropped and, when it dropped anything,
    // tells the user before the split is shown.
    void reportCleaning(const BigBaseCleaning &cleaning, int kept);
    BigBaseState &bigBase() { return bigBase_; }

    Services &services_;
    mycode &code_;

private:
    // A column's controls and its state.
    struct Column {
        const ColumnLayout *layout = nullptr;
        VbListBox *result = nullptr;
        VbLineBox *count = nullptr;
        VbLineBox *win = nullptr;
        VbLabel *firstCount = nullptr;
        VbLabel *secondCount = nullptr;
        VbLabel *winLabel = nullptr;
        VbChoiceButton *space = nullptr;
        VbChoiceButton *comma = nullptr;
        VbButton *copyFirst = nullptr;
        VbButton *copySecond = nullptr;
        ColumnState state;
    };

    // Builders; positions in twips relative to the parent panel. Each
    // button runs `action` through the window's entry; screen readers call
    // it by its area (the column's play, the dans row, the big base) and its
    // caption, so no two buttons of a page sound alike.
    VbPicture *addPanel(QWidget *parent, QRect twipsRect, const QString &name = {});
    template <class Button = VbButton> Button *addButton(int index, QWidget *parent, const QString &area,
                                                         const QString &caption, QRect twipsRect, quint32 color,
                                                         std::function<void()> action);
    VbLineBox *addLineBox(int index, QWidget *parent, QRect twipsRect);
    VbListBox *addMemoBox(int index, QWidget *parent, QRect twipsRect);
    VbLabel *addCount(int index, QWidget *parent, int left, int top);
    VbLabel *addWinLabel(int index, QWidget *parent, int left, int top);
    QLabel *addCaption(QWidget *parent, const QString &caption, int left, int top);
    // A separator pair ("空格"/"换行" and "逗号") in one exclusive group;
    // choosing sets `comma` to whether "逗号" was chosen.
    std::pair<VbChoiceButton *, VbChoiceButton *> addSeparatorPair(int first, int second, QWidget *parent,
                                                                   const QString &area, QRect firstRect,
                                                                   QRect secondRect, bool *comma);
    // What screen readers call text box `box`.
    void nameBox(int box, const QString &name);
    // A column's play type from its title: "五星直选随机号码" gives "五星直选".
    static QString columnPlayName(const QString &title);
    // Puts the placeholder into a box and its tag.
    void setPlaceholder(int box, const QString &placeholderWithBreak, quint32 color);

    // One play-type column with its title, result box and control strip.
    void buildColumn(Column &column);
    // The dans panel Pic_k: one row a caption, its box, "出胆" and "复制".
    void buildDansPanel();
    // The big-base panel and the two half panels below it.
    void buildBigBase();

    // The actions of a column's buttons.
    // Result and win-check box (and the typed count, if `count`) emptied,
    // half sizes zeroed.
    void emptyColumn(Column &column, bool count);
    void clearColumn(Column &column);
    void startColumn(Column &column);
    void generate(Column &column, int count);
    void exportColumn(const Column &column);
    void checkWin(Column &column);
    void clearBigBase();
    // The half sizes of the column's state into its two count labels.
    void showHalfSizes(const Column &column);
    // The column's result box back to its placeholder.
    void resetResult(Column &column);
    // Every generation ends alike: the list into the result box in one
    // step, the halves and the grid into the column's state.
    void publishBets(Column &column, PlayBets bets);
    // The count for "开始出号": the typed count limited to 0..maxCount (and
    // shown so); 0 after telling the user when fewer than 2 bets are wanted.
    int startCount(Column &column);

    // Where the named procedures find their column.
    Column *columnWhere(const std::function<bool(const ColumnLayout &)> &matches);
    Column *columnOfType(int type);
    Column *columnOfResultBox(int box);
    Column *columnOfWinBox(int box);

    const PageLayout &layout_;
    ButtonEntry entry_ = run_directly;
    QHash<int, VbButton *> buttons_;
    QHash<int, TextBox *> texts_;
    QHash<int, VbLabel *> counts_;
    QHash<int, VbLabel *> winLabels_;
    // What each button does, for gn_dispatch.
    QHash<int, std::function<void()>> actions_;
    std::vector<Column> columns_;
    BigBaseState bigBase_;
};
