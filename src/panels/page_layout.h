#pragma once
// Where every control of the three lottery pages stands: the one table per
// page that names the elements of its control arrays, at the top of the
// page's own file (ssc_page.cpp, c11x5_page.cpp, pk10_page.cpp). The shared
// page builds itself from its table and wires each control to its action
// as it builds it; nothing else writes an element index.
//
// What a column's play type is (its bets, captions, largest count, writer
// and win check) is its row in plays/play_type.h; the column row adds only
// where the column stands and the element numbers of its controls.
#include <QRect>
#include <QStringView>
#include <QtGlobal>

#include <span>

struct PlayType;

// One play-type column: its result panel and the strip of controls below it.
// Rows are written with designated initialisers, so no two numbers can be
// swapped unnoticed.
struct ColumnLayout {
    const PlayType *play = nullptr; // what the column generates
    int left = 0;                   // twips from the page's left edge

    // Text boxes.
    int resultBox = -1, countBox = -1, winBox = -1;
    // Count labels of the two halves; the win-check label.
    int firstLabel = -1, secondLabel = -1, winLabel = -1;
    // Buttons; helpButton is -1 where the column has no "说明".
    int clearButton = -1, helpButton = -1, firstSeparator = -1, commaSeparator = -1;
    int startButton = -1, copyAllButton = -1, exportButton = -1, copyFirstButton = -1, copySecondButton = -1;
    // The first columns of 11x5 and PK10 have their "清空" at the very top of
    // the strip and their "说明" lined up under it.
    bool raisedClear = false;
};

// One "出胆" row of the left column: k random dans into box, and its copy.
struct DansRow {
    QStringView caption{};
    int k = 0;
    int box = -1;
    int pickButton = -1;
    int copyButton = -1;
};

struct DansLayout {
    int panelIndex = 0;    // the panel is Pic_k(panelIndex)
    int rowPitch = 0;      // twips from one row to the next
    int height = 0;        // of the panel, twips
    QStringView pool{};    // the entries the dans are drawn from
    bool noSpaces = false; // the pick written without spaces (SSC digits)
    std::span<const DansRow> rows{};
};

// The big base (大底) with its two halves below it.
struct BigBaseLayout {
    QRect panel{}; // twips
    QStringView placeholder{};
    int box = -1, firstBox = -1, secondBox = -1;
    int clearButton = -1, pasteButton = -1, firstSeparator = -1, commaSeparator = -1, copyFirst = -1, copySecond = -1;
    int countLabel = -1, firstLabel = -1, secondLabel = -1;
};

struct PageLayout {
    int pageIndex = 0; // the page is Pic_di(pageIndex)
    // The control arrays' names, the element names' stems.
    QStringView buttons{}, texts{}, counts{}, winLabels{};
    QStringView firstSeparatorCaption{}; // "空格" or "换行"; the second is "逗号"
    quint32 placeholderColor = 0;        // of the result boxes' placeholders
    bool winCheck = false;               // false: the win boxes say "不支持"
    DansLayout dans{};
    BigBaseLayout bigBase{};
    std::span<const ColumnLayout> columns{};
};

const PageLayout &ssc_layout();
const PageLayout &c11x5_layout();
const PageLayout &pk10_layout();
