#pragma once
// What the three lottery pages share: their indexed control arrays, the
// builders that lay out their left column and play-type columns on one grid,
// and the small panel operations (clear, zero, reset, recolour, read the
// count and the separator) that their dispatchers call.
#include "lottery/bet_grid.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>

#include <initializer_list>

struct Services;
class mycode;

// The element indexes of one play-type column. helpButton is -1 where the
// column has no "说明" button; winBox is the win-check (or "不支持") box.
struct ColumnIndexes {
    int resultBox, countBox, winBox;
    int clearButton, helpButton, firstSeparator, commaSeparator;
    int startButton, copyAllButton, exportButton, copyFirstButton, copySecondButton;
    int firstLabel, secondLabel;
    int winLabel; // element of the page's win-check label array
};

struct ArrayNames {
    QString buttons;   // "C_ssc_gn"
    QString texts;     // "T_ssc_canshu"
    QString counts;    // "Lssc_zhushu"
    QString winLabels; // "Lssc_dj"
};

// Sets the back colour of a, then that of b.
void button_pair_color(VbButton *a, VbButton *b, quint32 colorA, quint32 colorB);

class LotteryPage : public VbPicture {
    Q_OBJECT
public:
    LotteryPage(QWidget *parent, int pageIndex, ArrayNames names, Services &services, mycode &code);

    VbButton *gn(int index) const { return buttons_.value(index); }
    TextBox *canshu(int index) const { return texts_.value(index); }
    VbLabel *zhushu(int index) const { return counts_.value(index); }
    VbLabel *dj(int index) const { return winLabels_.value(index); }
    const ArrayNames &names() const { return names_; }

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
    int start_count(int countBox, int maxCount);
    // A control-index list naming the given elements: {8, 10} gives "08.10".
    static QString index_list(std::initializer_list<int> indexes);
    // True while text box `box` shows its placeholder (silver or the SSC
    // start-up grey, the text its tag with or without a closing line
    // break): then it holds no bets, whatever digits the placeholder has.
    bool shows_placeholder(int box) const;
    // A click on either button of a separator pair.
    void separator_toggle(int clicked, int partner);

    // The text of a button's tag.
    QString buttonTag(int index) const;

    // The buttons every play-type column shares: "清空" (result, count and,
    // where the column has one, win-check box emptied, half sizes zeroed,
    // placeholder back in silver), the separator pair, "开始出号" (result and
    // win-check box emptied, half sizes zeroed, then `start`), "全部复制",
    // "导出" under exportName and the two half copies. False for any other
    // button of the column (its "说明"), which the page handles itself.
    bool column_action(int index, const ColumnIndexes &ix, bool hasWinCheck, const QString &exportName,
                       const std::function<void()> &start);

    // Every generation shows its half sizes and lets the window repaint once
    // before its lists are built (the separator is read after that).
    void show_half_sizes(int firstLabel, int secondLabel, int firstCount, int secondCount);
    // Every generation ends alike: the list into the result box in one step,
    // the halves into the tags of the two half buttons. The grid says where
    // the bets stand in the list, for pages with a win check.
    void publish_bets(int resultBox, int firstButton, int secondButton, const QString &all,
                      const QString &firstHalf, const QString &secondHalf, const BetGrid &grid = {});
    // The grid of the list the last generation wrote into result box `box`,
    // while `shown`, the box's text, is still that very list (the same
    // string, not an equal one); nullptr once anything else was written or
    // the user edited it.
    const BetGrid *generated_grid(int box, const QString &shown) const;

    // "导出": writes result box `box` to a new file on the desktop named after
    // the play type and the bet count of the two half labels, then tells the
    // user where it went (or why nothing was written).
    void export_result(int box, int firstLabel, int secondLabel, const QString &name);
    // "出胆": lets the window work once, then puts a fresh pick of k dans
    // from the pool into box `box`.
    void dans_pick(int box, const QString &pool, int k, bool noSpaces);
    // "说明": shows the help entry `name`, or that there is none.
    void show_help(const QString &name);

Q_SIGNALS:
    // A click on an element of the button array, to be run through the
    // window's button entry.
    void buttonClicked(int index);
    // Any change of an element of the text-box array.
    void textChanged(int index);

protected:
    Services &services_;
    mycode &code_;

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
    static QString column_play_name(const QString &title);
    // Puts the placeholder into a box and its tag.
    void setPlaceholder(int box, const QString &placeholderWithBreak, quint32 color);

    // One play-type column at x (twips), with its title, result box and
    // control strip; firstSeparatorCaption is "空格" or "换行".
    void buildColumn(int left, const QString &title, const ColumnIndexes &ix, int maxCount,
                     quint32 placeholderColor, const QString &firstSeparatorCaption);
    // The dans panel Pic_k: one row a caption, with box r and buttons
    // firstButton + 2r ("出胆") and + 2r + 1 ("复制").
    void buildDansPanel(int panelIndex, const QStringList &captions, int firstButton, int rowPitch);
    // The big-base panel and the two half panels below it.
    struct BigBaseIndexes {
        int box, firstBox, secondBox;
        int clearButton, pasteButton, firstSeparator, commaSeparator, copyFirst, copySecond;
        int countLabel, firstLabel, secondLabel;
    };
    void buildBigBase(QRect panelTwips, const BigBaseIndexes &ix, const QString &placeholder,
                      const QString &firstSeparatorCaption);
    // "粘贴大底" of the pages whose big base takes one bet a line (11x5, PK10).
    void line_big_base_split(const BigBaseIndexes &ix);

private:
    ArrayNames names_;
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
