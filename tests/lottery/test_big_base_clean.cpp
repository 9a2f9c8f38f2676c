// The notice a big-base paste gives when its cleaning dropped entries, and
// how the dropped malformed entries are named in it.
#include "lottery/big_base_clean.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each row sets the duplicate count, the malformed entries, the bet length and the kept count,
// then gives the exact notice expected; a bet length of 0 means no length is named in the notice.
class TestBigBaseClean : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notice_data()
    {
        QTest::addColumn<int>("duplicates");
        // The entries are passed to addMalformed in this order, one call each, so repeated entries
        // reach it as separate calls.
        QTest::addColumn<QStringList>("malformed"); // added one at a time
        QTest::addColumn<int>("betLength");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("notice");
        // When nothing is dropped the notice is the empty string, and dropped() must be false.
        QTest::addRow("nothing dropped") << 0 << QStringList{} << 5 << 7 << "";
        QTest::addRow("duplicates only") << 3 << QStringList{} << 5 << 7
                                         << "大底已去掉以下号码，剩下7注：\r\n重复的号码3注";
        QTest::addRow("SSC length named")
            << 1 << QStringList{u"1234"_s, u"99"_s} << 5 << 1
            << "大底已去掉以下号码，剩下1注：\r\n重复的号码1注\r\n格式不对的号码2注（应为5位）：1234、99";
        QTest::addRow("line page, no length")
            << 0 << QStringList{u"11 12"_s} << 0 << 4 << "大底已去掉以下号码，剩下4注：\r\n格式不对的号码1注：11 12";
        QTest::addRow("five named, no 等")
            << 0 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s} << 3 << 9
            << "大底已去掉以下号码，剩下9注：\r\n格式不对的号码5注（应为3位）：1、2、3、4、5";
        // A sixth distinct entry is not listed. Instead 等 follows the fifth name, while the count
        // still says 6.
        QTest::addRow("six: five named and 等")
            << 0 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s} << 3 << 9
            << "大底已去掉以下号码，剩下9注：\r\n格式不对的号码6注（应为3位）：1、2、3、4、5等";
        // Each call adds to the count, but an entry already named is not listed again.
        QTest::addRow("one entry three times: counted thrice, named once")
            << 0 << QStringList{u"99"_s, u"99"_s, u"99"_s} << 5 << 2
            << "大底已去掉以下号码，剩下2注：\r\n格式不对的号码3注（应为5位）：99";
        // The repeated "3" raises the count to six but is already named, so there is no sixth name
        // and no 等.
        QTest::addRow("a repeat after five named is no sixth")
            << 0 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"3"_s} << 3 << 9
            << "大底已去掉以下号码，剩下9注：\r\n格式不对的号码6注（应为3位）：1、2、3、4、5";
        // A 25-digit entry is shown as its first 20 characters followed by an ellipsis.
        QTest::addRow("long entry cut")
            << 0 << QStringList{u"1234567890123456789012345"_s} << 5 << 2
            << "大底已去掉以下号码，剩下2注：\r\n格式不对的号码1注（应为5位）：12345678901234567890…";
        // Both the LF and the lone CR inside the entry appear as single spaces.
        QTest::addRow("line breaks inside an entry shown as spaces")
            << 0 << QStringList{u"01 02\n03 04\r05"_s} << 0 << 2
            << "大底已去掉以下号码，剩下2注：\r\n格式不对的号码1注：01 02 03 04 05";
        // A notice is still given when no entry is kept, as long as something was dropped.
        QTest::addRow("nothing kept") << 4 << QStringList{} << 5 << 0
                                      << "大底已去掉以下号码，剩下0注：\r\n重复的号码4注";
    }
    void notice()
    {
        QFETCH(int, duplicates);
        QFETCH(QStringList, malformed);
        QFETCH(int, betLength);
        QFETCH(int, kept);
        QFETCH(QString, notice);
        BigBaseCleaning c;
        c.duplicates = duplicates;
        c.betLength = betLength;
        for (const QString &entry : malformed)
            c.addMalformed(entry);
        // The malformed count must equal the number of addMalformed calls, repeats included.
        QCOMPARE(c.malformed, int(malformed.size()));
        // dropped() must agree with whether a non-empty notice is expected.
        QCOMPARE(c.dropped(), !notice.isEmpty());
        QCOMPARE(big_base_cleaning_notice(c, kept), notice);
    }
};

QTEST_MAIN(TestBigBaseClean)
#include "test_big_base_clean.moc"
