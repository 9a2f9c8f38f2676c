// The list box against the ordinary text box it stands in for (VbMemoBox, a
// QPlainTextEdit): the same rows at the same width, the same text read back
// after the same keys, the same text on the clipboard.
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// n entries of `width` digits joined by sep, the way the SSC big base holds them.
QString entries(int n, int width, QChar sep)
{
    QString s;
    s.reserve(qsizetype(n) * (width + 1));
    for (int i = 0; i < n; ++i) {
        if (i)
            s += sep;
        s += QStringLiteral("%1").arg(i % 100000, width, 10, QLatin1Char('0'));
    }
    return s;
}

// n lines of a PK10 result, each ended by CR LF.
QString lines(int n)
{
    QString s;
    s.reserve(qsizetype(n) * 19);
    for (int i = 0; i < n; ++i)
        s += QStringLiteral("%1 02 03 04 05 06\r\n").arg(1 + i % 10, 2, 10, QLatin1Char('0'));
    return s;
}

QString fiveStar(int bets)
{
    QString s;
    for (int i = 0; i < bets; ++i) {
        if (i) {
            s += QLatin1Char(' ');
            if (i % 4 == 0)
                s += QLatin1String("\r\n");
        }
        s += QStringLiteral("%1").arg(i * 37 % 100000, 5, 10, QLatin1Char('0'));
    }
    return s;
}

// The rows the ordinary box shows, each as its text.
QStringList referenceRows(QPlainTextEdit &edit)
{
    QStringList rows;
    QTextDocument *doc = edit.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        doc->documentLayout()->blockBoundingRect(b); // lays the block out
        const QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            rows << b.text().mid(line.textStart(), line.textLength());
        }
    }
    return rows;
}

QStringList shownRows(const VbListBox &box)
{
    QStringList rows;
    for (qsizetype r = 0; r < box.rowCount(); ++r)
        rows << box.rowText(r);
    return rows;
}

// A list box and an ordinary box side by side, at the size of a result box.
struct Pair {
    QWidget window;
    VbListBox *list = new VbListBox(&window);
    VbMemoBox *memo = new VbMemoBox(&window);
    explicit Pair(QSize size = QSize(171, 415))
    {
        list->setGeometry(QRect(QPoint(0, 0), size));
        memo->setGeometry(QRect(QPoint(size.width(), 0), size));
        window.resize(2 * size.width(), size.height());
        window.show();
        QCoreApplication::processEvents();
    }
    void setText(const QString &t)
    {
        list->setText(t);
        memo->setText(t);
    }
    void keys(const QList<QKeyCombination> &keys)
    {
        for (QWidget *w : {static_cast<QWidget *>(list), static_cast<QWidget *>(memo)}) {
            for (QKeyCombination k : keys)
                QTest::keyClick(w, k.key(), k.keyboardModifiers());
        }
    }
};

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

class TestListBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Hard texts: shown on the same rows, read back unchanged, copied whole
    // as the ordinary box copies them, and scrolled to their end. The
    // ordinary box takes minutes over the largest texts, so these are
    // checked against what it would show: every character on a row that
    // fits the box, in order, and "\n" for each line break when copied.
    void showsReadsAndCopiesLikeTheTextBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sideBySide");
        const QSize result(171, 415), bigBase(267, 150);
        QTest::newRow("empty") << QString() << result << true;
        QTest::newRow("only line breaks") << QStringLiteral("\r\n\r\n\r\n") << result << true;
        QTest::newRow("CR without LF, LF without CR")
            << QStringLiteral("01 02\r03 04\n05 06\r\r\n\n") << result << true;
        QTest::newRow("surrogate pairs") << QStringLiteral("a\U0001F600b\r\n\U00020000\U00020001 12345") << result
                                         << true;
        QTest::newRow("placeholder") << QStringLiteral("设置出号注数范围\r\n2---99998注\r\n") << result << true;
        QTest::newRow("five-star list") << fiveStar(2000) << result << true;
        QTest::newRow("SSC big base, one line") << entries(20000, 5, u' ') << bigBase << true;
        QTest::newRow("one line, commas") << entries(5000, 5, u',') << bigBase << true;
        QTest::newRow("10,000-character word") << QString(10000, QLatin1Char('7')) << bigBase << true;
        QTest::newRow("SSC big base, 200,000 on one line") << entries(200000, 5, u' ') << bigBase << false;
        QTest::newRow("1.2 million characters, commas") << entries(200000, 5, u',') << bigBase << false;
        QTest::newRow("100,000-character word") << QString(100000, QLatin1Char('7')) << bigBase << false;
        QTest::newRow("200,000 lines") << lines(200000) << result << false;
    }
    void showsReadsAndCopiesLikeTheTextBox()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(bool, sideBySide);
        Pair p(size);
        QSignalSpy changed(p.list, &VbListBox::textChanged);
        p.list->setText(text);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(p.list->text(), text);

        QString copied = text;
        copied.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        const QStringList shown = shownRows(*p.list);
        if (sideBySide) {
            p.memo->setText(text);
            QCOMPARE(shown, referenceRows(*p.memo));
            p.memo->selectAll();
            p.memo->copy();
            QCOMPARE(clipboardText(), copied);
        } else {
            QCOMPARE(shown.join(QString()), QString(copied).remove(u'\n'));
            // The text keeps 2 pixels from either side of the box.
            const qreal room = p.list->viewport()->width() - 4;
            const int fits = int(room / QFontMetricsF(p.list->font()).horizontalAdvance(QStringLiteral("0")));
            for (const QString &row : shown)
                QVERIFY(row.trimmed().size() <= fits);
        }

        p.list->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(p.list, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(p.list->position(), text.size());
        QTest::keyClick(p.list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), copied);

        QTest::keyClick(p.list, Qt::Key_End, Qt::ControlModifier);
        QScrollBar *bar = p.list->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(p.list->firstVisibleRow() + bar->pageStep() >= p.list->rowCount());
        QTest::keyClick(p.list, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(p.list->text(), text);
    }

    // The same keys give the same text back as in the ordinary box, line
    // breaks of every kind turning into CR LF once the user edits.
    void editsLikeTheTextBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QKeyCombination>>("keys");
        const QString mixed = QStringLiteral("01 02\r03 04\n05 06\r\n07\u00A008\u2029\U0001F600x");
        QTest::newRow("type at the end") << mixed
                                         << QList<QKeyCombination>{Qt::ControlModifier | Qt::Key_End, Qt::Key_9};
        QTest::newRow("backspace joins two lines")
            << mixed << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Home, Qt::Key_Backspace};
        QTest::newRow("delete a line break and a surrogate pair")
            << mixed
            << QList<QKeyCombination>{Qt::ControlModifier | Qt::Key_End,
                                      Qt::Key_Left,
                                      Qt::Key_Left,
                                      Qt::Key_Backspace,
                                      Qt::ControlModifier | Qt::Key_Home,
                                      Qt::Key_Right,
                                      Qt::Key_Right,
                                      Qt::Key_Right,
                                      Qt::Key_Right,
                                      Qt::Key_Right,
                                      Qt::Key_Delete};
        QTest::newRow("enter and a selection typed over")
            << lines(3)
            << QList<QKeyCombination>{Qt::Key_Right, Qt::ShiftModifier | Qt::Key_Right,
                                      Qt::ShiftModifier | Qt::Key_Right, Qt::Key_5, Qt::Key_Return};
        QTest::newRow("shift+page down then delete")
            << lines(300)
            << QList<QKeyCombination>{Qt::Key_Right, Qt::ShiftModifier | Qt::Key_PageDown, Qt::Key_Delete};
        QTest::newRow("select all and type")
            << lines(50) << QList<QKeyCombination>{Qt::ControlModifier | Qt::Key_A, Qt::Key_1};
        QTest::newRow("cut and paste back twice")
            << mixed
            << QList<QKeyCombination>{Qt::ShiftModifier | Qt::Key_Down, Qt::ControlModifier | Qt::Key_X,
                                      Qt::ControlModifier | Qt::Key_End, Qt::ControlModifier | Qt::Key_V,
                                      Qt::ControlModifier | Qt::Key_V};
    }
    void editsLikeTheTextBox()
    {
        QFETCH(QString, text);
        QFETCH(QList<QKeyCombination>, keys);
        Pair p;
        p.setText(text);
        QSignalSpy changed(p.list, &VbListBox::textChanged);
        p.keys(keys);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(p.list->text(), p.memo->text());
        QCOMPARE(shownRows(*p.list), referenceRows(*p.memo));
    }

    // Selections never split a surrogate pair or a CR LF; the clipboard gets
    // "\n" for a line break, as from the ordinary box.
    void selectsWholeCharacters()
    {
        Pair p;
        const QString text = QStringLiteral("a\U0001F600b\r\ncd");
        p.list->setText(text);
        p.list->setFocus();
        QTest::keyClick(p.list, Qt::Key_Right);
        QTest::keyClick(p.list, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(p.list->selectedText(), QStringLiteral("\U0001F600"));
        QTest::keyClick(p.list, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(p.list, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(p.list->selectedText(), QStringLiteral("\U0001F600b\n"));
        QTest::keyClick(p.list, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(p.list->position(), 4);

        // Offsets inside a pair or a CR LF fall back to its start.
        p.list->setSelection(2, 5);
        QCOMPARE(p.list->anchor(), 1);
        QCOMPARE(p.list->position(), 4);
        p.list->copy();
        QCOMPARE(clipboardText(), QStringLiteral("\U0001F600b"));
    }

    // Click, shift+click, drag and double-click select by the rows shown.
    void selectsWithTheMouse()
    {
        Pair p;
        const QString text = lines(100);
        p.list->setText(text);
        QWidget *view = p.list->viewport();
        const int rowHeight = QFontMetrics(p.list->font()).height();
        const auto rowPoint = [&](int row, int x) { return QPoint(x, 2 + row * rowHeight + rowHeight / 2); };

        QTest::mouseClick(view, Qt::LeftButton, {}, rowPoint(1, 1));
        QCOMPARE(p.list->position(), 19);
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, rowPoint(3, 1));
        QCOMPARE(p.list->selectedText(),
                 QStringView(text).mid(19, 38).toString().replace(QLatin1String("\r\n"), QLatin1String("\n")));

        QTest::mousePress(view, Qt::LeftButton, {}, rowPoint(0, 1));
        QTest::mouseMove(view, rowPoint(2, 1));
        QTest::mouseRelease(view, Qt::LeftButton, {}, rowPoint(2, 1));
        QCOMPARE(p.list->anchor(), 0);
        QCOMPARE(p.list->position(), 38);

        // The second number of the fifth line: "02".
        QTest::mouseDClick(view, Qt::LeftButton, {}, rowPoint(4, 2 + 6 * 3 + 3));
        QCOMPARE(p.list->selectedText(), QStringLiteral("02"));
    }

    // Wheel, page keys and the program's "scroll to the end" move the rows
    // in view; a new text starts at the top.
    void scrolls()
    {
        Pair p;
        p.list->setText(lines(1000));
        QScrollBar *bar = p.list->verticalScrollBar();
        QCOMPARE(bar->maximum(), 1001 - bar->pageStep());
        QWheelEvent wheel(QPointF(10, 10), p.list->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p.list->viewport(), &wheel);
        QVERIFY(bar->value() > 0);
        const int afterWheel = bar->value();
        p.list->setFocus();
        QTest::keyClick(p.list, Qt::Key_PageDown);
        QVERIFY(bar->value() > afterWheel);
        QVERIFY(p.list->position() > 0);
        p.list->setText(lines(10));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(p.list->position(), 0);
    }

    // The bar keeps pictures of its looks for speed: every look must still
    // be the style's own, before and after the range changes and back.
    void scrollBarLooksAsTheStyleDrawsIt()
    {
        Pair p;
        QScrollBar *bar = p.list->verticalScrollBar();
        // A bar of Qt's own beside it, in the same window.
        auto *plain = new QScrollBar(Qt::Vertical, &p.window);
        plain->setGeometry(QRect(QPoint(0, 0), bar->size()));
        plain->lower();
        plain->show();
        const auto looksTheSame = [&] {
            plain->setRange(bar->minimum(), bar->maximum());
            plain->setPageStep(bar->pageStep());
            plain->setValue(bar->value());
            const auto picture = [](QWidget *w) {
                return w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            };
            return picture(bar) == picture(plain);
        };
        for (const QString &text : {lines(1000), lines(10), lines(1000), QString()}) {
            p.list->setText(text);
            QVERIFY(looksTheSame());
            bar->setValue(bar->maximum() / 2);
            QVERIFY(looksTheSame());
        }
        QVERIFY(bar->testAttribute(Qt::WA_OpaquePaintEvent));
    }

    // The context menu's copy and select all act on the box; its entries
    // follow what can be done.
    void contextMenu()
    {
        Pair p;
        p.list->setText(lines(3));
        QGuiApplication::clipboard()->clear();
        std::unique_ptr<QMenu> menu(p.list->createContextMenu(nullptr));
        const auto action = [&](const char *text) -> QAction * {
            const QString caption = QCoreApplication::translate("QWidgetTextControl", text);
            for (QAction *a : menu->actions()) {
                if (a->text().section(QLatin1Char('\t'), 0, 0) == caption)
                    return a;
            }
            return nullptr;
        };
        QVERIFY(action("&Copy"));
        QVERIFY(!action("&Copy")->isEnabled());
        QVERIFY(!action("&Paste")->isEnabled());
        action("Select All")->trigger();
        QCOMPARE(p.list->selectedText(), QStringLiteral("01 02 03 04 05 06\n02 02 03 04 05 06\n03 02 03 04 05 06\n"));

        menu.reset(p.list->createContextMenu(nullptr));
        QVERIFY(action("&Copy")->isEnabled());
        action("&Copy")->trigger();
        QCOMPARE(clipboardText(), p.list->selectedText());
        menu.reset(p.list->createContextMenu(nullptr));
        action("Delete")->trigger();
        QCOMPARE(p.list->text(), QString());
    }

    // A big paste lands whole, breaks as CR LF, with a row for every line.
    void takesABigPaste()
    {
        Pair p;
        p.list->setText(QStringLiteral("x"));
        QString pasted = lines(200000);
        pasted.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QGuiApplication::clipboard()->setText(pasted);
        p.list->setFocus();
        QTest::keyClick(p.list, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(p.list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.list->text(), QStringLiteral("x") + lines(200000));
        QCOMPARE(p.list->rowCount(), 200001);
        QCOMPARE(p.list->position(), p.list->text().size());
        QCOMPARE(p.list->verticalScrollBar()->value(), p.list->verticalScrollBar()->maximum());
    }
};

QTEST_MAIN(TestListBox)
#include "test_list_box.moc"
