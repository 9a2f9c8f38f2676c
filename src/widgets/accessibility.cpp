/*
 * Describes the program's own controls to screen readers through one factory that Qt consults when
 * it creates an accessible interface for an object. The factory gives VbListBox, VbButton and
 * VbLink their own interfaces. Any other widget with a direct child marked by
 * hide_from_accessibility is wrapped in a PrunedPanel, which leaves that child out of the children
 * Qt reports. All other objects keep Qt's own description. The list box interface reads its text,
 * rows, caret and selection straight from the box, and answers every range query through rangeAt.
 * None of this applies until install_accessibility has run.
 */
#include "widgets/accessibility.h"

#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <algorithm>

// The list box to screen readers: its text, lines, caret and selection
// through the text interface, each read from the box's own storage a range
// at a time; the whole text only when the whole is asked for.
class ListBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListBoxAccessible(VbListBox *box);

    void *interface_cast(QAccessible::InterfaceType t) override;
    // Read-only boxes are announced as static text and editable ones as editable text, checked at
    // each query; the role given to the constructor is not what is reported.
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    VbListBox *box() const;
    // The range of the unit of kind `boundary` that holds `offset`.
    std::pair<qsizetype, qsizetype> rangeAt(qsizetype offset, QAccessible::TextBoundaryType boundary) const;
};

namespace {

// Name of the dynamic property that hide_from_accessibility sets to true and hidden() reads back.
const char *const kHidden = "qimora_accessibleHidden";

bool hidden(const QObject *object)
{
    // A null object, or one never marked, counts as shown.
    return object && object->property(kHidden).toBool();
}

// A panel holding a control screen readers are not to see: the panel's
// children as Qt lists them, less that one.
class PrunedPanel : public QAccessibleWidget {
public:
    explicit PrunedPanel(QWidget *panel) : QAccessibleWidget(panel, QAccessible::Client) {}

    // Count, lookup and index all come from the same filtered list, so an index one of them gives
    // is valid for the others.
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> list = shown();
        // An out-of-range index gives null rather than falling through to a base child.
        return index >= 0 && index < list.size() ? list[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A hidden child is absent from the list and so gets -1.
        return int(shown().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    // Rebuilt on every call: the base class's children are walked in order, each one whose object
    // carries the hidden mark is dropped, and the rest keep Qt's order.
    QList<QAccessibleInterface *> shown() const
    {
        QList<QAccessibleInterface *> out;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            if (c && !hidden(c->object()))
                out.append(c);
        }
        return out;
    }
};

// What a press of a button or link offers: press, and toggle where the
// button is checkable; Enter, Return and Space do it from the keyboard.
QStringList pressActions(const QWidget *w, bool checkable, const QStringList &others)
{
    // A disabled control offers no press or toggle, but the base class's own actions are still
    // appended.
    QStringList names;
    if (w->isEnabled()) {
        names << QAccessibleActionInterface::pressAction();
        if (checkable)
            names << QAccessibleActionInterface::toggleAction();
    }
    return names + others;
}

QStringList pressKeys()
{
    // Space and Return, given as key sequence text.
    return {QKeySequence(Qt::Key_Space).toString(), QKeySequence(Qt::Key_Return).toString()};
}

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(VbButton *button) : QAccessibleWidget(button, QAccessible::Button)
    {
        // Registers clicked(bool) so that objects connected to it are reported as controlled by
        // this button.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spoken_name(button(), button()->area(), button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A choice button (a separator, the lottery selector) says whether
        // it is the one chosen, not by its colour alone.
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        // Reported as pressed while the button is held down.
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        return pressActions(button(), button()->isCheckable(), QAccessibleWidget::actionNames());
    }
    void doAction(const QString &name) override
    {
        // A disabled button ignores every action, including the base class's ones.
        if (!button()->isEnabled())
            return;
        // Toggle is served by click() as well, which flips a checkable button.
        if (name == pressAction() || name == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        // Press and toggle share the Space and Return bindings; other actions keep the base
        // bindings.
        return name == pressAction() || name == toggleAction() ? pressKeys()
                                                               : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    VbButton *button() const { return static_cast<VbButton *>(widget()); }
};

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(VbLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spoken_name(link(), link()->area(), link()->caption());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Always reported as linked.
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return pressActions(link(), false, QAccessibleWidget::actionNames()); }
    void doAction(const QString &name) override
    {
        // Pressing emits the link's activated signal directly; for a disabled link the request
        // goes to the base class instead.
        if (name == pressAction() && link()->isEnabled())
            Q_EMIT link()->activated();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == pressAction() ? pressKeys() : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    VbLink *link() const { return static_cast<VbLink *>(widget()); }
};

// Registered with Qt by install_accessibility; the class name argument is unused and the object's
// type decides.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    // The program's own controls are matched before the generic widget case, so each gets its
    // dedicated interface.
    if (auto *list = qobject_cast<VbListBox *>(object))
        return new ListBoxAccessible(list);
    if (auto *button = qobject_cast<VbButton *>(object))
        return new ButtonAccessible(button);
    if (auto *link = qobject_cast<VbLink *>(object))
        return new LinkAccessible(link);
    if (auto *w = qobject_cast<QWidget *>(object)) {
        // Only direct children are checked: a hidden grandchild is pruned by its own parent's
        // panel.
        const QList<QWidget *> children = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::any_of(children.begin(), children.end(), hidden))
            return new PrunedPanel(w);
    }
    // Null lets Qt describe the object itself.
    return nullptr;
}

} // namespace

// ---- The list box ----

ListBoxAccessible::ListBoxAccessible(VbListBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

VbListBox *ListBoxAccessible::box() const
{
    return static_cast<VbListBox *>(widget());
}

void *ListBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::Role ListBoxAccessible::role() const
{
    return box()->isReadOnly() ? QAccessible::StaticText : QAccessible::EditableText;
}

QAccessible::State ListBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.selectableText = true;
    s.readOnly = box()->isReadOnly();
    // editable and readOnly are always opposites, both following the box's flag at query time.
    s.editable = !box()->isReadOnly();
    return s;
}

QString ListBoxAccessible::text(QAccessible::Text t) const
{
    // The text itself comes through the text interface, a part at a time;
    // a list of a million characters is no value to read out at once.
    if (t == QAccessible::Value)
        return QString();
    // Name, description and the other texts come from the base class.
    return QAccessibleWidget::text(t);
}

void ListBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const VbListBox *b = box();
    // The box holds at most one selection, so only index 0 with an active selection gives a range;
    // every other request gets an empty range at 0.
    if (selectionIndex == 0 && b->hasSelection()) {
        *startOffset = int(b->selectionStart());
        *endOffset = int(b->selectionEnd());
    } else {
        *startOffset = *endOffset = 0;
    }
}

int ListBoxAccessible::selectionCount() const
{
    return box()->hasSelection() ? 1 : 0;
}

void ListBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // The box holds one selection: a new one replaces it.
    box()->setSelection(startOffset, endOffset);
}

void ListBoxAccessible::removeSelection(int selectionIndex)
{
    // Removing collapses the selection onto the caret rather than moving the caret.
    if (selectionIndex == 0)
        box()->setSelection(box()->position(), box()->position());
}

void ListBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset);
}

int ListBoxAccessible::cursorPosition() const
{
    return int(box()->position());
}

void ListBoxAccessible::setCursorPosition(int position)
{
    // Moving the caret is an empty selection at the position, so any selection is dropped.
    box()->setSelection(position, position);
}

QString ListBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString &all = box()->text_;
    // Both ends are clamped to the text, and the end to no less than the start: on 10 characters,
    // (-5, 3) gives 0..3 and (7, 2) gives an empty string.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, all.size());
    return all.mid(start, end - start);
}

int ListBoxAccessible::characterCount() const
{
    return int(box()->text_.size());
}

std::pair<qsizetype, qsizetype> ListBoxAccessible::rangeAt(qsizetype offset,
                                                           QAccessible::TextBoundaryType boundary) const
{
    const VbListBox *b = box();
    const QString &all = b->text_;
    const qsizetype n = all.size();
    // Out-of-range offsets are clamped first, so an offset past the end is treated as the end.
    offset = std::clamp<qsizetype>(offset, 0, n);
    switch (boundary) {
    // One unit as the box's own nextUnit steps it.
    case QAccessible::CharBoundary: return {offset, b->nextUnit(offset)};
    case QAccessible::LineBoundary: {
        // A row as the box shows it, with the line break that ends it.
        const qsizetype row = b->rowOf(offset);
        // rows_ holds the start offset of each displayed row and rowNext gives where the following
        // row starts.
        return {b->rows_[std::size_t(row)], b->rowNext(row)};
    }
    case QAccessible::WordBoundary: {
        // Words never cross a row: the search stays within the row.
        const qsizetype row = b->rowOf(offset);
        const qsizetype start = b->rows_[std::size_t(row)];
        const qsizetype end = b->rowNext(row);
        const QString rowText = all.mid(start, end - start);
        const qsizetype local = offset - start;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, rowText);
        // Placed at the offset within the row: if it is already on a word boundary the unit starts
        // there, otherwise at the previous boundary.
        finder.setPosition(local);
        qsizetype from = finder.isAtBoundary() ? local : finder.toPreviousBoundary();
        // Set again because toPreviousBoundary moved the finder.
        finder.setPosition(local);
        qsizetype to = finder.toNextBoundary();
        // The finder returns -1 when there is no boundary in that direction, and then the row's
        // start or end is used.
        if (from < 0)
            from = 0;
        if (to < 0)
            to = rowText.size();
        return {start + from, start + to};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary: {
        // A line of the text, from one line break to the next, the break
        // included.
        qsizetype start = offset;
        // Walks back to just after the previous line break and forward to the next break; a text
        // with no breaks gives the whole text.
        while (start > 0 && !b->isLineBreak(start - 1))
            --start;
        qsizetype end = offset;
        while (end < n && !b->isLineBreak(end))
            ++end;
        // Steps over the break so that it belongs to the line it ends; the last line, with no
        // break, ends at the text's end.
        if (end < n)
            end = b->nextUnit(end);
        return {start, end};
    }
    case QAccessible::NoBoundary: return {0, n};
    }
    // Any other boundary kind gives an empty range at the offset.
    return {offset, offset};
}

QString ListBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                        int *endOffset) const
{
    const auto [start, end] = rangeAt(offset, boundary);
    *startOffset = int(start);
    *endOffset = int(end);
    // Sliced straight from the stored text, since rangeAt keeps the range inside it.
    return box()->text_.mid(start, end - start);
}

QString ListBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                            int *endOffset) const
{
    // The unit before is found by taking the start of the unit at the offset, stepping one unit
    // back from it and asking for the unit there.
    const qsizetype at = rangeAt(offset, boundary).first;
    // At the text's start, or for NoBoundary, which covers the whole text, there is nothing
    // before: both offsets become -1 with an empty string.
    if (at <= 0 || boundary == QAccessible::NoBoundary) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return textAtOffset(int(box()->previousUnit(at)), boundary, startOffset, endOffset);
}

QString ListBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                           int *endOffset) const
{
    // Likewise, the unit after starts where the current unit ends; at the text's end there is
    // none.
    const qsizetype at = rangeAt(offset, boundary).second;
    if (at >= box()->text_.size() || boundary == QAccessible::NoBoundary) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return textAtOffset(int(at), boundary, startOffset, endOffset);
}

QRect ListBoxAccessible::characterRect(int offset) const
{
    const VbListBox *b = box();
    const QRect r = b->unitRect(std::clamp<qsizetype>(offset, 0, b->text_.size()));
    // unitRect is in viewport coordinates, and the interface answers in screen coordinates.
    return QRect(b->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int ListBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const VbListBox *b = box();
    const QPoint local = b->viewport()->mapFromGlobal(point);
    // A point outside the visible viewport gives -1, not the nearest offset.
    if (!b->viewport()->rect().contains(local))
        return -1;
    return int(b->offsetAt(local));
}

void ListBoxAccessible::scrollToSubstring(int startIndex, int)
{
    VbListBox *b = box();
    // The row index of the start offset becomes the vertical scroll value; the end index is not
    // used.
    b->verticalScrollBar()->setValue(int(b->rowOf(std::clamp<qsizetype>(startIndex, 0, b->text_.size()))));
}

QString ListBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour for all of the text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    // An empty attribute string over the whole text tells the reader that nothing differs from the
    // default.
    return QString();
}

void install_accessibility()
{
    // A static flag makes later calls do nothing, so the factory is registered once per process.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void hide_from_accessibility(QWidget *widget)
{
    // Only marks the widget; the factory reads the mark when Qt asks for an interface for its
    // parent.
    widget->setProperty(kHidden, true);
}
