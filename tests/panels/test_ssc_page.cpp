/*
 * Drives each generator column of the page that PageFixture builds and checks that all of the
 * column's outputs agree after a generation: the result box, the count labels, the tags of the two
 * half-copy buttons and the column's state model. The data rows map column index 0 to 3 onto bet
 * widths and page types 2 to 5. The separator test checks that comma and space act as a pair, take
 * effect only at the next generation, and are kept apart from the big base's own pair. The last
 * test checks that a second generation replaces every output of the first.
 */
#include "bet_lists.h"
#include "page_fixture.h"

#include <QSet>
#include <QTest>

class TestSscPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The two clamped rows each stop two short of every possible bet for their width: 100 − 2 = 98
    // for two digits and 100000 − 2 = 99998 for five.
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
        PageFixture f(0);
        const ColumnControls c = f.column(column);
        // The column index plus two is both the page type and the width of every bet, as the size
        // check below also relies on.
        QCOMPARE(c.play->pageType, column + 2);
        f.generate(column, typed);

        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(c.count->text(), QString::number(expected));
        TextBox *r = c.result;
        QCOMPARE(r->foreColor(), colors::content);
        const QStringList bets = betsOf(r->text());
        QCOMPARE(bets.size(), expected);
        // A set the size of the list proves that the generated bets hold no duplicates.
        QCOMPARE(QSet<QString>(bets.begin(), bets.end()).size(), expected);
        for (const QString &b : bets)
            QCOMPARE(b.size(), column + 2);
        // The first half takes the odd bet. For example, expected 7 gives 4 in the first half and
        // 3 in the second; expected 2 gives 1 and 1.
        QCOMPARE(c.firstCount->text(), QString::number((expected + 1) / 2));
        QCOMPARE(c.secondCount->text(), QString::number(expected / 2));
        const QStringList first = betsOf(c.copyFirst->tag());
        const QStringList second = betsOf(c.copySecond->tag());
        QCOMPARE(first.size(), (expected + 1) / 2);
        QCOMPARE(second.size(), expected / 2);
        // The two sizes sum to expected and their union equals the full set of expected bets, so
        // the halves are disjoint and together cover every bet.
        QCOMPARE(QSet<QString>(first.begin(), first.end()) + QSet<QString>(second.begin(), second.end()),
                 QSet<QString>(bets.begin(), bets.end()));
        // Exactly one yield to the event loop for each generation.
        QCOMPARE(f.loop.yields, 1);
        // The model: the sizes the labels show, the halves the copies copy.
        f.verifyGenerated(column, expected);
        const ColumnState &state = f.state(column);
        QCOMPARE(betsOf(state.firstHalf), first);
        if (column == 3) {
            // Four bets a line; the halves stay single-line.
            const QStringList lines = r->text().split(QStringLiteral("\r\n"));
            // For five-star, the line count is the ceiling of expected / 4. For example, 9 bets
            // give 3 lines and 99998 give 25000.
            QCOMPARE(lines.size(), (expected + 3) / 4);
            QVERIFY(!c.copyFirst->tag().contains(QLatin1Char('\n')));
        } else {
            QVERIFY(!r->text().contains(QLatin1Char('\n')));
        }
    }

    void separatorPairsToggleAndApplyToTheNextGeneration()
    {
        PageFixture f(0);
        const ColumnControls c = f.column(1);
        QCOMPARE(c.play->pageType, 3); // three-star
        c.comma->click();
        QCOMPARE(c.comma->backColor(), colors::green);
        QCOMPARE(c.space->backColor(), colors::grey);
        QVERIFY(f.state(1).comma);
        // A second click on the selected button leaves it selected, so the buttons behave as a
        // radio pair and not as a toggle.
        c.comma->click();
        QCOMPARE(c.comma->backColor(), colors::green);
        QCOMPARE(c.space->backColor(), colors::grey);
        QVERIFY(f.state(1).comma);

        f.generate(1, QStringLiteral("3"));
        const QString commaText = c.result->text();
        // Three bets need exactly two commas between them, with none at either end.
        QCOMPARE(commaText.count(QLatin1Char(',')), 2);
        QVERIFY(!commaText.startsWith(QLatin1Char(',')) && !commaText.endsWith(QLatin1Char(',')));
        QVERIFY(!commaText.contains(QLatin1Char(' ')));
        // The first half of 3 holds 2 bets, so it has one comma.
        QCOMPARE(c.copyFirst->tag().count(QLatin1Char(',')), 1);
        QCOMPARE(f.state(1).firstHalf, c.copyFirst->tag());

        // Toggling back leaves the shown text alone.
        c.space->click();
        QCOMPARE(c.space->backColor(), colors::green);
        QCOMPARE(c.comma->backColor(), colors::grey);
        QVERIFY(!f.state(1).comma);
        QCOMPARE(c.result->text(), commaText);
        f.generate(1, QStringLiteral("3"));
        // The space choice applies only from this regeneration onward, giving two spaces between
        // three bets.
        QCOMPARE(c.result->text().count(QLatin1Char(' ')), 2);

        // The big-base pair toggles the same way; the columns keep theirs.
        const BigBaseControls big = f.bigBase();
        big.comma->click();
        QCOMPARE(big.comma->backColor(), colors::green);
        QCOMPARE(big.space->backColor(), colors::grey);
        QVERIFY(f.bigBaseState().comma);
        // Column 1 was switched back to space above, so this proves that the big base's choice
        // does not leak into the columns.
        QVERIFY(!f.state(1).comma);
    }

    void secondGenerationReplacesEverything()
    {
        PageFixture f(0);
        const ColumnControls c = f.column(0);
        // A full 98-bet generation followed by a 4-bet one; every output below must reflect only
        // the 4.
        f.generate(0, QStringLiteral("98"));
        f.generate(0, QStringLiteral("4"));
        QCOMPARE(betsOf(c.result->text()).size(), 4);
        QCOMPARE(betsOf(c.copyFirst->tag()).size(), 2);
        QCOMPARE(betsOf(c.copySecond->tag()).size(), 2);
        QCOMPARE(c.firstCount->text(), QStringLiteral("2"));
        QCOMPARE(f.state(0).firstCount, 2);
        QCOMPARE(f.state(0).secondCount, 2);
        // The state's written text is the result box text exactly.
        QCOMPARE(f.state(0).written, c.result->text());
        QCOMPARE(betsOf(f.state(0).firstHalf).size(), 2);
    }
};

QTEST_MAIN(TestSscPage)
#include "test_ssc_page.moc"
