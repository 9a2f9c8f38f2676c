#include "c11x5/c11x5_bets.h"
#include "pk10/pk10_bets.h"
#include "lottery/bet_shape.h"

#include <QTest>

namespace {

// The page's own text of bet `ordinal`.
QString pageBet(const ToolPlay &play, int ordinal, const QList<QString> &c11x5Table)
{
    switch (play.shape.lottery) {
    case Lottery::Ssc: return QStringLiteral("%1").arg(ordinal, play.shape.k, 10, QLatin1Char('0'));
    case Lottery::C11x5: return c11x5Table.value(ordinal);
    case Lottery::Pk10: return pk10_bet_text(play.shape.k, ordinal);
    }
    return {};
}

} // namespace

class TestBetShape : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordinalsFollowThePages_data();
    void ordinalsFollowThePages();
    void parseBet_data();
    void parseBet();
    void parseNumberSet_data();
    void parseNumberSet();
};

void TestBetShape::ordinalsFollowThePages_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("total");
    const int totals[3][5] = {{100, 1000, 10000, 100000, 0}, {110, 990, 165, 330, 462}, {90, 720, 5040, 30240, 151200}};
    for (int l = 0; l < 3; ++l) {
        for (const ToolPlay *p : tool_plays(Lottery(l))) {
            QTest::addRow("%d-%s", l, qPrintable(p->title.toString()))
                << l << p->pageType << totals[l][p->pageType - 2];
        }
    }
}

void TestBetShape::ordinalsFollowThePages()
{
    // Every bet's number, text and reading back agree with the list order
    // and the texts of the page that generates the play type.
    QFETCH(int, lottery);
    QFETCH(int, type);
    QFETCH(int, total);
    const ToolPlay *play = tool_play(Lottery(lottery), type);
    QVERIFY(play);
    QCOMPARE(play->shape.total(), total);
    const QList<QString> table = lottery == 1 ? c11x5_bet_table(type) : QList<QString>();
    for (int o = 0; o < total; ++o) {
        const BetNumbers numbers = bet_numbers(play->shape, o);
        const QString text = bet_text(play->shape, numbers);
        if (text != pageBet(*play, o, table))
            QFAIL(qPrintable(QStringLiteral("ordinal %1: %2 vs page %3").arg(o).arg(text, pageBet(*play, o, table))));
        if (bet_ordinal(play->shape, numbers) != o)
            QFAIL(qPrintable(
                QStringLiteral("ordinal %1 reads back as %2").arg(o).arg(bet_ordinal(play->shape, numbers))));
        const std::optional<BetNumbers> parsed = parse_bet(play->shape, text);
        if (!parsed || bet_ordinal(play->shape, *parsed) != o)
            QFAIL(qPrintable(QStringLiteral("text %1 does not parse back").arg(text)));
    }
}

void TestBetShape::parseBet_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("bet"); // empty: not a bet
    QTest::newRow("ssc exact") << 0 << 3 << "007"
                               << "007";
    QTest::newRow("ssc too long") << 0 << 3 << "0071"
                                  << "";
    QTest::newRow("ssc too short") << 0 << 5 << "1234"
                                   << "";
    QTest::newRow("11x5 spaces") << 1 << 2 << "03 01"
                                 << "03 01";
    QTest::newRow("11x5 commas, one digit") << 1 << 3 << "3,11,1"
                                            << "03 11 01";
    QTest::newRow("11x5 compact pairs") << 1 << 3 << "031101"
                                        << "03 11 01";
    QTest::newRow("11x5 repeat") << 1 << 2 << "03 03"
                                 << "";
    QTest::newRow("11x5 out of range") << 1 << 2 << "03 12"
                                       << "";
    QTest::newRow("11x5 zero") << 1 << 2 << "00 01"
                               << "";
    QTest::newRow("11x5 set sorted") << 1 << 6 << "11 02 07 01 05"
                                     << "01 02 05 07 11";
    QTest::newRow("11x5 set wrong count") << 1 << 5 << "01 02 03"
                                          << "";
    QTest::newRow("odd digit run") << 1 << 2 << "010"
                                   << "";
    QTest::newRow("pk10 eleven") << 2 << 2 << "11 01"
                                 << "";
    QTest::newRow("pk10 keeps order") << 2 << 6 << "10 09 08 07 06 05"
                                      << "10 09 08 07 06 05";
    QTest::newRow("pk10 letters") << 2 << 2 << "01 0a"
                                  << "";
}

void TestBetShape::parseBet()
{
    QFETCH(int, lottery);
    QFETCH(int, type);
    QFETCH(QString, entry);
    QFETCH(QString, bet);
    const ToolPlay *play = tool_play(Lottery(lottery), type);
    QVERIFY(play);
    const std::optional<BetNumbers> parsed = parse_bet(play->shape, entry);
    QCOMPARE(parsed ? bet_text(play->shape, *parsed) : QString(), bet);
}

void TestBetShape::parseNumberSet_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("mask");
    QTest::newRow("empty") << 0 << "" << true << 0u;
    QTest::newRow("ssc side by side") << 0 << "095" << true << ((1u << 0) | (1u << 9) | (1u << 5));
    QTest::newRow("ssc separated") << 0 << "0, 9" << true << ((1u << 0) | (1u << 9));
    QTest::newRow("11x5 pairs") << 1 << "0111 5" << true << ((1u << 1) | (1u << 11) | (1u << 5));
    QTest::newRow("11x5 zero") << 1 << "00" << false << 0u;
    QTest::newRow("pk10 eleven") << 2 << "11" << false << 0u;
    QTest::newRow("letters") << 2 << "1a" << false << 0u;
}

void TestBetShape::parseNumberSet()
{
    QFETCH(int, lottery);
    QFETCH(QString, field);
    QFETCH(bool, valid);
    QFETCH(uint, mask);
    const std::optional<std::uint32_t> parsed = parse_number_set(tool_plays(Lottery(lottery)).front()->shape, field);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(uint(*parsed), mask);
}

QTEST_GUILESS_MAIN(TestBetShape)
#include "test_bet_shape.moc"
