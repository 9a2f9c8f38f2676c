/*
 * Data-driven tests of the helpers that read and lay out bet texts: a typed count, clamped between
 * 0 and a maximum, the collapsing of space runs into separators, the joining of selected bets into
 * lines, the wrapping of a list to a fixed number of bets per line, and the search of a dotted
 * list of indexes. Each data slot builds rows of inputs and expected results, and its test slot
 * fetches one row and compares.
 */
#include "lottery/bet_text.h"

#include <QTest>

class TestBetText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        // Rows show the count reading: blanks inside are skipped, reading stops at the first
        // character that does not fit, halves round to even, an exponent is honoured, and every
        // result is clamped to the range 0 to max.
        QTest::addColumn<int>("expected");
        QTest::addRow("empty") << "" << 98 << 0;
        QTest::addRow("letters") << "abc" << 98 << 0;
        QTest::addRow("plain") << "50" << 98 << 50;
        QTest::addRow("above max") << "120" << 98 << 98;
        QTest::addRow("five-star above") << "100000" << 99998 << 99998;
        QTest::addRow("1.5 rounds to 2") << "1.5" << 98 << 2;
        QTest::addRow("2.5 rounds to even 2") << "2.5" << 98 << 2;
        // Halves round to even: 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4.
        QTest::addRow("3.5 rounds to even 4") << "3.5" << 98 << 4;
        QTest::addRow("negative") << "-5" << 98 << 0;
        QTest::addRow("exponent") << "1e9" << 99998 << 99998;
        QTest::addRow("small exponent") << "2e1" << 98 << 20;
        // An exponent with no digits is ignored, leaving 3.
        QTest::addRow("dangling exponent") << "3e" << 98 << 3;
        QTest::addRow("full-width digits") << QString::fromUtf8("１２") << 98 << 0;
        QTest::addRow("blanks inside") << " 1 2" << 98 << 12;
        QTest::addRow("tab and line feed") << "\t1\n5" << 98 << 15;
        QTest::addRow("trailing letters") << "12abc" << 98 << 12;
        // A value far beyond the range of int still clamps to max rather than wrapping.
        QTest::addRow("30 digits") << QString(30, QLatin1Char('9')) << 9998 << 9998;
        QTest::addRow("huge negative") << u"-" + QString(30, QLatin1Char('9')) << 9998 << 0;
        QTest::addRow("overflowing exponent") << "1e999" << 151199 << 151199;
        QTest::addRow("10000 characters") << QString(10000, QLatin1Char('7')) << 998 << 998;
        QTest::addRow("sign only") << "-" << 98 << 0;
        QTest::addRow("point only") << "." << 98 << 0;
        // The second point ends the number at 2.5, which rounds to even 2.
        QTest::addRow("second point stops") << "2.5.9" << 98 << 2;
    }
    void countFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(int, expected);
        QCOMPARE(count_from_text(text, 0, max), expected);
    }

    // Runs of spaces collapse to one whatever their length; mode 1 turns
    // each into the separator, any other mode leaves spaces; ends stay.
    void betsTextFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        const QString runs = QStringLiteral("12  345   6789");
        QTest::addRow("runs, spaces") << runs << 0 << QStringLiteral("12 345 6789");
        QTest::addRow("runs, commas") << runs << 1 << QStringLiteral("12,345,6789");
        QTest::addRow("other mode") << runs << 2 << QStringLiteral("12 345 6789");
        // The leading run of two spaces becomes a single comma; the ends are not trimmed.
        QTest::addRow("ends kept") << QStringLiteral("  07 08 ") << 1 << QStringLiteral(",07,08,");
        QTest::addRow("a run at the very end") << QStringLiteral("07     ") << 0 << QStringLiteral("07 ");
        // The space before the line break becomes a comma, and the break itself stays.
        QTest::addRow("wrapped lines") << QStringLiteral("00001 00002 \r\n00003") << 1
                                       << QStringLiteral("00001,00002,\r\n00003");
        QTest::addRow("empty") << QString() << 1 << QString();
    }
    void betsTextFormat()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        QCOMPARE(bets_text_format(text, mode, QStringLiteral(",")), expected);
    }

    void betsListJoin()
    {
        const QList<QString> bets{QStringLiteral("01 02"), QStringLiteral("01 03"), QStringLiteral("02 01")};
        const std::vector<std::int32_t> none{0, 0, 0};
        // The third and fourth arguments are the first and last index, both included; here a flag
        // of 1 selects a bet and 0 or 2 do not, so all-zero flags give an empty string.
        QCOMPARE(bets_list_join(bets, none, 0, 2, 0, QStringLiteral(",")), QString());
        const std::vector<std::int32_t> flags{1, 2, 1};
        // Bets 0 and 2 are selected, each followed by CR LF.
        QCOMPARE(bets_list_join(bets, flags, 0, 2, 0, QStringLiteral(",")), QStringLiteral("01 02\r\n02 01\r\n"));
        // Mode 1 puts the separator after each bet, before the line break.
        QCOMPARE(bets_list_join(bets, flags, 0, 2, 1, QStringLiteral(",")), QStringLiteral("01 02,\r\n02 01,\r\n"));
        // Mode 7 leaves only the line breaks, one per selected bet.
        QCOMPARE(bets_list_join(bets, flags, 0, 2, 7, QStringLiteral(",")), QStringLiteral("\r\n\r\n"));
        // Starting at index 1 leaves only bet 2.
        QCOMPARE(bets_list_join(bets, flags, 1, 2, 0, QStringLiteral(",")), QStringLiteral("02 01\r\n"));
    }

    void linesOfBets()
    {
        QCOMPARE(lines_of_bets(QString(), 4), QString());
        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << QStringLiteral("%1").arg(i * 11111, 5, 10, QLatin1Char('0'));
        // Four bets per line: each full line keeps its trailing separator, and the last line holds
        // the single remaining bet with no break after it.
        const QString lines = lines_of_bets(nine.join(QLatin1Char(',')), 4);
        const QStringList rows = lines.split(QStringLiteral("\r\n"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], QStringLiteral("00000,11111,22222,33333,"));
        QCOMPARE(rows[1], QStringLiteral("44444,55555,66666,77777,"));
        QCOMPARE(rows[2], QStringLiteral("88888"));
        // Exactly four bets: one line, no trailing break.
        QCOMPARE(lines_of_bets(QStringLiteral("00000 11111 22222 33333"), 4),
                 QStringLiteral("00000 11111 22222 33333"));
    }

    void indexListHas_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("expected");
        // The list holds two-digit indexes split by dots, and only whole items match.
        QTest::addRow("middle") << "07.08.09" << 8 << true;
        QTest::addRow("absent") << "07.08.09" << 1 << false;
        QTest::addRow("trailing dot") << "07.08." << 8 << true;
        QTest::addRow("two digits") << "10.12" << 12 << true;
        // Across the dot, "01.20" contains the characters "1.2", but no item is 12, so the answer
        // is false.
        QTest::addRow("no window across dots") << "01.20" << 12 << false;
        QTest::addRow("zero") << "00.01.02" << 0 << true;
        // An index above 30 is never found, even when it is listed.
        QTest::addRow("above 30 never") << "31.45" << 31 << false;
    }
    void indexListHas()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(bool, expected);
        QCOMPARE(index_list_has(list, index), expected);
    }
};

QTEST_GUILESS_MAIN(TestBetText)
#include "test_bet_text.moc"
