#pragma once
// The multi-line box of the lists a lottery page shows: results of up to
// 151,199 lines, big bases of up to 1.2 million characters on one line and
// their halves. It keeps the program's own text and a table of where each
// visual row starts, and paints only the rows in view, so that showing a
// list costs one pass over it, whatever its size.
//
// To the user it is the ordinary text box it stands in for: the same font,
// rows wrapped at the box width (at spaces, else anywhere), a vertical
// scroll bar, wheel and keyboard scrolling, a caret, selection with mouse and
// keyboard, copy, a context menu, typing, pasting and deleting. To the
// program, text() is what was written, byte for byte; once the user edits,
// every line break reads back as CR LF, as the ordinary box gave it.
#include "widgets/controls.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

class QMenu;

class VbListBox : public QAbstractScrollArea, public TextBox {
    Q_OBJECT
public:
    explicit VbListBox(QWidget *parent);

    QString text() const override { return text_; }
    void setText(const QString &text) override;
    QWidget *widget() override { return this; }

    // Caret and selection as offsets into text(); nothing is selected while
    // they are equal. An offset never falls inside a CR LF pair or a
    // surrogate pair.
    qsizetype position() const { return cursor_; }
    qsizetype anchor() const { return anchor_; }
    void setSelection(qsizetype anchor, qsizetype position);
    // The selected text as the clipboard gets it: line breaks as "\n".
    QString selectedText() const;
    void selectAll();
    void copy() const;
    void cut();
    void paste();
    // Rows at the current width; the first of them in view.
    qsizetype rowCount() const { return qsizetype(rows_.size()); }
    // The text shown on a row: trailing spaces kept, its line break not.
    QString rowText(qsizetype row) const;
    qsizetype firstVisibleRow() const;
    // The menu of the right mouse button: cut, copy, paste, delete, select all.
    QMenu *createContextMenu(QWidget *parent);
    // A read-only box shows, selects and copies its text; the keyboard,
    // pasting and the menu change nothing.
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

Q_SIGNALS:
    // Any change of the text, by the program or by the user.
    void textChanged();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void timerEvent(QTimerEvent *e) override;

private:
    // Screen readers read the box through its storage (widgets/accessibility.cpp).
    friend class ListBoxAccessible;

    enum class Move {
        NextChar,
        PreviousChar,
        NextWord,
        PreviousWord,
        NextRow,
        PreviousRow,
        NextPage,
        PreviousPage,
        RowStart,
        RowEnd,
        TextStart,
        TextEnd
    };

    // Layout.
    void measureFont();
    void ensureAdvances() const;
    qreal advance(qsizetype at, int units) const;
    qreal wrapWidth() const;
    int visibleRows() const;
    void relayout();
    void layoutFromRow(qsizetype row);
    void wrapLine(qsizetype start, qsizetype end, qreal width);
    qsizetype rowOf(qsizetype offset) const;
    qsizetype rowEnd(qsizetype row) const;
    // Where the row after `row` starts (its line break is before it), or
    // the end of the text.
    qsizetype rowNext(qsizetype row) const;
    bool isLineBreak(qsizetype offset) const;
    // The character at `offset` in viewport coordinates; one caret wide at
    // the end of a row.
    QRect unitRect(qsizetype offset) const;
    qsizetype rowAtY(int y) const;
    qreal xOf(qsizetype offset) const;
    qsizetype offsetAtX(qsizetype row, qreal x) const;
    qsizetype offsetAt(QPoint viewportPos) const;
    void updateScrollBar();

    // Caret and selection.
    qsizetype nextUnit(qsizetype at) const;
    qsizetype previousUnit(qsizetype at) const;
    qsizetype moved(Move move) const;
    void moveCaret(qsizetype to, bool select, bool keepColumn = false);
    void ensureCaretVisible();
    void restartBlink();
    bool hasSelection() const { return cursor_ != anchor_; }
    qsizetype selectionStart() const { return std::min(cursor_, anchor_); }
    qsizetype selectionEnd() const { return std::max(cursor_, anchor_); }

    // Tells screen readers where the caret and the selection now are.
    void reportCaret();

    // Editing.
    void replaceSelection(const QString &typed);
    void deleteOrSelection(Move move);

    QString text_;
    // Offsets where the visual rows start; never empty (an empty text has
    // one empty row).
    std::vector<qsizetype> rows_;
    // True once the user has edited: the text then holds CR LF breaks only.
    bool edited_ = false;
    bool readOnly_ = false;
    // The width of the text area the rows were laid out for.
    qreal layoutWidth_ = 0;

    qreal lineHeight_ = 1;
    qreal ascent_ = 0;
    // Measured on first need (see ensureAdvances).
    mutable bool advancesKnown_ = false;
    mutable std::array<qreal, 128> asciiAdvance_{};
    // Every printable ASCII character has this advance, or 0 when they differ.
    mutable qreal fixedAdvance_ = 0;
    mutable QHash<char32_t, qreal> otherAdvance_;

    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    // The x the caret keeps over up and down moves, or < 0.
    qreal column_ = -1;
    bool caretShown_ = false;
    bool dragging_ = false;
    QPoint dragPos_;
    QBasicTimer blink_;
    QBasicTimer dragScroll_;
};
