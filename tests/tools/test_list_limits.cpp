#include "tools/list_limits.h"

#include <QTest>

class TestListLimits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lines end at CR LF, CR or LF; a line of white space alone is not
    // counted; the first excess decides the words.
    void fits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("three lines, every kind of end") << "12345\r\n1\r2\n"
                                                        << "";
        QTest::addRow("blank lines are free") << "1\r\n \r\n\t\r\n\u30002\r\n\r\n3"
                                              << "";
        QTest::addRow("a fourth line") << "1\n2\n3\n4"
                                       << "列表共有4行，超过了3行的上限，请分批粘贴";
        QTest::addRow("a fourth line after CR LF") << "1\r\n2\r\n3\r\n4\r\n"
                                                   << "列表共有4行，超过了3行的上限，请分批粘贴";
        QTest::addRow("a line of six") << "1\r\n123456"
                                       << "第2行有6个字符，超过了每行5个字符的上限，没有粘贴";
        QTest::addRow("white space counts in a line") << "1   2 "
                                                      << "第1行有6个字符，超过了每行5个字符的上限，没有粘贴";
        QTest::addRow("31 characters") << QString(31, u'\n') << "列表共有31个字符，超过了30个字符的上限，请分批粘贴";
    }
    void fits()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        const Outcome fits = list_fits(text, ListLimits{3, 5, 30}, u"粘贴");
        QCOMPARE(fits.ok(), said.isEmpty());
        if (!fits) {
            QCOMPARE(fits.failure().kind, Failure::Kind::TooLarge);
            QCOMPARE(fits.reason(), said);
        }
    }

    // A file or a clipboard of more bytes than the most characters of a
    // list can take in UTF-8 or GBK cannot hold a list that fits.
    void byteBoundCoversEveryEncoding()
    {
        const ListLimits limits{10, 10, 10};
        const QString widest(10, QChar(u'彩'));
        QVERIFY(list_fits(widest, limits, u"载入").ok());
        QVERIFY(qint64(QByteArray("\xEF\xBB\xBF").size() + widest.toUtf8().size()) <= max_list_bytes(limits));
    }
};

QTEST_GUILESS_MAIN(TestListLimits)
#include "test_list_limits.moc"
