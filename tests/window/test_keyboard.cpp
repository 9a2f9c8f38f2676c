// The window from the keyboard and for screen readers: Enter in a count
// box starts its column, Enter and Return press a focused button, the
// shortcuts choose the lottery and open the toolbox, Tab follows the reading
// order from the signature panel to the links at the foot, the focus is
// always drawn, and every text box has a name.
#include "page_fixture.h"

#include "bet_lists.h"
#include "panels/lottery_page.h"
#include "panels/signature_panel.h"
#include "platform/gbk.h"
#include "toolbox/toolbox_window.h"
#include "widgets/list_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The object names Tab visits from `from` until it comes back round.
QStringList tabCycle(QWidget *from)
{
    from->setFocus();
    QStringList names{from->objectName()};
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (now == from)
            return names;
        names << (now ? now->objectName() : QStringLiteral("<none>"));
    }
    return names << QStringLiteral("<no cycle>");
}

// True when `wanted` occurs in `seen` in this order (other names between).
bool inOrder(const QStringList &seen, const QStringList &wanted)
{
    qsizetype at = 0;
    for (const QString &name : wanted) {
        at = seen.indexOf(name, at);
        if (at < 0)
            return false;
    }
    return true;
}

// The reading order of a page from its table, after the window's own
// buttons: each dans row (box, "出胆", "复制"), the big base and its halves,
// then each column from top to bottom, columns left to right, then the two
// links at the foot of the window.
QStringList readingOrder(const PageFixture &f)
{
    QStringList order{QStringLiteral("Cgn_0"),   QStringLiteral("Cgn_1"),   QStringLiteral("Cding_0"),
                      QStringLiteral("Cding_1"), QStringLiteral("Cding_2"), QStringLiteral("Czdy_0"),
                      QStringLiteral("Czdy_1")};
    const auto name = [](QWidget *w) { return w->objectName(); };
    for (int r = 0; r < f.dansCount(); ++r) {
        const DansControls d = f.dans(r);
        order << name(d.box->widget()) << name(d.pick) << name(d.copy);
    }
    const BigBaseControls b = f.bigBase();
    order << name(b.clear) << name(b.box->widget()) << name(b.paste) << name(b.space) << name(b.comma)
          << name(b.first->widget()) << name(b.copyFirst) << name(b.second->widget()) << name(b.copySecond);
    for (int c = 0; c < f.columnCount(); ++c) {
        const ColumnControls k = f.column(c);
        order << name(k.result->widget()) << name(k.count->widget()) << name(k.clear) << name(k.win->widget());
        if (k.help)
            order << name(k.help);
        order << name(k.space) << name(k.comma) << name(k.start) << name(k.copyAll) << name(k.exportList)
              << name(k.copyFirst) << name(k.copySecond);
    }
    return order << QStringLiteral("Lad_0") << QStringLiteral("Lad_1");
}

// The controls Tab reaches on the page in front (the signature panel on it
// aside) and at the foot of the window, in the order Tab takes.
QStringList onPage(const QStringList &seen, const PageFixture &f)
{
    QStringList out;
    for (const QString &name : seen) {
        const QWidget *w = f.window->findChild<QWidget *>(name);
        if (w && ((f.shown()->isAncestorOf(w) && !f.signature()->isAncestorOf(w)) || name.startsWith(u"Lad_")))
            out << name;
    }
    return out;
}

// What the window shows along the bottom edge of a control, away from its
// ends, focused or not: a focus ring or frame runs there, clear of the caret
// of a text box (at the left, or at the top of a list).
QImage look(QWidget *w)
{
    const QImage whole = w->grab().toImage();
    const int rows = std::min(4, whole.height());
    return whole.copy(whole.width() / 4, whole.height() - rows, whole.width() / 2, rows);
}

// A server text naming the two links.
QByteArray linkList()
{
    return gbk::encode(u"[ok]\r\n"
                       u"[gg1]最新版本[*]https://example.com/dl.html[gg1]\r\n"
                       u"[gg2]玩法说明[*]https://example.com/wf.html[gg2]\r\n");
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterInACountBoxStartsItsColumn()
    {
        PageFixture f(0);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const ColumnControls c = f.column(0);
        auto *count = qobject_cast<QLineEdit *>(c.count->widget());
        QVERIFY(count);
        count->setFocus();
        QTest::keyClicks(count, QStringLiteral("5"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(betsOf(c.result->text()).size(), 5);
        QCOMPARE(c.firstCount->text(), QStringLiteral("3"));
        QCOMPARE(f.state(0).firstCount, 3);
        QVERIFY(f.state(0).holdsGeneration());
        // The user goes on typing where they were.
        QCOMPARE(QApplication::focusWidget(), count);

        // While the column is at work its start button is off, and so is Enter.
        c.start->setEnabled(false);
        count->setText(QStringLiteral("7"));
        QTest::keyClick(count, Qt::Key_Enter);
        QCOMPARE(betsOf(c.result->text()).size(), 5);
    }

    // Keys typed while a column works (it yields to the window once before
    // its lists are built) reach the box they were typed into: the one the
    // user clicked meanwhile, or the count box the column was started from.
    // The focus goes back to where the action started only if the user left
    // it where the window parked it.
    void keysTypedDuringAnActionAreKept_data()
    {
        QTest::addColumn<bool>("fromCountBox"); // started by Enter in its count box, else by the focused button
        QTest::addColumn<bool>("moveFocus");    // the user clicks another column's count box meanwhile
        QTest::addRow("button, then another box") << false << true;
        QTest::addRow("count box, typing on") << true << false;
        QTest::addRow("count box, then another box") << true << true;
    }

    void keysTypedDuringAnActionAreKept()
    {
        QFETCH(bool, fromCountBox);
        QFETCH(bool, moveFocus);
        PageFixture f(0);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const ColumnControls c = f.column(0);
        auto *count = qobject_cast<QLineEdit *>(c.count->widget());
        auto *other = qobject_cast<QLineEdit *>(f.column(1).count->widget());
        QVERIFY(count && other && count != other);
        count->setText(QStringLiteral("5"));
        other->clear();
        bool yielded = false;
        f.loop.onYield = [&] {
            if (yielded)
                return;
            yielded = true;
            if (moveFocus)
                other->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        };
        QWidget *from = fromCountBox ? static_cast<QWidget *>(count) : c.start;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        QVERIFY(yielded);
        QCOMPARE(betsOf(c.result->text()).size(), 5);
        // The keys still on their way when the action ends.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));

        QLineEdit *typedInto = moveFocus ? other : count;
        QCOMPARE(QApplication::focusWidget(), typedInto);
        QCOMPARE(typedInto->text(), moveFocus ? QStringLiteral("42") : QStringLiteral("542"));
        if (moveFocus)
            QCOMPARE(count->text(), QStringLiteral("5"));
    }

    void tabFollowsTheReadingOrder_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addRow("SSC") << 0;
        QTest::addRow("11x5, signature panel moved along") << 1;
        QTest::addRow("PK10, signature panel moved along") << 2;
    }

    void tabFollowsTheReadingOrder()
    {
        QFETCH(int, lottery);
        PageFixture f(lottery);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->switch_lottery(lottery);
        const QStringList seen = tabCycle(f.signature()->Cgn(0));
        // Every control of the page, row by row: a "说明" drawn a pixel into
        // the row of its "清空" still comes after the win box beside it.
        const QStringList wanted = readingOrder(f);
        QVERIFY2(inOrder(seen, wanted), qPrintable(seen.join(u' ')));
        // And nothing of the page comes in between out of its place.
        QStringList page = onPage(seen, f);
        QStringList expected = wanted;
        expected.erase(expected.begin(), expected.begin() + 7); // the window's own buttons
        QCOMPARE(page, expected);
        QVERIFY(!seen.contains(QStringLiteral("Cf")));
        // Nothing twice: one round visits each control once.
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), seen.size());
    }

    void everyTextBoxIsNamedAfterItsCaption()
    {
        WindowFixture f(false);
        QStringList all;
        for (int page = 0; page < 3; ++page) {
            QStringList names;
            const QList<QWidget *> boxes = f.page(page)->findChildren<QWidget *>();
            for (QWidget *w : boxes) {
                if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QPlainTextEdit *>(w))
                    continue;
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
                names << w->accessibleName();
            }
            QVERIFY(names.size() > 10);
            // Within a page no two boxes sound alike.
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
            all << names;
        }
        const PageFixture ssc(0, false);
        const auto nameOf = [](TextBox *box) { return box->widget()->accessibleName(); };
        const ColumnControls fiveStar = ssc.columnOfType(5);
        QCOMPARE(nameOf(fiveStar.count), QStringLiteral("五星直选 设置注数"));
        QCOMPARE(nameOf(fiveStar.win), QStringLiteral("五星直选 中奖查询"));
        QCOMPARE(nameOf(ssc.columnOfType(2).result), QStringLiteral("二星直选 出号结果"));
        QCOMPARE(nameOf(ssc.dans(0).box), QStringLiteral("二星随机五胆"));
        QCOMPARE(nameOf(ssc.bigBase().first), QStringLiteral("大底 前一半"));
        QCOMPARE(f.find<QWidget>(QStringLiteral("T_canshu_0"))->accessibleName(), QStringLiteral("签名"));
        QVERIFY(all.contains(QStringLiteral("前二直选 设置注数"))); // PK10
    }

    // Enter and Return press a focused button as Space does: on a page, in
    // a choice, in the selector, on the signature panel and in the toolbox.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Return") << int(Qt::Key_Return);
        QTest::addRow("Enter") << int(Qt::Key_Enter);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        PageFixture f(0);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const auto press = [key](QWidget *w) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };

        const ColumnControls c = f.columnOfType(5);
        c.count->setText(QStringLiteral("8"));
        press(c.start);
        QCOMPARE(betsOf(c.result->text()).size(), 8);
        // Back on the button that was pressed, for the next key.
        QCOMPARE(QApplication::focusWidget(), c.start);

        press(c.comma);
        QVERIFY(f.state(f.columnCount() - 1).comma);
        QVERIFY(c.comma->isChecked());

        press(f.button(QStringLiteral("Cding_2")));
        QCOMPARE(f.window->current_lottery(), 2);

        VbButton *edit = f.signature()->Cgn(0);
        press(edit);
        QCOMPARE(edit->backColor(), colors::green);

        press(f.button(QStringLiteral("Cgjx")));
        auto *toolbox = f.find<ToolboxWindow>(QStringLiteral("toolbox"));
        QVERIFY(toolbox && toolbox->isVisible());
        toolbox->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(toolbox));
        auto *start = toolbox->findChild<VbButton *>(QStringLiteral("filterStart"));
        QVERIFY(start);
        press(start);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("请设置注数后再点【开始出号】"));

        // With a modifier it is some other key.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        c.start->setFocus();
        QTest::keyClick(c.start, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(betsOf(c.result->text()).size(), 8);
        QVERIFY(f.state(f.columnCount() - 1).holdsGeneration());
    }

    void shortcutsChooseTheLotteryAndOpenTheToolbox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("lottery");
        QTest::addRow("Ctrl+2 11x5") << int(Qt::Key_2) << 1;
        QTest::addRow("Ctrl+3 PK10") << int(Qt::Key_3) << 2;
    }

    void shortcutsChooseTheLotteryAndOpenTheToolbox()
    {
        QFETCH(int, key);
        QFETCH(int, lottery);
        WindowFixture f;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // From wherever the focus is: a count box of the page in front.
        QWidget *from = column_controls(*f.page(0), 0).count->widget();
        from->setFocus();
        QTest::keyClick(from, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(f.window->current_lottery(), lottery);
        QVERIFY(f.page(lottery)->isVisible());
        QVERIFY(!f.page(0)->isVisible());
        QVERIFY(f.button(QStringLiteral("Cding"), lottery)->isChecked());
        QVERIFY(!f.button(QStringLiteral("Cding"), 0)->isChecked());

        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QTest::keyClick(now, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(f.window->current_lottery(), 0);
        QVERIFY(f.page(0)->isVisible());

        QVERIFY(!f.find<ToolboxWindow>(QStringLiteral("toolbox")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        auto *toolbox = f.find<ToolboxWindow>(QStringLiteral("toolbox"));
        QVERIFY(toolbox && toolbox->isVisible());
    }

    void shortcutsAreRefusedWhileTheirButtonIs()
    {
        // Start-up holds the selector, as does the button's own action while
        // it runs: the key goes through the button and is refused with it.
        WindowFixture f;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.button(QStringLiteral("Cding"), 1)->setEnabled(false);
        f.button(QStringLiteral("Cgjx"))->setEnabled(false);
        QTest::keyClick(f.window.get(), Qt::Key_2, Qt::ControlModifier);
        QTest::keyClick(f.window.get(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(f.window->current_lottery(), 0);
        QVERIFY(!f.find<ToolboxWindow>(QStringLiteral("toolbox")));
    }

    void linksTakeTheFocusAndOpenFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("Space") << int(Qt::Key_Space);
    }

    void linksTakeTheFocusAndOpenFromTheKeyboard()
    {
        QFETCH(int, key);
        WindowFixture f(false);
        const QString primary = QStringLiteral("http://primary.test/suiji/");
        f.startup().setServerBases({primary, QStringLiteral("http://fallback.test/ch/")});
        f.http.answers[primary + QStringLiteral("list.txt")] = FakeHttpClient::answer(200, linkList());
        QSignalSpy finished(f.window.get(), &fmain::startupFinished);
        f.window->show();
        QVERIFY(finished.wait(20000));
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

        // Tab goes from the last control of the page to the links.
        const ColumnControls last = column_controls(*f.page(0), int(page_layout_of(0).columns.size()) - 1);
        last.copySecond->setFocus();
        QTest::keyClick(last.copySecond, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.label(QStringLiteral("Lad"), 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.label(QStringLiteral("Lad"), 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(f.urls.opened, (QStringList{QStringLiteral("https://example.com/dl.html"),
                                             QStringLiteral("https://example.com/wf.html")}));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The focus is drawn on every kind of control the program draws itself,
    // whatever the style does with the focus of a coloured button.
    void focusIsDrawn_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addRow("green button") << QStringLiteral("start");
        QTest::addRow("blue button") << QStringLiteral("copyAll");
        QTest::addRow("choice button") << QStringLiteral("space");
        QTest::addRow("list box") << QStringLiteral("result");
        QTest::addRow("link") << QStringLiteral("Lad_0");
        QTest::addRow("line box") << QStringLiteral("count");
        QTest::addRow("check box") << QStringLiteral("Check_sx_0");
        QTest::addRow("signature box") << QStringLiteral("T_canshu_0");
    }

    void focusIsDrawn()
    {
        QFETCH(QString, what);
        PageFixture f(0);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const ColumnControls c = f.column(0);
        QWidget *w = what == u"start"     ? c.start
                     : what == u"copyAll" ? c.copyAll
                     : what == u"space"   ? c.space
                     : what == u"result"  ? c.result->widget()
                     : what == u"count"   ? c.count->widget()
                                          : f.find<QWidget>(what);
        QVERIFY(w);
        f.signature()->Cgn(0)->click(); // the signature box takes the focus while it is edited
        f.signature()->Cgn(0)->setFocus();
        const QImage unfocused = look(w);
        // Given by a click as much as by Tab: the window need not have seen a
        // key for the focus to show.
        w->setFocus(Qt::MouseFocusReason);
        QVERIFY(w->hasFocus());
        const QImage focused = look(w);
        QVERIFY(focused != unfocused);
        f.signature()->Cgn(0)->setFocus();
        QCOMPARE(look(w), unfocused);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
