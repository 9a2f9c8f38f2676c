#pragma once
// What the three lottery pages share: their indexed control arrays, built
// from the page's layout table (panels/page_layout.h), the one dispatcher
// that serves the dans rows, the big base and every play-type column, and
// the small panel operations (clear, zero, reset, recolour, read the count
// and the separator) it runs. A page adds only what is its own: how its
// bets are counted and written, its win check and its big-base split.
#include "lottery/bet_grid.h"
#include "lottery/draw.h"
#include "panels/page_layout.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <initializer_list>

struct Services;
class mycode;

// Sets the back colour of a, then that of b.
void button_pair_color(VbButton *a, VbButton *b, quint32 colorA, quint32 colorB);

// The three lists a generation hands out, as its lottery writes them.
struct PageBets {
    QString all;        // into the result box
    QString firstHalf;  // into the tag of "复制前一半.注数="
    QString secondHalf; // into the tag of "复制后一半.注数="
    BetGrid grid;       // where the bets stand in `all`, for a win check
};

class LotteryPage : public VbPicture {
    Q_OBJECT
public:
    VbButton *gn(int index) const { return buttons_.value(index); }
    TextBox *canshu(int index) const { return texts_.value(index); }
    VbLabel *zhushu(int index) const { return counts_.value(index); }
    VbLabel *dj(int index) const { return winLabels_.value(index); }
    const PageLayout &layout() const { return layout_; }

    // A click on element `index` of the page's button array: a dans row, the
    // big base or a play-type column acts as its layout row says; an index
    // of no control does nothing.
    void gn_dispatch(int index);
    // "开始出号" of play type `type`: reads and clamps the count, refuses 0
    // and 1 with a message, else generates.
    void startPlay(int type);
    // One generation of count bets into the column of play type `type`.
    void make_bets(int count, int type);
    // Runs on every change of a text box; acts for the win-check boxes of a
    // page that checks wins.
    void win_check(int index);

    // Shared panel operations over this page's arrays.
    void clear_texts_by_list(QStringView list);
    void zero_counts_by_list(QStringView list);
    void result_box_reset(int index);
    // 1 when the comma button b of the pair is selected (a grey, b not).
    int comma_mode(int a, int b) const;
    // Reads the typed count, limited to [min, max], and shows the value read.
    int count_text_clamp(int box, int min, int max);
    // The count for "开始出号": the typed count limited to 0..maxCount (and
    // shown so); 0 after telling the user when fewer than 2 bets are wanted.
    int startCount(int countBox, int maxCount);
    // A control-index list naming the given elements: {8, 10} gives "08.10".
    static QString indexList(std::initializer_list<int> indexes);
    // True while text box `box` shows its placeholder (silver or the SSC
    // start-up grey, the text its tag with or without a closing line
    // break): then it holds no bets, whatever digits the placeholder has.
    bool showsPlaceholder(int box) const;
    // A click on either button of a separator pair.
    void toggleSeparator(int clicked, int partner);

    // The text of a button's tag.
    QString buttonTag(int index) const;

    // The placeholder of a result box whose column takes up to maxCount
    // bets, as the box shows it at start.
    static QString resultPlaceholder(int maxCount);

    // Every generation shows its half sizes and lets the window repaint once
    // before its lists are built (the separator is read after that).
    void showHalfSizes(int firstLabel, int secondLabel, int firstCount, int secondCount);
    // Every generation ends alike: the list into the result box in one step,
    // the halves into the tags of the two half buttons. The grid says where
    // the bets stand in the list, for pages with a win check.
    void publishBets(int resultBox, int firstButton, int secondButton, const PageBets &bets);
    // The grid of the list the last generation wrote into result box `box`,
    // while `shown`, the box's text, is still that very list (the same
    // string, not an equal one); nullptr once anything else was written or
    // the user edited it.
    const BetGrid *generatedGrid(int box, const QString &shown) const;

    // "导出": writes result box `box` to a new file on the desktop named after
    // the play type and the bet count of the two half labels, then tells the
    // user where it went (or why nothing was written).
    void export_result(int box, int firstLabel, int secondLabel, const QString &name);
    // "出胆": lets the window work once, then puts a fresh pick of k dans
    // from the pool into box `box`.
    void pickDans(int box, const QString &pool, int k, bool noSpaces);
    // "说明": shows the help entry `name`, or that there is none.
    void show_help(const QString &name);

Q_SIGNALS:
    // A click on an element of the button array, to be run through the
    // window's button entry.
    void buttonClicked(int index);
    // Any change of an element of the text-box array.
    void textChanged(int index);

protected:
    // Builds the whole page from its layout table.
    LotteryPage(QWidget *parent, const PageLayout &layout, Services &services, mycode &code);

    // What each lottery does its own way.
    // The number of different bets of a play type: the pool a generation
    // draws from.
    virtual int betPoolSize(int type) const = 0;
    // The lists of a generation's draw, in the lottery's order and form.
    virtual PageBets writeBets(int type, HalfMarks marks, bool comma) const = 0;
    // "导出" of a column, through the page's own export procedure.
    virtual void exportColumn(const ColumnLayout &column) = 0;
    // "粘贴大底".
    virtual void splitBigBase() = 0;
    // The win label's caption for typed text against the results; only
    // asked on pages whose layout checks wins.
    virtual QString winCaption(int type, QStringView typed, QStringView results, const BetGrid *grid) const;

    // "粘贴大底" of the pages whose big base takes one bet a line (11x5, PK10).
    void line_big_base_split();

    Services &services_;
    mycode &code_;

private:
    // Builders; positions in twips relative to the parent panel.
    VbPicture *addPanel(QWidget *parent, QRect twipsRect, const QString &name = {});
    VbButton *addButton(int index, QWidget *parent, const QString &caption, QRect twipsRect,
                        quint32 color = colors::grey);
    VbLineBox *addLineBox(int index, QWidget *parent, QRect twipsRect);
    VbListBox *addMemoBox(int index, QWidget *parent, QRect twipsRect);
    VbLabel *addCount(int index, QWidget *parent, int left, int top);
    VbLabel *addWinLabel(int index, QWidget *parent, int left, int top);
    QLabel *addCaption(QWidget *parent, const QString &caption, int left, int top);
    // What screen readers call text box `box`.
    void nameBox(int box, const QString &name);
    // A column's play type from its title: "五星直选随机号码" gives "五星直选".
    static QString columnPlayName(const QString &title);
    // Puts the placeholder into a box and its tag.
    void setPlaceholder(int box, const QString &placeholderWithBreak, quint32 color);

    // One play-type column with its title, result box and control strip.
    void buildColumn(const ColumnLayout &column);
    // The dans panel Pic_k: one row a caption, its box, "出胆" and "复制".
    void buildDansPanel();
    // The big-base panel and the two half panels below it.
    void buildBigBase();

    // The left column's dans rows and big base; false for any other index.
    bool dansAction(int index);
    bool bigBaseAction(int index);
    // The buttons every play-type column shares: "清空" (result, count and,
    // where the page checks wins, win-check box emptied, half sizes zeroed,
    // placeholder back in silver), the separator pair, "开始出号" (result and
    // win-check box emptied, half sizes zeroed, then the start), "全部复制",
    // "导出", the two half copies and "说明".
    void columnAction(int index, const ColumnLayout &column);

    const PageLayout &layout_;
    QHash<int, VbButton *> buttons_;
    QHash<int, TextBox *> texts_;
    QHash<int, VbLabel *> counts_;
    QHash<int, VbLabel *> winLabels_;
    // The lists generations wrote, by result box; they share the boxes'
    // strings, and go when their box's text changes.
    struct Generated {
        QString text;
        BetGrid grid;
    };
    QHash<int, Generated> generated_;
};
