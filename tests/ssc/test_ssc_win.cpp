/*
 * Table tests for ssc_win_caption, which takes the typed text, the play's digit count n and the
 * result box text, and returns one of three captions. Typed text whose length is not n gets kAsk.
 * Text of length n gets kWon only if it is plain digits matching a whole number in the result,
 * whatever separates the numbers there; otherwise it gets kLost.
 */
#include "ssc/ssc_win.h"

#include <QTest>

namespace {

// kAsk is expected exactly when the typed length differs from n; kLost and kWon when the length
// matches.
const QString kAsk = QStringLiteral("中奖查询");
const QString kLost = QStringLiteral("不中:(");
const QString kWon = QStringLiteral("中奖了:)");

} // namespace

class TestSscWin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void caption_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        const QString twoStar = QStringLiteral("08 63");
        const QString wrapped = QStringLiteral("12345 23456 34567 45678 \r\n56789 67890");
        QTest::addRow("too short") << "6" << 2 << twoStar << kAsk;
        QTest::addRow("bet") << "63" << 2 << twoStar << kWon;
        QTest::addRow("first bet") << "08" << 2 << twoStar << kWon;
        QTest::addRow("no bet") << "64" << 2 << twoStar << kLost;
        QTest::addRow("too long") << "123456" << 5 << wrapped << kAsk;
        QTest::addRow("empty") << "" << 5 << wrapped << kAsk;
        QTest::addRow("comma list") << "63" << 2 << QStringLiteral("08,63") << kWon;
        QTest::addRow("end of a wrapped line") << "45678" << 5 << wrapped << kWon;
        QTest::addRow("start of a wrapped line") << "56789" << 5 << wrapped << kWon;
        QTest::addRow("last bet") << "67890" << 5 << wrapped << kWon;
        // An empty result box with a well-formed bet gives kLost, not kAsk.
        QTest::addRow("empty result box") << "63" << 2 << QString() << kLost;
        // Only n plain digits can name a bet.
        QTest::addRow("across two bets") << "8 6" << 3 << twoStar << kLost;
        QTest::addRow("digit and separator") << "63," << 3 << QStringLiteral("08,63,") << kLost;
        QTest::addRow("line break") << "\r\n" << 2 << wrapped << kLost;
        QTest::addRow("spaces") << "  " << 2 << twoStar << kLost;
        QTest::addRow("letters") << "ab" << 2 << QStringLiteral("ab 63") << kLost;
        // ６３ is two characters long, so it passes the length check, but full-width digits are not
        // plain digits: it loses even though the same characters are in the box.
        QTest::addRow("full-width digits") << "６３" << 2 << QStringLiteral("６３ 63") << kLost;
        QTest::addRow("not trimmed") << " 63" << 2 << twoStar << kAsk;
        // A number in a hand-edited box is a bet only as a whole.
        QTest::addRow("inside a longer number") << "63" << 2 << QStringLiteral("08 634") << kLost;
        QTest::addRow("end of a longer number") << "34" << 2 << QStringLiteral("634 12") << kLost;
        // A partial hit inside 634 does not end the search: the standalone 34 after it still wins.
        QTest::addRow("whole after a longer one") << "34" << 2 << QStringLiteral("634 34") << kWon;
    }
    void caption()
    {
        QFETCH(QString, typed);
        QFETCH(int, n);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        QCOMPARE(ssc_win_caption(typed, n, result), caption);
    }
};

QTEST_GUILESS_MAIN(TestSscWin)
#include "test_ssc_win.moc"
