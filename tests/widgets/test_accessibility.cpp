// What screen readers are told of the program's own controls: the list
// box's text, lines, caret and selection through the text interface, the
// chosen state of a choice button, a name from area and caption, and a
// control kept out of the tree.
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace {

QAccessibleInterface *accessible(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// A range of the text interface as its text and offsets, to compare at once.
struct Range {
    QString text;
    int start = 0;
    int end = 0;
    bool operator==(const Range &) const = default;
};

char *toString(const Range &r)
{
    return QTest::toString(QStringLiteral("[%1,%2) \"%3\"").arg(r.start).arg(r.end).arg(r.text));
}

enum class Where { Before, At, After };

Range read(QAccessibleTextInterface *t, Where where, int offset, QAccessible::TextBoundaryType boundary)
{
    Range r;
    if (where == Where::Before)
        r.text = t->textBeforeOffset(offset, boundary, &r.start, &r.end);
    else if (where == Where::At)
        r.text = t->textAtOffset(offset, boundary, &r.start, &r.end);
    else
        r.text = t->textAfterOffset(offset, boundary, &r.start, &r.end);
    return r;
}

const QString kLines = QStringLiteral("12345 67890\r\n11111 22222\r\n33333\r\n");

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The box reports itself as editable, multi-line text, and switching it to read-only changes
    // both the role and the state flags that screen readers see.
    void listBoxIsAnEditableText()
    {
        VbListBox box(nullptr);
        box.resize(300, 200);
        box.setAccessibleName(QStringLiteral("五星直选 出号结果"));
        box.setText(kLines);
        QAccessibleInterface *a = accessible(&box);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("五星直选 出号结果"));
        QAccessible::State s = a->state();
        // All four flags are checked together, so a failure here does not show which of them is
        // wrong.
        QVERIFY(s.editable && !s.readOnly && s.multiLine && s.focusable);

        box.setReadOnly(true);
        QCOMPARE(a->role(), QAccessible::StaticText);
        s = a->state();
        QVERIFY(s.readOnly && !s.editable);
        // Read-only, it takes no typing.
        box.show();
        // The key clicks below are only meaningful once the window is exposed and can take input.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, QStringLiteral("x"));
        QCOMPARE(box.text(), kLines);
        box.setReadOnly(false);
        QTest::keyClicks(&box, QStringLiteral("x"));
        // The caret is still at 0, so the typed x lands before the whole text.
        QCOMPARE(box.text(), QStringLiteral("x") + kLines);
    }

    void listBoxTextByRange_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // The data columns are plain ints, so the enum and boundary values are stored as ints here
        // and cast back in listBoxTextByRange.
        const int at = int(Where::At), before = int(Where::Before), after = int(Where::After);
        const int line = QAccessible::LineBoundary, chr = QAccessible::CharBoundary, word = QAccessible::WordBoundary;
        // kLines has three 13-character lines ending with CR LF, at offsets 0..13, 13..26 and
        // 26..33, followed by an empty line at 33.
        QTest::addRow("line at its start") << at << 0 << line << QStringLiteral("12345 67890\r\n") << 0 << 13;
        // Offset 11 is the CR, which still belongs to the first line, so the same range 0..13
        // comes back as at its start.
        QTest::addRow("line at its break") << at << 11 << line << QStringLiteral("12345 67890\r\n") << 0 << 13;
        QTest::addRow("second line") << at << 15 << line << QStringLiteral("11111 22222\r\n") << 13 << 26;
        QTest::addRow("line after") << after << 3 << line << QStringLiteral("11111 22222\r\n") << 13 << 26;
        QTest::addRow("line before") << before << 28 << line << QStringLiteral("11111 22222\r\n") << 13 << 26;
        // Nothing precedes the first line, so the expected answer is an empty string with both
        // offsets at -1.
        QTest::addRow("nothing before the first") << before << 3 << line << QString() << -1 << -1;
        // Offset 33 is the end of the text, which is the empty line after the last CR LF; the
        // expected range is 33..33.
        QTest::addRow("empty last line") << at << 33 << line << QString() << 33 << 33;
        // At the character boundary, CR LF is a single unit spanning 11..13.
        QTest::addRow("a CR LF is one character") << at << 11 << chr << QStringLiteral("\r\n") << 11 << 13;
        QTest::addRow("character") << at << 14 << chr << QStringLiteral("1") << 14 << 15;
        QTest::addRow("word") << at << 8 << word << QStringLiteral("67890") << 6 << 11;
        // Offset 14 lies in the word 11111 at 13..18, and the next unit after that word is the
        // space at 18..19.
        QTest::addRow("word after") << after << 14 << word << QStringLiteral(" ") << 18 << 19;
        // The paragraph holding offset 27 is the whole third line, 26..33.
        QTest::addRow("paragraph") << at << 27 << int(QAccessible::ParagraphBoundary) << QStringLiteral("33333\r\n")
                                   << 26 << 33;
        // With no boundary, any offset yields the whole text, 0..33.
        QTest::addRow("whole text") << at << 5 << int(QAccessible::NoBoundary) << kLines << 0 << 33;
    }

    void listBoxTextByRange()
    {
        QFETCH(int, where);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        VbListBox box(nullptr);
        box.resize(300, 200);
        box.setText(kLines);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        QVERIFY(t);
        // The count is 33, so CR LF counts as two characters here even though the character
        // boundary treats it as one unit.
        QCOMPARE(t->characterCount(), int(kLines.size()));
        // The range 6..11 is a half-open range, so it returns the second word of the first line.
        QCOMPARE(t->text(6, 11), QStringLiteral("67890"));
        QCOMPARE(read(t, Where(where), offset, QAccessible::TextBoundaryType(boundary)), (Range{text, start, end}));
    }

    void listBoxLinesAreTheRowsShown()
    {
        // A big base of one line: each row the box shows is a line to a
        // screen reader, not the whole million characters.
        QString big;
        // 200,000 entries of five digits plus a comma make 1.2 million characters with no line
        // break.
        for (int i = 0; i < 200000; ++i)
            big += QStringLiteral("%1,").arg(i % 100000, 5, 10, QLatin1Char('0'));
        VbListBox box(nullptr);
        box.resize(200, 200);
        box.setText(big);
        // At 200 pixels wide, that single line wraps into more than a thousand rows.
        QVERIFY(box.rowCount() > 1000);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        const qsizetype row = 500;
        const QString shown = box.rowText(row);
        // The search for the row's text begins at row × 20 rather than at 0, and the + 3 puts the
        // offset inside the found row instead of at its edge.
        const int inside = int(big.indexOf(shown, qsizetype(row) * 20)) + 3;
        Range r = read(t, Where::At, inside, QAccessible::LineBoundary);
        QCOMPARE(r.text, shown);
        // The range length equals the row's length, so a line boundary yields only that shown row,
        // not the whole text line.
        QCOMPARE(r.end - r.start, int(shown.size()));
        // Reading after the offset yields the next shown row, not the next text line.
        r = read(t, Where::After, inside, QAccessible::LineBoundary);
        QCOMPARE(r.text, box.rowText(row + 1));
        QCOMPARE(t->characterCount(), int(big.size()));
    }

    void listBoxSelectionAndCaret()
    {
        VbListBox box(nullptr);
        box.resize(300, 200);
        box.setText(kLines);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        QCOMPARE(t->selectionCount(), 0);
        QCOMPARE(t->cursorPosition(), 0);

        // The selection runs from anchor 2 to position 9, so the caret is reported at 9.
        box.setSelection(2, 9);
        QCOMPARE(t->selectionCount(), 1);
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        QCOMPARE(start, 2);
        QCOMPARE(end, 9);
        QCOMPARE(t->cursorPosition(), 9);
        // Backwards, the caret at the start.
        box.setSelection(9, 2);
        t->selection(0, &start, &end);
        // Whichever way the selection was made, it is reported with the lower offset first; only
        // the caret position shows its direction.
        QCOMPARE(std::pair(start, end), std::pair(2, 9));
        QCOMPARE(t->cursorPosition(), 2);

        // Set from the screen reader's side, the box shows it.
        t->setSelection(0, 13, 18);
        QCOMPARE(box.selectedText(), QStringLiteral("11111"));
        t->addSelection(26, 31);
        QCOMPARE(box.selectedText(), QStringLiteral("33333"));
        // Adding a selection replaces the existing one, because the count stays at 1.
        QCOMPARE(t->selectionCount(), 1);
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);
        // Offset 12 falls between the CR and the LF, so the caret moves back to 11.
        t->setCursorPosition(12); // inside the CR LF: before it
        QCOMPARE(box.position(), 11);
        QCOMPARE(t->cursorPosition(), 11);
    }

    void choiceButtonsTellWhichIsChosen()
    {
        VbChoiceButton space(QStringLiteral("空格"), nullptr);
        VbChoiceButton comma(QStringLiteral("逗号"), nullptr);
        VbChoiceGroup pair(nullptr);
        pair.add(&space);
        pair.add(&comma);
        // Showing choice 1 checks the second button added to the group and unchecks the first.
        pair.show(1);
        QAccessibleInterface *a = accessible(&space);
        QAccessibleInterface *b = accessible(&comma);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY(a->state().checkable && !a->state().checked);
        QVERIFY(b->state().checkable && b->state().checked);
        // Switching the group to choice 0 flips both buttons' checked states.
        pair.show(0);
        QVERIFY(a->state().checked);
        QVERIFY(!b->state().checked);
        // Only choice buttons offer a toggle action and are checkable; the plain button below is
        // not checkable.
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

        VbButton plain(QStringLiteral("导出"), nullptr);
        QVERIFY(!accessible(&plain)->state().checkable);
    }

    void buttonsAreNamedByAreaAndCaption()
    {
        VbButton button(QStringLiteral("全部复制"), nullptr);
        QAccessibleInterface *a = accessible(&button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("全部复制"));
        button.setArea(QStringLiteral("五星直选"));
        // The name is formed as the area, a space, and then the caption.
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("五星直选 全部复制"));
        // A caption set later (the server text names the custom buttons) is
        // read as it now stands.
        button.setText(QStringLiteral("使用帮助"));
        // The name is built when it is asked for, so a caption changed later shows up in it.
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("五星直选 使用帮助"));
        button.setAccessibleName(QStringLiteral("别名"));
        // An explicit accessible name replaces the area-and-caption name entirely.
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("别名"));

        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        button.setEnabled(false);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Pressing a disabled button through the action interface emits no click, so the count
        // stays at 1.
        QCOMPARE(clicked.size(), 1);
    }

    void linksAreLinks()
    {
        VbLink link(QStringLiteral("自定义链接1"), nullptr);
        link.setArea(QStringLiteral("链接1"));
        QAccessibleInterface *a = accessible(&link);
        QCOMPARE(a->role(), QAccessible::Link);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("链接1 自定义链接1"));
        QVERIFY(a->state().focusable);
        // For a link, the press action emits activated rather than clicked.
        QSignalSpy activated(&link, &VbLink::activated);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(activated.size(), 1);
    }

    void hiddenControlsAreLeftOutOfTheTree()
    {
        VbPicture panel(nullptr);
        auto *shown = new VbButton(QStringLiteral("保存"), &panel);
        auto *sink = new VbButton(QStringLiteral("Cf"), &panel);
        auto *after = new VbButton(QStringLiteral("编辑"), &panel);
        hide_from_accessibility(sink);
        QAccessibleInterface *a = accessible(&panel);
        // Of the three buttons, only two appear as children, and after moves up to index 1.
        QCOMPARE(a->childCount(), 2);
        QCOMPARE(a->child(0)->object(), shown);
        QCOMPARE(a->child(1)->object(), after);
        QCOMPARE(a->indexOfChild(accessible(after)), 1);
        // It still works, and still takes the focus it is given.
        QSignalSpy clicked(sink, &QAbstractButton::clicked);
        // Hiding a control from accessibility leaves the widget itself working normally.
        sink->click();
        QCOMPARE(clicked.size(), 1);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
