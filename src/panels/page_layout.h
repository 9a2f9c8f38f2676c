#pragma once
// Where every control of the three lottery pages stands: the one table per
// page that names the elements of its control arrays, at the top of the
// page's own file (ssc_page.cpp, c11x5_page.cpp, pk10_page.cpp). The shared
// page builds itself and routes every click from its table; nothing else
// writes an element index.
//
// A new play type takes one row in its lottery's rule table (src/ssc,
// src/c11x5 or src/pk10), with the writer that lists its bets where the
// existing ones do not fit, and one column row in its page's table: its
// title, export name, help entry and the element indexes of its column.
#include <QRect>
#include <QStringView>
#include <QtGlobal>

#include <span>

// One play-type column: its result panel and the strip of controls below it.
struct ColumnLayout {
    int type;               // the play type the column's "开始出号" starts
    int left;               // twips from the page's left edge
    QStringView title;      // the caption over the result box
    QStringView exportName; // file-name stem of "导出"
    QStringView helpEntry;  // help entry behind "说明"; empty where there is none
    int maxCount;           // the most bets a start takes, from the play's rules

    // Text boxes.
    int resultBox, countBox, winBox;
    // Count labels of the two halves; the win-check label.
    int firstLabel, secondLabel, winLabel;
    // Buttons; helpButton is -1 where the column has no "说明".
    int clearButton, helpButton, firstSeparator, commaSeparator;
    int startButton, copyAllButton, exportButton, copyFirstButton, copySecondButton;
    // The first columns of 11x5 and PK10 have their "清空" at the very top of
    // the strip and their "说明" lined up under it.
    bool raisedClear;

    bool hasButton(int index) const
    {
        return index >= 0 && (index == clearButton || index == helpButton || index == firstSeparator ||
                              index == commaSeparator || index == startButton || index == copyAllButton ||
                              index == exportButton || index == copyFirstButton || index == copySecondButton);
    }
};

// One "出胆" row of the left column: k random dans into box, and its copy.
struct DansRow {
    QStringView caption;
    int k;
    int box;
    int pickButton;
    int copyButton;
};

struct DansLayout {
    int panelIndex;   // the panel is Pic_k(panelIndex)
    int rowPitch;     // twips from one row to the next
    int height;       // of the panel, twips
    QStringView pool; // the entries the dans are drawn from
    bool noSpaces;    // the pick written without spaces (SSC digits)
    std::span<const DansRow> rows;
};

// The big base (大底) with its two halves below it.
struct BigBaseLayout {
    QRect panel; // twips
    QStringView placeholder;
    int box, firstBox, secondBox;
    int clearButton, pasteButton, firstSeparator, commaSeparator, copyFirst, copySecond;
    int countLabel, firstLabel, secondLabel;
};

struct PageLayout {
    int pageIndex; // the page is Pic_di(pageIndex)
    // The control arrays' names, the element names' stems.
    QStringView buttons, texts, counts, winLabels;
    QStringView firstSeparatorCaption; // "空格" or "换行"; the second is "逗号"
    quint32 placeholderColor;          // of the result boxes' placeholders
    bool winCheck;                     // false: the win boxes say "不支持"
    DansLayout dans;
    BigBaseLayout bigBase;
    std::span<const ColumnLayout> columns;

    const ColumnLayout *columnOfType(int type) const;
    const ColumnLayout *columnOfButton(int index) const;
    const ColumnLayout *columnOfWinBox(int box) const;
};

const PageLayout &ssc_layout();
const PageLayout &c11x5_layout();
const PageLayout &pk10_layout();
