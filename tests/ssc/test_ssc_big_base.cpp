/*
 * Tests the two steps applied to a pasted SSC big base. ssc_big_base_split_text reads the digit
 * runs out of any pasted text, joins them with spaces and deals them alternately into two halves.
 * ssc_big_base_clean keeps one entry length, drops repeats and reports what it dropped in a
 * cleaning record. checkDealing compares a split entry by entry against the list it came from, for
 * inputs of up to a million entries. The last test cleans a list and then splits it, tying the two
 * steps together.
 */
#include "ssc/ssc_big_base.h"

#include "common/text_rules.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSscBigBase : public QObject {
    Q_OBJECT

private:
    // The pasted entries dealt back together must give the list again, in
    // pasted order, with the sizes the labels show.
    static void checkDealing(const SscBigBase &split, const QStringList &entries, bool comma)
    {
        // The full text always joins the entries with single spaces, whatever the comma flag; only
        // the halves use the chosen separator.
        QCOMPARE(split.count, int(entries.size()));
        QCOMPARE(split.text, entries.join(u' '));
        const QChar separator = comma ? u',' : u' ';
        const QStringList first = split.firstHalf.split(separator);
        const QStringList second = split.secondHalf.split(separator);
        QCOMPARE(split.firstCount, int(first.size()));
        QCOMPARE(split.secondCount, int(second.size()));
        // firstCount = count − count / 2 rounds up, so for 5 entries the first half gets 3 and the
        // second 2.
        QCOMPARE(split.firstCount, split.count - split.count / 2);
        QCOMPARE(split.secondCount, split.count / 2);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // Entry i goes to the first half when i is even and to the second when odd, at
            // position i / 2 there: entries 0, 2, 4 go first and 1, 3 go second.
            const QString &dealt = (i % 2 == 0) ? first.at(i / 2) : second.at(i / 2);
            if (dealt != entries.at(i))
                QFAIL(qPrintable(QStringLiteral("entry %1 dealt as %2").arg(i).arg(dealt)));
        }
    }

    // Zero-pads i to width digits: bet(7, 5) gives "00007".
    static QString bet(int i, int width) { return QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')); }

private Q_SLOTS:
    // Any run of non-digit characters separates entries, letters, tabs and line ends included, and
    // leading or trailing separators leave no empty entry.
    void split_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addRow("four bets, mixed separators")
            << "12345,23456\r\n34567 45678" << false << "12345 23456 34567 45678" << 4 << "12345 34567"
            << "23456 45678";
        QTest::addRow("comma mode") << "12345,23456\r\n34567 45678" << true << "12345 23456 34567 45678" << 4
                                    << "12345,34567"
                                    << "23456,45678";
        QTest::addRow("odd count") << "1 2 3 4 5" << false << "1 2 3 4 5" << 5 << "1 3 5"
                                   << "2 4";
        QTest::addRow("three") << "7 8 9" << true << "7 8 9" << 3 << "7,9"
                               << "8";
        // Below three entries, text and count are filled in but neither half is dealt; split()
        // checks both half counts as 0 for counts under three.
        QTest::addRow("two: shown, not dealt") << "a1b22" << false << "1 22" << 2 << ""
                                               << "";
        QTest::addRow("one") << "  00123  " << false << "00123" << 1 << ""
                             << "";
        QTest::addRow("empty") << "" << false << "" << 0 << ""
                               << "";
        QTest::addRow("letters only") << "abc xyz" << false << "" << 0 << ""
                                      << "";
        // CR LF, bare LF, bare CR and a blank line all separate entries alike.
        QTest::addRow("CR LF, LF and CR line ends") << "11\r\n22\n33\r44\r\n\r\n55\n"
                                                    << false << "11 22 33 44 55" << 5 << "11 33 55"
                                                    << "22 44";
        // Full-width digits do not count as digits: １２３４５ and the final ４ vanish, while ，。、； split
        // like any other non-digit.
        QTest::addRow("full-width digits and Chinese punctuation")
            << "１２３４５，12345。23456、34567；４" << false << "12345 23456 34567" << 3 << "12345 34567"
            << "23456";
        // The split checks neither length nor repeats: both copies of 1 and the 40-digit run stay,
        // and the first half gets entries 0 and 2.
        QTest::addRow("one and forty digits, duplicates stay")
            << "1\t1234567890123456789012345678901234567890\t1" << true
            << "1 1234567890123456789012345678901234567890 1" << 3 << "1,1"
            << "1234567890123456789012345678901234567890";
    }
    void split()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, comma);
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const SscBigBase split = ssc_big_base_split_text(pasted, comma);
        QCOMPARE(split.text, text);
        QCOMPARE(split.count, count);
        QCOMPARE(split.firstHalf, first);
        QCOMPARE(split.secondHalf, second);
        QCOMPARE(split.firstCount, count >= 3 ? (count + 1) / 2 : 0);
        QCOMPARE(split.secondCount, count >= 3 ? count / 2 : 0);
    }

    void large_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("comma");
        // 18 digits plus CR LF make 20 characters per entry, so the last row pastes 20,000,000
        // characters.
        QTest::addRow("200,000 five-digit, CR LF") << 200000 << 5 << "\r\n" << false;
        // 200,001 is odd, so the first half gets the extra entry.
        QTest::addRow("200,001 five-digit, comma mode") << 200001 << 5 << "," << true;
        QTest::addRow("1,000,000 five-digit") << 1000000 << 5 << " " << false;
        QTest::addRow("20 MB: 1,000,000 eighteen-digit") << 1000000 << 18 << "\r\n" << true;
    }
    void large()
    {
        QFETCH(int, entries);
        QFETCH(int, width);
        QFETCH(QString, separator);
        QFETCH(bool, comma);
        QStringList list;
        list.reserve(entries);
        for (int i = 0; i < entries; ++i)
            list.append(bet(i * 7 % 100000, width));
        const QString pasted = list.join(separator);
        const SscBigBase split = ssc_big_base_split_text(pasted, comma);
        checkDealing(split, list, comma);
    }

    // The entries of one big base have one length, the most common one;
    // repeats and entries of another length go, the rest keep their order.
    void clean_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("duplicates");
        QTest::addColumn<int>("malformed");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("betLength");
        // Length 5 wins with one distinct entry, while 4 and 2 also have one each but come later;
        // the second 12345 is one duplicate, and 1234 and 99 are malformed and named.
        QTest::addRow("repeat and short entries") << "12345,12345,1234,99"
                                                  << "12345" << 1 << 2 << QStringList{u"1234"_s, u"99"_s} << false << 5;
        QTest::addRow("first occurrences keep their order") << "222 111 222 333 111"
                                                            << "222 111 333" << 2 << 0 << QStringList{} << false << 3;
        // Length 5 has three distinct entries and length 2 has two, so 5 wins although a two-digit
        // entry comes first.
        QTest::addRow("the most common length wins, wherever it starts")
            << "12 12345 23456 34567 45 12345"
            << "12345 23456 34567" << 1 << 2 << QStringList{u"12"_s, u"45"_s} << false << 5;
        // Four 99s count as one distinct two-digit entry against two five-digit ones, so 5 wins.
        // All four are malformed, not duplicates, and are named only once.
        QTest::addRow("repeats do not make a length common")
            << "99 99 99 99 12345 23456"
            << "12345 23456" << 0 << 4 << QStringList{u"99"_s} << false << 5;
        // One entry each of lengths 4 and 5: the tie goes to 4, which appears first.
        QTest::addRow("a tie goes to the length met first")
            << "1234 12345"
            << "1234" << 0 << 1 << QStringList{u"12345"_s} << false << 4;
        // The digits of the issue mark form an 11-digit entry, rejected like any other entry of
        // the wrong length.
        QTest::addRow("a 期号 among the bets")
            << "第20231213001期 12345 23456 34567"
            << "12345 23456 34567" << 0 << 1 << QStringList{u"20231213001"_s} << false << 5;
        // Six entries are malformed, but only the first five are named; moreMalformed reports that
        // there are more.
        QTest::addRow("six of another length: five named")
            << "11111 1 2 3 4 5 6 22222 33333 44444 55555 66666 77777"
            << "11111 22222 33333 44444 55555 66666 77777" << 0 << 6
            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s} << true << 5;
        // A 25-digit run is named by its first 20 digits followed by an ellipsis.
        QTest::addRow("a long run is named cut")
            << "12345 1234567890123456789012345 23456"
            << "12345 23456" << 0 << 1 << QStringList{u"12345678901234567890…"_s} << false << 5;
        // Lengths 20, 21 and 19 each have one distinct entry, so the tie goes to 20. The 21-digit
        // entry shares its first 20 digits with the kept entry yet is malformed, not a duplicate,
        // so entries are compared whole, not by their cut names.
        QTest::addRow("long entries compared whole")
            << "12345678901234567890 12345678901234567890 123456789012345678901 1234567890123456789 "
               "12345678901234567890"
            << "12345678901234567890" << 2 << 2 << QStringList{u"12345678901234567890…"_s, u"1234567890123456789"_s}
            << false << 20;
        QTest::addRow("all alike") << "01 02 03"
                                   << "01 02 03" << 0 << 0 << QStringList{} << false << 2;
        QTest::addRow("one") << "00123"
                             << "00123" << 0 << 0 << QStringList{} << false << 5;
        // Empty input reports betLength 0.
        QTest::addRow("empty") << ""
                               << "" << 0 << 0 << QStringList{} << false << 0;
    }
    void clean()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, duplicates);
        QFETCH(int, malformed);
        QFETCH(QStringList, named);
        QFETCH(bool, more);
        QFETCH(int, betLength);
        // clean receives the pasted text after only_str with the ten ASCII digits; the expected
        // count is the number of space-separated entries in the expected text.
        const SscBigBaseEntries cleaned = ssc_big_base_clean(only_str(pasted, u"0123456789"));
        QCOMPARE(cleaned.text, text);
        QCOMPARE(cleaned.count, text.isEmpty() ? 0 : int(text.split(u' ').size()));
        QCOMPARE(cleaned.cleaning.duplicates, duplicates);
        QCOMPARE(cleaned.cleaning.malformed, malformed);
        QCOMPARE(cleaned.cleaning.named, named);
        QCOMPARE(cleaned.cleaning.moreMalformed, more);
        QCOMPARE(cleaned.cleaning.betLength, betLength);
    }

    // 200,000 entries, every five-digit bet of 100,000 twice in a scrambled
    // order: the first occurrences stay in pasted order and the split of
    // what is left puts no bet in both halves.
    void cleanLargeKeepsFirstOccurrences()
    {
        const int distinct = 100000;
        QStringList entries;
        entries.reserve(2 * distinct);
        for (int i = 0; i < 2 * distinct; ++i)
            entries << bet(int(qint64(i) * 7919 % distinct), 5);
        const SscBigBaseEntries cleaned = ssc_big_base_clean(entries.join(u' '));
        QCOMPARE(cleaned.count, distinct);
        QCOMPARE(cleaned.cleaning.duplicates, distinct);
        QCOMPARE(cleaned.cleaning.malformed, 0);
        // 7919 is prime to 100000: the first 100000 entries are all different.
        QCOMPARE(cleaned.text, entries.mid(0, distinct).join(u' '));
        // After cleaning every entry is distinct, so a bet found in both halves would show the
        // split dealing one entry twice.
        const SscBigBase split = ssc_big_base_split_text(cleaned.text, false);
        const QStringList first = split.firstHalf.split(u' ');
        const QSet<QString> inFirst(first.begin(), first.end());
        for (const QString &entry : split.secondHalf.split(u' '))
            QVERIFY2(!inFirst.contains(entry), qPrintable(entry));
    }
};

QTEST_GUILESS_MAIN(TestSscBigBase)
#include "test_ssc_big_base.moc"
