#include "ssc/ssc_big_base.h"

#include <QStringList>
#include <QTest>

class TestSscBigBase : public QObject {
    Q_OBJECT

private:
    // The pasted entries dealt back together must give the list again, in
    // pasted order, with the sizes the labels show.
    static void checkDealing(const SscBigBase &split, const QStringList &entries, bool comma)
    {
        QCOMPARE(split.count, int(entries.size()));
        QCOMPARE(split.text, entries.join(u' '));
        const QChar separator = comma ? u',' : u' ';
        const QStringList first = split.firstHalf.split(separator);
        const QStringList second = split.secondHalf.split(separator);
        QCOMPARE(split.firstCount, int(first.size()));
        QCOMPARE(split.secondCount, int(second.size()));
        QCOMPARE(split.firstCount, split.count - split.count / 2);
        QCOMPARE(split.secondCount, split.count / 2);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString &dealt = (i % 2 == 0) ? first.at(i / 2) : second.at(i / 2);
            if (dealt != entries.at(i))
                QFAIL(qPrintable(QStringLiteral("entry %1 dealt as %2").arg(i).arg(dealt)));
        }
    }

    static QString bet(int i, int width) { return QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')); }

private Q_SLOTS:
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
        QTest::addRow("two: shown, not dealt") << "a1b22" << false << "1 22" << 2 << ""
                                               << "";
        QTest::addRow("one") << "  00123  " << false << "00123" << 1 << ""
                             << "";
        QTest::addRow("empty") << "" << false << "" << 0 << ""
                               << "";
        QTest::addRow("letters only") << "abc xyz" << false << "" << 0 << ""
                                      << "";
        QTest::addRow("CR LF, LF and CR line ends") << "11\r\n22\n33\r44\r\n\r\n55\n"
                                                    << false << "11 22 33 44 55" << 5 << "11 33 55"
                                                    << "22 44";
        QTest::addRow("full-width digits and Chinese punctuation")
            << "１２３４５，12345。23456、34567；４" << false << "12345 23456 34567" << 3 << "12345 34567"
            << "23456";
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
        QTest::addRow("200,000 five-digit, CR LF") << 200000 << 5 << "\r\n" << false;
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
};

QTEST_GUILESS_MAIN(TestSscBigBase)
#include "test_ssc_big_base.moc"
