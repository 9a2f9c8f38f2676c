#include "bet_lists.h"
#include "ssc_names.h"
#include "window_fixture.h"

#include <QSet>
#include <QTest>

class TestSscPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyColumnGenerates_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::addRow("two-star") << 0 << "2" << 2;
        QTest::addRow("two-star clamped") << 0 << "120" << 98;
        QTest::addRow("three-star") << 1 << "7" << 7;
        QTest::addRow("four-star") << 2 << "9998" << 9998;
        QTest::addRow("five-star") << 3 << "9" << 9;
        QTest::addRow("five-star largest") << 3 << "100000" << 99998;
    }
    void everyColumnGenerates()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        WindowFixture f;
        const int result = 7 + 3 * column, countBox = 8 + 3 * column, start = 17 + 8 * column;
        f.type(box(countBox), typed);
        f.click(gn(start));

        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.box(box(countBox))->text(), QString::number(expected));
        TextBox *r = f.box(box(result));
        QCOMPARE(r->foreColor(), colors::content);
        const QStringList bets = betsOf(r->text());
        QCOMPARE(bets.size(), expected);
        QCOMPARE(QSet<QString>(bets.begin(), bets.end()).size(), expected);
        for (const QString &b : bets)
            QCOMPARE(b.size(), column + 2);
        QCOMPARE(f.label(count(3 + 2 * column))->text(), QString::number((expected + 1) / 2));
        QCOMPARE(f.label(count(4 + 2 * column))->text(), QString::number(expected / 2));
        const QStringList first = betsOf(f.button(gn(20 + 8 * column))->tag());
        const QStringList second = betsOf(f.button(gn(21 + 8 * column))->tag());
        QCOMPARE(first.size(), (expected + 1) / 2);
        QCOMPARE(second.size(), expected / 2);
        QCOMPARE(QSet<QString>(first.begin(), first.end()) + QSet<QString>(second.begin(), second.end()),
                 QSet<QString>(bets.begin(), bets.end()));
        QCOMPARE(f.loop.yields, 1);
        if (column == 3) {
            // Four bets a line; the halves stay single-line.
            const QStringList lines = r->text().split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), (expected + 3) / 4);
            QVERIFY(!f.button(gn(44))->tag().contains(QLatin1Char('\n')));
        } else {
            QVERIFY(!r->text().contains(QLatin1Char('\n')));
        }
    }

    void separatorPairsToggleAndApplyToTheNextGeneration()
    {
        WindowFixture f;
        f.click(gn(24));
        QCOMPARE(f.button(gn(24))->backColor(), colors::green);
        QCOMPARE(f.button(gn(23))->backColor(), colors::grey);
        f.click(gn(24));
        QCOMPARE(f.button(gn(24))->backColor(), colors::green);
        QCOMPARE(f.button(gn(23))->backColor(), colors::grey);

        f.type(box(11), QStringLiteral("3"));
        f.click(gn(25));
        const QString commaText = f.box(box(10))->text();
        QCOMPARE(commaText.count(QLatin1Char(',')), 2);
        QVERIFY(!commaText.startsWith(QLatin1Char(',')) && !commaText.endsWith(QLatin1Char(',')));
        QVERIFY(!commaText.contains(QLatin1Char(' ')));
        QCOMPARE(f.button(gn(28))->tag().count(QLatin1Char(',')), 1);

        // Toggling back leaves the shown text alone.
        f.click(gn(23));
        QCOMPARE(f.button(gn(23))->backColor(), colors::green);
        QCOMPARE(f.button(gn(24))->backColor(), colors::grey);
        QCOMPARE(f.box(box(10))->text(), commaText);
        f.click(gn(25));
        QCOMPARE(f.box(box(10))->text().count(QLatin1Char(' ')), 2);

        // The big-base pair toggles the same way.
        f.click(gn(11));
        QCOMPARE(f.button(gn(11))->backColor(), colors::green);
        QCOMPARE(f.button(gn(10))->backColor(), colors::grey);
    }

    void secondGenerationReplacesEverything()
    {
        WindowFixture f;
        f.type(box(8), QStringLiteral("98"));
        f.click(gn(17));
        f.type(box(8), QStringLiteral("4"));
        f.click(gn(17));
        QCOMPARE(betsOf(f.box(box(7))->text()).size(), 4);
        QCOMPARE(betsOf(f.button(gn(20))->tag()).size(), 2);
        QCOMPARE(betsOf(f.button(gn(21))->tag()).size(), 2);
        QCOMPARE(f.label(count(3))->text(), QStringLiteral("2"));
    }
};

QTEST_MAIN(TestSscPage)
#include "test_ssc_page.moc"
