// The SSC page's own tools around the generator: the win check and the
// big-base split, each driven through the window's buttons and boxes over
// the test doubles. The dans rows, the exports, the big-base clear and its
// refusals are the shared page's, tested once for every lottery.
#include "bet_lists.h"
#include "page_fixture.h"

#include "panels/ssc_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>

namespace {
// kAsk is the caption while the typed text is not the column's bet width, as in the "one digit of
// two" and "too long" rows. kWon and kLost answer typed text of the right width.
const QString kAsk = QStringLiteral("中奖查询");
const QString kWon = QStringLiteral("中奖了:)");
const QString kLost = QStringLiteral("不中:(");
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
        // Any text of the bet's width is checked, as this row and the letter and full-width rows
        // show. A leading space makes two characters, which is not a bet, so the result is lost
        // rather than ask.
        QTest::addRow("space and digit") << 0 << two << " 6" << kLost;
        QTest::addRow("letters") << 0 << two << "a3" << kLost;
        QTest::addRow("full-width digits") << 0 << two << "６３" << kLost;
        QTest::addRow("comma list") << 1 << "123,456,789"
                                    << "456" << kWon;
        // Three characters that straddle a comma match no bet, because only whole bets are
        // compared.
        QTest::addRow("comma inside") << 1 << "123,456,789"
                                      << "3,4" << kLost;
        // "2345" occurs inside "12345" but is not a bet on its own, so substrings do not win.
        QTest::addRow("part of a longer hand-typed number") << 2 << "12345 0001"
                                                            << "2345" << kLost;
        // The five-star layout: four bets per line, each followed by a space, with lines joined by
        // CRLF.
        const QString wrapped = QStringLiteral("00001 00002 00003 00004 \r\n00005 00006 00007 00008 \r\n00009");
        QTest::addRow("five-star end of a line") << 3 << wrapped << "00004" << kWon;
        QTest::addRow("five-star start of a line") << 3 << wrapped << "00005" << kWon;
        QTest::addRow("five-star last bet") << 3 << wrapped << "00009" << kWon;
        // Five characters taken across a line break are not a bet.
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
        PageFixture f(0);
        const ColumnControls c = f.column(col);
        c.result->setText(bets);
        c.win->setText(typed);
        // The label answers to setText on the win box alone; no button is pressed.
        QCOMPARE(c.winLabel->text(), caption);
        // Only this column's label answers.
        for (int other = 0; other < f.columnCount(); ++other) {
            if (other != col)
                QCOMPARE(f.column(other).winLabel->text(), kAsk);
        }
    }

    // Tests that the win check follows typing and changes made by the program.
    void winCheckFollowsTypingAndProgramChanges()
    {
        PageFixture f(0);
        const ColumnControls c = f.column(0); // two-star
        // All but two of the two-star bets: every present one wins, the
        // missing ones do not.
        f.generate(0, QStringLiteral("98"));
        const QSet<QString> drawn = [&] {
            const QStringList bets = betsOf(c.result->text());
            return QSet<QString>(bets.begin(), bets.end());
        }();
        QCOMPARE(drawn.size(), 98);
        QVERIFY(f.state(0).holdsGeneration());
        // For each of 00 to 99, the first digit alone must ask, and the full two digits must win
        // exactly when that bet was drawn.
        for (int v = 0; v < 100; ++v) {
            const QString bet = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
            c.win->setText(bet.left(1));
            QCOMPARE(c.winLabel->text(), kAsk);
            c.win->setText(bet);
            QCOMPARE(c.winLabel->text(), drawn.contains(bet) ? kWon : kLost);
        }

        // Count and dans boxes never touch a win label.
        c.win->setText(*drawn.begin());
        QCOMPARE(c.winLabel->text(), kWon);
        // Changing the count and dans boxes must leave the win label as it was.
        c.count->setText(QStringLiteral("5"));
        f.dans(0).box->setText(QStringLiteral("01234"));
        QCOMPARE(c.winLabel->text(), kWon);

        // A new start empties the win box, and that resets the label before
        // the bets are drawn.
        QString seenAtYield;
        // The hook records the label at the generation's yield, which proves that the reset
        // happens before any bets are drawn.
        f.loop.onYield = [&] { seenAtYield = c.winLabel->text(); };
        c.start->click();
        QCOMPARE(seenAtYield, kAsk);
        QCOMPARE(c.win->text(), QString());
        QCOMPARE(c.winLabel->text(), kAsk);
        f.loop.onYield = nullptr;

        // So does the column clear.
        c.win->setText(betsOf(c.result->text()).constFirst());
        QCOMPARE(c.winLabel->text(), kWon);
        // After the clear the column is a placeholder again and the label is back to asking.
        c.clear->click();
        QCOMPARE(c.winLabel->text(), kAsk);
        QVERIFY(f.state(0).placeholder);
    }

    // Each typed value has its column's full bet width, so the placeholder text is judged as
    // holding no bets and the answer is lost.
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
        PageFixture f(0);
        const ColumnControls c = f.column(col);
        // As the window starts (grey, with its line break) ...
        QVERIFY(f.state(col).placeholder);
        c.win->setText(typed);
        QCOMPARE(c.winLabel->text(), kLost);
        // ... and as a clear puts it back (silver, the tag alone).
        f.generate(col, QStringLiteral("2"));
        c.clear->click();
        // A clear leaves silver text, which differs from the grey of the starting placeholder.
        QCOMPARE(c.result->foreColor(), colors::silver);
        QVERIFY(f.state(col).placeholder);
        c.win->setText(typed);
        QCOMPARE(c.winLabel->text(), kLost);
        // Bets typed over the placeholder are bets again.
        c.result->setText(typed);
        // Typing into the result box clears the placeholder flag.
        QVERIFY(!f.state(col).placeholder);
        // The win box is emptied and retyped so the check runs again against the new result text.
        c.win->setText(QString());
        c.win->setText(typed);
        QCOMPARE(c.winLabel->text(), kWon);
    }

    void multiLinePasteIntoTheWinBox()
    {
        PageFixture f(0);
        const ColumnControls c = f.columnOfType(5); // five-star
        c.result->setText(QStringLiteral("00001 00002 00003 00004 \r\n00005"));
        auto *edit = qobject_cast<QLineEdit *>(c.win->widget());
        QVERIFY(edit);
        // The line edit keeps pasted line breaks; "\n0000" stands in the
        // wrapped text but is no bet.
        const QStringList pastes{QStringLiteral("12\r\n45"),       QStringLiteral("12\n45"),
                                 QStringLiteral("\n0000"),         QStringLiteral("00004\r\n"),
                                 QStringLiteral("00004\r\n00005"), QStringLiteral("00005")};
        // Each paste must arrive unchanged. Its caption depends on length alone first: "00004\r\n"
        // is 7 characters and asks even though 00004 is a bet, while "\n0000" is 5 characters and
        // loses.
        for (const QString &pasted : pastes) {
            QGuiApplication::clipboard()->setText(pasted);
            edit->clear();
            edit->paste();
            const QString shown = edit->text();
            QCOMPARE(shown, pasted);
            const QString caption = c.winLabel->text();
            const bool isBet = shown == QLatin1String("00005");
            QCOMPARE(caption, shown.size() == 5 ? (isBet ? kWon : kLost) : kAsk);
        }
    }

    // ---- big base ----

    void bigBaseSplit_data()
    {
        // Columns: the pasted text, whether comma style is chosen, the cleaned box text, the kept
        // count, the two halves and any notice.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("all");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("notice"); // of what the paste dropped; empty: none
        const QString four = QStringLiteral("12345,23456\r\n34567 45678");
        const QString fourAll = QStringLiteral("12345 23456 34567 45678");
        // Commas, CRLF and spaces all split entries. The halves alternate entries: the 1st and 3rd
        // go first, the 2nd and 4th go second.
        QTest::addRow("four, space style") << four << false << fourAll << 4 << "12345 34567"
                                           << "23456 45678"
                                           << "";
        QTest::addRow("four, comma style") << four << true << fourAll << 4 << "12345,34567"
                                           << "23456,45678"
                                           << "";
        // With an odd count the first half takes the extra entry, so 5 entries give 3 and 2.
        QTest::addRow("odd count") << "1 2 3 4 5" << false << "1 2 3 4 5" << 5 << "1 3 5"
                                   << "2 4"
                                   << "";
        // Semicolons split too. The box always uses spaces, and only the halves follow the comma
        // choice.
        QTest::addRow("three") << "7;8;9" << true << "7 8 9" << 3 << "7,9"
                               << "8"
                               << "";
        // Two repeats are dropped, and the one left is too few to split, so both halves stay
        // empty.
        QTest::addRow("duplicates go") << "11 11 11" << false << "11" << 1 << ""
                                       << ""
                                       << "大底已去掉以下号码，剩下1注：\r\n重复的号码2注";
        // Letters separate digit runs, so "a12b34" gives 12 and 34. Two entries are below the
        // three needed for a split.
        QTest::addRow("two entries are not split") << "a12b34" << false << "12 34" << 2 << ""
                                                   << ""
                                                   << "";
        QTest::addRow("one entry") << "  00000  " << true << "00000" << 1 << ""
                                   << ""
                                   << "";
        // With no digits at all the count is 0 and no notice is shown.
        QTest::addRow("letters only") << "abc xyz" << false << "" << 0 << ""
                                      << ""
                                      << "";
        // CR, LF, CRLF and the full-width comma and full stop all separate entries. The full-width
        // "６６" leaves no entry and no notice.
        QTest::addRow("line ends, full-width digits, Chinese punctuation")
            << "11111\r22222\n33333\r\n44444，55555。６６" << false << "11111 22222 33333 44444 55555" << 5
            << "11111 33333 55555"
            << "22222 44444"
            << "";
        // The forty-digit entry is dropped as being of the wrong format. The notice quotes it cut
        // to twenty digits with an ellipsis.
        const QString forty = QStringLiteral("1234567890").repeated(4);
        QTest::addRow("one forty digits among one-digit entries")
            << (u"1\t" + forty + u"\t2\t3") << false << "1 2 3" << 3 << "1 3"
            << "2"
            << "大底已去掉以下号码，剩下3注：\r\n格式不对的号码1注（应为1位）：12345678901234567890…";
    }
    void bigBaseSplit()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, comma);
        QFETCH(QString, all);
        QFETCH(int, entries);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, notice);
        PageFixture f(0);
        const BigBaseControls b = f.bigBase();
        // An earlier split is replaced whole.
        f.clipboard.content = QStringLiteral("9 8 7 6 5 4 3");
        b.paste->click();
        if (comma)
            b.comma->click();
        QCOMPARE(f.bigBaseState().comma, comma);
        f.clipboard.content = pasted;
        // Reset so that only this paste's yields are counted.
        f.loop.yields = 0;
        b.paste->click();

        TextBox *big = b.box;
        QCOMPARE(big->text(), all);
        QCOMPARE(big->foreColor(), colors::content);
        QCOMPARE(b.count->text(), QString::number(entries));
        QCOMPARE(b.first->text(), first);
        QCOMPARE(b.second->text(), second);
        // Halves are filled only from 3 entries. For example, 5 entries give 3 and 2, and 2
        // entries give 0 and 0.
        const int firstSize = entries >= 3 ? (entries + 1) / 2 : 0;
        const int secondSize = entries >= 3 ? entries / 2 : 0;
        QCOMPARE(b.firstCount->text(), QString::number(firstSize));
        QCOMPARE(b.secondCount->text(), QString::number(secondSize));
        QCOMPARE(f.bigBaseState().count, entries);
        QCOMPARE(f.bigBaseState().firstCount, firstSize);
        QCOMPARE(f.bigBaseState().secondCount, secondSize);
        // After the clearing, and after the list, the sizes and each half.
        QCOMPARE(f.loop.yields, entries >= 3 ? 5 : 1);
        QCOMPARE(f.messages.shown.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty())
            QCOMPARE(f.messages.shown[0].text, notice);

        // The half copies copy the boxes as they stand; an empty one copies
        // nothing.
        f.messages.shown.clear();
        // An empty first half leaves the clipboard at the fixture's "<untouched>" value and shows
        // one message instead.
        QCOMPARE(f.copied(b.copyFirst), first.isEmpty() ? QStringLiteral("<untouched>") : first);
        QCOMPARE(f.messages.shown.size(), first.isEmpty() ? 1 : 0);
        // The copy takes the box's current text, including hand edits.
        b.second->setText(QStringLiteral("edited"));
        QCOMPARE(f.copied(b.copySecond), QStringLiteral("edited"));
    }

    void bigBaseStepsShowAsTheyGo()
    {
        PageFixture f(0);
        const BigBaseControls b = f.bigBase();
        f.clipboard.content = QStringLiteral("1 2 3 4");
        QStringList seen;
        // Each yield records the box, count, first-half count and both halves, so the five
        // snapshots show the order in which they fill.
        f.loop.onYield = [&] {
            seen << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(b.box->text(), b.count->text(), b.firstCount->text(), b.first->text(), b.second->text());
        };
        b.paste->click();
        QCOMPARE(seen, (QStringList{QStringLiteral("|0|0||"), QStringLiteral("1 2 3 4|4|0||"),
                                    QStringLiteral("1 2 3 4|4|2||"), QStringLiteral("1 2 3 4|4|2|1 3|"),
                                    QStringLiteral("1 2 3 4|4|2|1 3|2 4")}));
    }

    // The largest pastes the split takes: at the entry limit (200,000
    // five-digit entries can only be the 100,000 bets twice over, so half
    // of them go as repeats), and just under the character limit. Beyond
    // them the shared page refuses.
    void bigBaseCapacity_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("kept");
        // The 100000 repeats are dropped, and each half then holds 50000 entries of 6 characters
        // less the final separator, which is 299999.
        QTest::addRow("200000 five-digit") << 200000 << 5 << 100000;
        // No repeats and no notice. Each half is 14500 × 41 − 1 = 594499 characters.
        QTest::addRow("29000 forty-digit") << 29000 << 40 << 29000;
    }
    void bigBaseCapacity()
    {
        QFETCH(int, entries);
        QFETCH(int, width);
        QFETCH(int, kept);
        PageFixture f(0);
        const BigBaseControls b = f.bigBase();
        // A small split first, so the large paste must replace it.
        f.clipboard.content = QStringLiteral("1 2 3");
        b.paste->click();
        f.clipboard.content = numberedEntries(entries, width);
        b.paste->click();
        if (kept == entries) {
            QVERIFY(f.messages.shown.isEmpty());
        } else {
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].text,
                     QStringLiteral("大底已去掉以下号码，剩下%1注：\r\n重复的号码%2注").arg(kept).arg(entries - kept));
        }
        QCOMPARE(b.count->text(), QString::number(kept));
        QCOMPARE(b.firstCount->text(), QString::number(kept / 2));
        QCOMPARE(b.secondCount->text(), QString::number(kept / 2));
        QCOMPARE(f.bigBaseState().count, kept);
        QCOMPARE(f.bigBaseState().duplicates, entries - kept);
        // Each half joins its entries with one-character separators, giving n × (width + 1) − 1
        // characters.
        QCOMPARE(b.first->text().size(), qsizetype(kept / 2) * (width + 1) - 1);
        QCOMPARE(b.second->text().size(), qsizetype(kept / 2) * (width + 1) - 1);
    }

    void bigBaseUnreadableClipboard_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("busyReads");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<bool>("replaced");
        // busyReads −1 keeps the clipboard busy on every read, while 3 lets the fourth read
        // succeed, which is the only row that replaces the base.
        QTest::addRow("no text on it") << "1 2 3" << 0 << false << false << false;
        QTest::addRow("only spaces") << "   " << 0 << false << true << false;
        QTest::addRow("read fails") << "1 2 3" << 0 << true << true << false;
        QTest::addRow("held for ever") << "1 2 3" << -1 << false << true << false;
        QTest::addRow("held a while") << "1 2 3" << 3 << false << true << true;
    }
    void bigBaseUnreadableClipboard()
    {
        // A paste that reads no text leaves the big base the user had and
        // says why; only a text replaces it.
        QFETCH(QString, content);
        QFETCH(int, busyReads);
        QFETCH(bool, failReads);
        QFETCH(bool, hasText);
        QFETCH(bool, replaced);
        PageFixture f(0);
        const BigBaseControls b = f.bigBase();
        f.clipboard.content = QStringLiteral("11111 22222 33333 44444");
        b.paste->click();
        const QString before = b.box->text();
        const QString firstHalf = b.first->text();
        QCOMPARE(f.bigBaseState().count, 4);
        f.messages.shown.clear();

        f.clipboard.content = content;
        f.clipboard.busyReads = busyReads;
        f.clipboard.failReads = failReads;
        f.clipboard.hasText = hasText;
        // Count only the reads made by this paste.
        f.clipboard.readAttempts = 0;
        b.paste->click();
        if (replaced) {
            QCOMPARE(b.box->text(), QStringLiteral("1 2 3"));
            QCOMPARE(f.bigBaseState().count, 3);
            QVERIFY(f.messages.shown.isEmpty());
        } else {
            QCOMPARE(b.box->text(), before);
            QCOMPARE(b.first->text(), firstHalf);
            QCOMPARE(b.count->text(), QStringLiteral("4"));
            QCOMPARE(f.bigBaseState().count, 4);
            QCOMPARE(f.messages.shown.size(), 1);
        }
        // A clipboard held for ever is given up after a bounded number of reads.
        QVERIFY(f.clipboard.readAttempts <= 101);
    }
};

QTEST_MAIN(TestSscPageTools)
#include "test_ssc_page_tools.moc"
