// The window from the keyboard and for screen readers: Enter in a count
// box starts its column, Tab follows the reading order from the signature
// panel on, and every text box has a name.
#include "window_fixture.h"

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

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterInACountBoxStartsItsColumn()
    {
        WindowFixture f;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto *count = f.find<QLineEdit>(QStringLiteral("T_ssc_canshu_8"));
        count->setFocus();
        QTest::keyClicks(count, QStringLiteral("5"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(betsOf(f.box(QStringLiteral("T_ssc_canshu_7"))->text()).size(), 5);
        QCOMPARE(f.label(QStringLiteral("Lssc_zhushu_3"))->text(), QStringLiteral("3"));
        // The user goes on typing where they were.
        QCOMPARE(QApplication::focusWidget(), count);

        // While the column is at work its start button is off, and so is Enter.
        f.button(QStringLiteral("C_ssc_gn_17"))->setEnabled(false);
        count->setText(QStringLiteral("7"));
        QTest::keyClick(count, Qt::Key_Enter);
        QCOMPARE(betsOf(f.box(QStringLiteral("T_ssc_canshu_7"))->text()).size(), 5);
    }

    void tabFollowsTheReadingOrder_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QStringList>("order");
        const auto ssc = [](int i) { return QStringLiteral("C_ssc_gn_%1").arg(i); };
        const auto sscBox = [](int i) { return QStringLiteral("T_ssc_canshu_%1").arg(i); };
        QStringList sscOrder{QStringLiteral("Cgn_0"), QStringLiteral("Cgn_1"), QStringLiteral("Cding_0"),
                             QStringLiteral("Cding_1"), QStringLiteral("Cding_2"), QStringLiteral("Czdy_0"),
                             QStringLiteral("Czdy_1"),
                             // dans rows, then the big base and its halves
                             sscBox(0), ssc(0), ssc(1), sscBox(1), sscBox(3), ssc(7), ssc(8), sscBox(4), ssc(9),
                             ssc(10), ssc(11), sscBox(5), ssc(12), sscBox(6), ssc(13)};
        // each column from top to bottom, columns left to right
        for (int c = 0; c < 4; ++c) {
            const int b = 14 + 8 * c;
            sscOrder << sscBox(7 + 3 * c) << sscBox(8 + 3 * c) << ssc(b) << sscBox(9 + 3 * c) << ssc(b + 1)
                     << ssc(b + 2) << ssc(b + 3) << ssc(b + 4) << ssc(b + 5) << ssc(b + 6) << ssc(b + 7);
        }
        QTest::newRow("SSC") << 0 << sscOrder;
        QTest::newRow("PK10, signature panel moved along")
            << 2
            << QStringList{QStringLiteral("Cgn_0"), QStringLiteral("Cgn_1"), QStringLiteral("Cding_0"),
                           QStringLiteral("T_pk_canshu_0"), QStringLiteral("C_pk_gn_0")};
    }

    void tabFollowsTheReadingOrder()
    {
        QFETCH(int, lottery);
        QFETCH(QStringList, order);
        WindowFixture f;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->switch_lottery(lottery);
        const QStringList seen = tabCycle(f.signature()->Cgn(0));
        QVERIFY2(inOrder(seen, order), qPrintable(seen.join(u' ')));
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
        const auto nameOf = [&](const QString &object) { return f.find<QWidget>(object)->accessibleName(); };
        QCOMPARE(nameOf(QStringLiteral("T_ssc_canshu_17")), QStringLiteral("五星直选 设置注数"));
        QCOMPARE(nameOf(QStringLiteral("T_ssc_canshu_18")), QStringLiteral("五星直选 中奖查询"));
        QCOMPARE(nameOf(QStringLiteral("T_ssc_canshu_7")), QStringLiteral("二星直选 出号结果"));
        QCOMPARE(nameOf(QStringLiteral("T_ssc_canshu_0")), QStringLiteral("二星随机五胆"));
        QCOMPARE(nameOf(QStringLiteral("T_ssc_canshu_5")), QStringLiteral("大底 前一半"));
        QCOMPARE(nameOf(QStringLiteral("T_canshu_0")), QStringLiteral("签名"));
        QVERIFY(all.contains(QStringLiteral("前二直选 设置注数"))); // PK10
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
