// The SSC page's own tools around the generator: the win check and the
// big-base split, each driven through the window's buttons and boxes over
// the test doubles. The dans rows, the exports, the big-base clear and its
// refusals are the shared page's, tested once for every lottery.
#include "bet_lists.h"
#include "ssc_names.h"
#include "window_fixture.h"

#include "panels/ssc_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>

namespace {
const QString kAsk = QStringLiteral("中奖查询");
const QString kWon = QStringLiteral("中奖了:)");
const QString kLost = QStringLiteral("不中:(");

struct Column {
    int result, countBox, win, label, clear, start;
};
Column column(int c)
{
    return {7 + 3 * c, 8 + 3 * c, 9 + 3 * c, c, 14 + 8 * c, 17 + 8 * c};
}
} // namespace

class TestSscPageTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- win check ----

    void winCaption_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("bets");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        const QString two = QStringLiteral("08 63");
        QTest::addRow("one digit of two") << 0 << two << "6" << kAsk;
        QTest::addRow("a bet") << 0 << two << "63" << kWon;
        QTest::addRow("first bet") << 0 << two << "08" << kWon;
        QTest::addRow("not a bet") << 0 << two << "64" << kLost;
        QTest::addRow("too long") << 0 << two << "063" << kAsk;
        QTest::addRow("space and digit") << 0 << two << " 6" << kLost;
        QTest::addRow("letters") << 0 << two << "a3" << kLost;
        QTest::addRow("full-width digits") << 0 << two << "６３" << kLost;
        QTest::addRow("comma list") << 1 << "123,456,789"
                                    << "456" << kWon;
        QTest::addRow("comma inside") << 1 << "123,456,789"
                                      << "3,4" << kLost;
        QTest::addRow("part of a longer hand-typed number") << 2 << "12345 0001"
                                                            << "2345" << kLost;
        const QString wrapped = QStringLiteral("00001 00002 00003 00004 \r\n00005 00006 00007 00008 \r\n00009");
        QTest::addRow("five-star end of a line") << 3 << wrapped << "00004" << kWon;
        QTest::addRow("five-star start of a line") << 3 << wrapped << "00005" << kWon;
        QTest::addRow("five-star last bet") << 3 << wrapped << "00009" << kWon;
        QTest::addRow("five-star across a break") << 3 << wrapped << "4 \r\n0" << kLost;
        QTest::addRow("six digits") << 3 << wrapped << "000010" << kAsk;
        QTest::addRow("four digits") << 3 << wrapped << "0001" << kAsk;
    }
    void winCaption()
    {
        QFETCH(int, col);
        QFETCH(QString, bets);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        WindowFixture f;
        const Column c = column(col);
        f.type(box(c.result), bets);
        f.type(box(c.win), typed);
        QCOMPARE(f.label(dj(c.label))->text(), caption);
        // Only this column's label answers.
        for (int other = 0; other < 4; ++other) {
            if (other != col)
                QCOMPARE(f.label(dj(other))->text(), kAsk);
        }
    }

    void winCheckFollowsTypingAndProgramChanges()
    {
        WindowFixture f;
        // All but two of the two-star bets: every present one wins, the
        // missing ones do not.
        f.type(box(8), QStringLiteral("98"));
        f.click(gn(17));
        const QSet<QString> drawn = [&] {
            const QStringList bets = betsOf(f.box(box(7))->text());
            return QSet<QString>(bets.begin(), bets.end());
        }();
        QCOMPARE(drawn.size(), 98);
        for (int v = 0; v < 100; ++v) {
            const QString bet = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
            f.type(box(9), bet.left(1));
            QCOMPARE(f.label(dj(0))->text(), kAsk);
            f.type(box(9), bet);
            QCOMPARE(f.label(dj(0))->text(), drawn.contains(bet) ? kWon : kLost);
        }

        // Count and dans boxes never touch a win label.
        f.type(box(9), *drawn.begin());
        QCOMPARE(f.label(dj(0))->text(), kWon);
        f.type(box(8), QStringLiteral("5"));
        f.type(box(0), QStringLiteral("01234"));
        QCOMPARE(f.label(dj(0))->text(), kWon);

        // A new start empties the win box, and that resets the label before
        // the bets are drawn.
        QString seenAtYield;
        f.loop.onYield = [&] { seenAtYield = f.label(dj(0))->text(); };
        f.click(gn(17));
        QCOMPARE(seenAtYield, kAsk);
        QCOMPARE(f.box(box(9))->text(), QString());
        QCOMPARE(f.label(dj(0))->text(), kAsk);
        f.loop.onYield = nullptr;

        // So does the column clear.
        f.type(box(9), betsOf(f.box(box(7))->text()).constFirst());
        QCOMPARE(f.label(dj(0))->text(), kWon);
        f.click(gn(14));
        QCOMPARE(f.label(dj(0))->text(), kAsk);
    }

    void placeholderHoldsNoBets_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addRow("two-star 98") << 0 << "98";
        QTest::addRow("three-star 998") << 1 << "998";
        QTest::addRow("five-star 99998") << 3 << "99998";
    }
    void placeholderHoldsNoBets()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        WindowFixture f;
        const Column c = column(col);
        // As the window starts (grey, with its line break) ...
        f.type(box(c.win), typed);
        QCOMPARE(f.label(dj(c.label))->text(), kLost);
        // ... and as a clear puts it back (silver, the tag alone).
        f.type(box(c.countBox), QStringLiteral("2"));
        f.click(gn(c.start));
        f.click(gn(c.clear));
        QCOMPARE(f.box(box(c.result))->foreColor(), colors::silver);
        f.type(box(c.win), typed);
        QCOMPARE(f.label(dj(c.label))->text(), kLost);
        // Bets typed over the placeholder are bets again.
        f.type(box(c.result), typed);
        f.type(box(c.win), QString());
        f.type(box(c.win), typed);
        QCOMPARE(f.label(dj(c.label))->text(), kWon);
    }

    void multiLinePasteIntoTheWinBox()
    {
        WindowFixture f;
        f.type(box(16), QStringLiteral("00001 00002 00003 00004 \r\n00005"));
        auto *edit = f.find<QLineEdit>(box(18));
        QVERIFY(edit);
        // The line edit keeps pasted line breaks; "\n0000" stands in the
        // wrapped text but is no bet.
        const QStringList pastes{QStringLiteral("12\r\n45"),       QStringLiteral("12\n45"),
                                 QStringLiteral("\n0000"),         QStringLiteral("00004\r\n"),
                                 QStringLiteral("00004\r\n00005"), QStringLiteral("00005")};
        for (const QString &pasted : pastes) {
            QGuiApplication::clipboard()->setText(pasted);
            edit->clear();
            edit->paste();
            const QString shown = edit->text();
            QCOMPARE(shown, pasted);
            const QString caption = f.label(dj(3))->text();
            const bool isBet = shown == QLatin1String("00005");
            QCOMPARE(caption, shown.size() == 5 ? (isBet ? kWon : kLost) : kAsk);
        }
    }

    // ---- big base ----

    void bigBaseSplit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("all");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString four = QStringLiteral("12345,23456\r\n34567 45678");
        const QString fourAll = QStringLiteral("12345 23456 34567 45678");
        QTest::addRow("four, space style") << four << false << fourAll << 4 << "12345 34567"
                                           << "23456 45678";
        QTest::addRow("four, comma style") << four << true << fourAll << 4 << "12345,34567"
                                           << "23456,45678";
        QTest::addRow("odd count") << "1 2 3 4 5" << false << "1 2 3 4 5" << 5 << "1 3 5"
                                   << "2 4";
        QTest::addRow("three") << "7;8;9" << true << "7 8 9" << 3 << "7,9"
                               << "8";
        QTest::addRow("duplicates stay") << "11 11 11" << false << "11 11 11" << 3 << "11 11"
                                         << "11";
        QTest::addRow("two entries are not split") << "a1b22" << false << "1 22" << 2 << ""
                                                   << "";
        QTest::addRow("one entry") << "  00000  " << true << "00000" << 1 << ""
                                   << "";
        QTest::addRow("letters only") << "abc xyz" << false << "" << 0 << ""
                                      << "";
        QTest::addRow("empty") << "" << false << "" << 0 << ""
                               << "";
        QTest::addRow("line ends, full-width digits, Chinese punctuation")
            << "11111\r22222\n33333\r\n44444，55555。６６" << false << "11111 22222 33333 44444 55555" << 5
            << "11111 33333 55555"
            << "22222 44444";
        const QString forty = QStringLiteral("1234567890").repeated(4);
        QTest::addRow("one and forty digits")
            << (u"1\t" + forty + u"\t2") << false << (u"1 " + forty + u" 2") << 3 << "1 2" << forty;
    }
    void bigBaseSplit()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, comma);
        QFETCH(QString, all);
        QFETCH(int, entries);
        QFETCH(QString, first);
        QFETCH(QString, second);
        WindowFixture f;
        // An earlier split is replaced whole.
        f.clipboard.content = QStringLiteral("9 8 7 6 5 4 3");
        f.click(gn(9));
        if (comma)
            f.click(gn(11));
        f.clipboard.content = pasted;
        f.loop.yields = 0;
        f.click(gn(9));

        TextBox *big = f.box(box(4));
        QCOMPARE(big->text(), all);
        QCOMPARE(big->foreColor(), colors::content);
        QCOMPARE(f.label(count(0))->text(), QString::number(entries));
        QCOMPARE(f.box(box(5))->text(), first);
        QCOMPARE(f.box(box(6))->text(), second);
        const int firstSize = entries >= 3 ? (entries + 1) / 2 : 0;
        QCOMPARE(f.label(count(1))->text(), QString::number(firstSize));
        QCOMPARE(f.label(count(2))->text(), QString::number(entries >= 3 ? entries / 2 : 0));
        // After the clearing, and after the list, the sizes and each half.
        QCOMPARE(f.loop.yields, entries >= 3 ? 5 : 1);
        QVERIFY(f.messages.shown.isEmpty());

        // The half copies copy the boxes as they stand.
        f.click(gn(12));
        QCOMPARE(f.clipboard.content, first);
        f.type(box(6), QStringLiteral("edited"));
        f.click(gn(13));
        QCOMPARE(f.clipboard.content, QStringLiteral("edited"));
    }

    void bigBaseStepsShowAsTheyGo()
    {
        WindowFixture f;
        f.clipboard.content = QStringLiteral("1 2 3 4");
        QStringList seen;
        f.loop.onYield = [&] {
            seen << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(f.box(box(4))->text(), f.label(count(0))->text(), f.label(count(1))->text(),
                             f.box(box(5))->text(), f.box(box(6))->text());
        };
        f.click(gn(9));
        QCOMPARE(seen, (QStringList{QStringLiteral("|0|0||"), QStringLiteral("1 2 3 4|4|0||"),
                                    QStringLiteral("1 2 3 4|4|2||"), QStringLiteral("1 2 3 4|4|2|1 3|"),
                                    QStringLiteral("1 2 3 4|4|2|1 3|2 4")}));
    }

    // The largest pastes the split takes whole: at the entry limit, and
    // just under the character limit. Beyond them the shared page refuses.
    void bigBaseCapacity_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("width");
        QTest::addRow("200000 five-digit") << 200000 << 5;
        QTest::addRow("29000 forty-digit") << 29000 << 40;
    }
    void bigBaseCapacity()
    {
        QFETCH(int, entries);
        QFETCH(int, width);
        WindowFixture f;
        f.clipboard.content = QStringLiteral("1 2 3");
        f.click(gn(9));
        f.clipboard.content = numberedEntries(entries, width);
        f.click(gn(9));
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.label(count(0))->text(), QString::number(entries));
        QCOMPARE(f.label(count(1))->text(), QString::number(entries / 2));
        QCOMPARE(f.label(count(2))->text(), QString::number(entries / 2));
        QCOMPARE(f.box(box(5))->text().size(), qsizetype(entries / 2) * (width + 1) - 1);
        QCOMPARE(f.box(box(6))->text().size(), qsizetype(entries / 2) * (width + 1) - 1);
    }

    void bigBaseUnreadableClipboard_data()
    {
        QTest::addColumn<int>("busyReads");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("all");
        QTest::addRow("no text on it") << 0 << false << false << "";
        QTest::addRow("read fails") << 0 << true << true << "";
        QTest::addRow("held for ever") << -1 << false << true << "";
        QTest::addRow("held a while") << 3 << false << true << "1 2 3";
    }
    void bigBaseUnreadableClipboard()
    {
        QFETCH(int, busyReads);
        QFETCH(bool, failReads);
        QFETCH(bool, hasText);
        QFETCH(QString, all);
        WindowFixture f;
        f.clipboard.content = QStringLiteral("1 2 3");
        f.clipboard.busyReads = busyReads;
        f.clipboard.failReads = failReads;
        f.clipboard.hasText = hasText;
        f.click(gn(9));
        QCOMPARE(f.box(box(4))->text(), all);
        QCOMPARE(f.label(count(0))->text(), QString::number(betsOf(all).size()));
        QVERIFY(f.messages.shown.isEmpty());
        // A clipboard held for ever is given up after a bounded number of reads.
        QVERIFY(f.clipboard.readAttempts <= 101);
    }
};

QTEST_MAIN(TestSscPageTools)
#include "test_ssc_page_tools.moc"
