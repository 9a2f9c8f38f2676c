/*
 * Checks the PK10 win lookup. pk10_draw_text turns a typed string of exactly k digits into a draw,
 * one number per digit with 0 meaning 10. Any other length gives an empty string. pk10_win_caption
 * looks for that draw among the generated result lines and answers with one of three captions.
 * Input that is not exactly k ASCII digits leaves the idle caption. A valid draw that is not among
 * the results, including when the box holds the range hint instead of bets, gives the miss
 * caption.
 */
#include "pk10/pk10_win.h"

#include <QTest>

class TestPk10Win : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawText_data();
    void drawText();
    void caption_data();
    void caption();
};

void TestPk10Win::drawText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("draw");
    // Each digit is one number, so 2 then 0 reads as 02 then 10.
    QTest::newRow("0 is 10") << "20" << 2 << "02 10";
    QTest::newRow("前三") << "108" << 3 << "01 10 08";
    QTest::newRow("前六") << "108637" << 6 << "01 10 08 06 03 07";
    QTest::newRow("every digit") << "1234567890" << 10 << "01 02 03 04 05 06 07 08 09 10";
    // Repeated numbers are not rejected here; the result is simply not found later.
    QTest::newRow("repeats kept") << "11" << 2 << "01 01";
    QTest::newRow("short") << "2" << 2 << "";
    // Three digits for k = 2 give no draw, just as one digit does.
    QTest::newRow("long") << "201" << 2 << "";
    QTest::newRow("empty") << "" << 2 << "";
}

void TestPk10Win::drawText()
{
    QFETCH(QString, typed);
    QFETCH(int, k);
    QFETCH(QString, draw);
    QCOMPARE(pk10_draw_text(typed, k), draw);
}

void TestPk10Win::caption_data()
{
    const QString idle = QStringLiteral("中奖查询");
    const QString miss = QStringLiteral("不中:(");
    const QString hit = QStringLiteral("中奖了:)");
    // Results as the generator leaves them: one bet a line, CR LF after each.
    const QString lines2 = QStringLiteral("02 10\r\n05 03\r\n");
    const QString commas2 = QStringLiteral("02 10,\r\n05 03,\r\n");
    const QString lines3 = QStringLiteral("01 02 10\r\n01 10 08\r\n");
    const QString hint = QStringLiteral("设置出号注数范围\r\n2---89注");

    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("caption");

    QTest::newRow("one digit of two") << "2" << 2 << lines2 << idle;
    QTest::newRow("found") << "20" << 2 << lines2 << hit;
    QTest::newRow("found on a later line") << "53" << 2 << lines2 << hit;
    QTest::newRow("not found") << "21" << 2 << lines2 << miss;
    // The draw 01 01 is formed, so the caption is a miss rather than idle.
    QTest::newRow("repeated number") << "11" << 2 << lines2 << miss;
    // A trailing comma on a result line still lets the draw match.
    QTest::newRow("comma mode") << "20" << 2 << commas2 << hit;
    QTest::newRow("前三 with 0 in the middle") << "108" << 3 << lines3 << hit;
    QTest::newRow("前三 not found") << "180" << 3 << lines3 << miss;
    QTest::newRow("前六") << "108637" << 6 << QStringLiteral("01 10 08 06 03 07\r\n") << hit;
    QTest::newRow("one too many") << "201" << 2 << lines2 << idle;
    // The hint text holds no bet line, so a valid draw is a miss.
    QTest::newRow("hint in the box") << "20" << 2 << hint << miss;
    QTest::newRow("empty box") << "20" << 2 << QString() << miss;
    QTest::newRow("empty input") << "" << 2 << lines2 << idle;

    // Right length, but not a draw: never a win, whatever the box holds.
    QTest::newRow("trailing space, too long") << "20 " << 2 << lines2 << idle;
    QTest::newRow("space inside") << "2 " << 2 << lines2 << idle;
    QTest::newRow("letter") << "2a" << 2 << lines2 << idle;
    QTest::newRow("sign") << "+2" << 2 << lines2 << idle;
    // Only ASCII 0-9 count as digits. Other Unicode digits keep the caption idle even when the
    // length is right.
    QTest::newRow("full-width digits") << "２０" << 2 << lines2 << idle;
    QTest::newRow("superscript digit") << "²0" << 2 << lines2 << idle;
    QTest::newRow("arabic-indic digits") << "٢٠" << 2 << lines2 << idle;
    QTest::newRow("line break") << "2\n" << 2 << lines2 << idle;
    QTest::newRow("pasted line with break") << "20\r\n" << 2 << lines2 << idle;
    // Length 4 matches k = 4, but the line break is not a digit, so no draw is formed.
    QTest::newRow("pasted two lines") << "2\r\n0" << 4 << lines2 << idle;
    QTest::newRow("pasted draws") << "20\n53" << 5 << lines2 << idle;
}

void TestPk10Win::caption()
{
    QFETCH(QString, typed);
    QFETCH(int, k);
    QFETCH(QString, results);
    QFETCH(QString, caption);
    QCOMPARE(pk10_win_caption(typed, k, results), caption);
}

QTEST_GUILESS_MAIN(TestPk10Win)
#include "test_pk10_win.moc"
