// The window from the keyboard and for screen readers: Enter in a count
// box starts its column, Tab follows the reading order from the signature
// panel on, and every text box has a name.
#include "page_fixture.h"

#include "bet_lists.h"
#include "panels/lottery_page.h"
#include "panels/signature_panel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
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
// then each column from top to bottom, columns left to right. A column's
// "清空" and its win box may be left out.
QStringList readingOrder(const PageFixture &f, bool withClear, bool withWin)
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
        order << name(k.result->widget()) << name(k.count->widget());
        if (withClear)
            order << name(k.clear);
        if (withWin)
            order << name(k.win->widget());
        if (k.help)
            order << name(k.help);
        order << name(k.space) << name(k.comma) << name(k.start) << name(k.copyAll) << name(k.exportList)
              << name(k.copyFirst) << name(k.copySecond);
    }
    return order;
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
        // Where a column's "说明" stands under its "清空", the strip's rows
        // run together and the win box may come before the "清空"; each
        // still comes in its place among the others.
        QVERIFY2(inOrder(seen, readingOrder(f, true, false)), qPrintable(seen.join(u' ')));
        QVERIFY2(inOrder(seen, readingOrder(f, false, true)), qPrintable(seen.join(u' ')));
        // SSC columns have no "说明": "清空" comes between the count and the win box.
        if (lottery == 0)
            QVERIFY2(inOrder(seen, readingOrder(f, true, true)), qPrintable(seen.join(u' ')));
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
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
