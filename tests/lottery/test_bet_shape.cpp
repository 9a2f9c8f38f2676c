/*
 * Checks that a bet's ordinal, its numbers and its text agree for every play type.
 * ordinalsFollowThePages walks every ordinal, turns it into numbers with bet_numbers and into text
 * with bet_text, then reads it back with bet_ordinal and parse_bet. The texts are compared with
 * what the page writes (pageBet) or, for play types only the toolbox offers, with the lists in
 * play_reference. parseBet and parseNumberSet feed typed entries to parse_bet and parse_number_set
 * and check what is accepted and what comes back.
 */
#include "lottery/bet_shape.h"

#include "c11x5/c11x5_bets.h"
#include "pk10/pk10_bets.h"
#include "plays/play_type.h"

#include "play_reference.h"

#include <QTest>

namespace {

// The page's own text of bet `ordinal`.
QString pageBet(const PlayType &play, int ordinal, const QList<QString> &c11x5Table)
{
    switch (play.shape.lottery) {
    // SSC bets are the ordinal padded with zeros to k digits: ordinal 7 with k = 3 gives "007".
    case Lottery::Ssc: return QStringLiteral("%1").arg(ordinal, play.shape.k, 10, QLatin1Char('0'));
    // value() gives an empty string past the end of the table, so a short table fails the text
    // comparison instead of reading out of range.
    case Lottery::C11x5: return c11x5Table.value(ordinal);
    case Lottery::Pk10: return pk10_bet_text(play.shape.k, ordinal);
    }
    return {};
}

// The bets of a play type no page lists (组三, 定位胆, 冠亚和, ...) as players
// write them, in list order; empty for the pages' own play types.
QStringList referenceBets(const PlayType &play)
{
    QStringList out;
    for (const RefPlay &r : play_reference::all()) {
        // Entries match on lottery and name; if two matched, their bets would be joined and the
        // size check against the total would fail.
        if (r.lottery == int(play.lottery()) && r.name == play.name) {
            for (const RefBet &b : r.bets)
                out << b.text;
        }
    }
    return out;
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
    QTest::addColumn<int>("row"); // index into play_types()
    QTest::addColumn<int>("total");
    struct Total {
        Lottery lottery;
        QStringView name;
        int total;
    };
    // Totals per play type: for PK10 前三直选, 720 = 10 × 9 × 8 ordered picks of three numbers out of
    // ten.
    const Total totals[] = {
        {Lottery::Ssc, u"二星直选", 100},          {Lottery::Ssc, u"三星直选", 1000},
        {Lottery::Ssc, u"四星直选", 10000},        {Lottery::Ssc, u"五星直选", 100000},
        {Lottery::C11x5, u"前二直选", 110},        {Lottery::C11x5, u"前三直选", 990},
        {Lottery::C11x5, u"前三/任选三组选", 165}, {Lottery::C11x5, u"任选四", 330},
        {Lottery::C11x5, u"任选五", 462},          {Lottery::C11x5, u"任选二", 55},
        {Lottery::Pk10, u"前二直选", 90},          {Lottery::Pk10, u"前三直选", 720},
        {Lottery::Pk10, u"前四直选", 5040},        {Lottery::Pk10, u"前五直选", 30240},
        {Lottery::Pk10, u"前六直选", 151200},
    };
    // The toolbox's own play types.
    const Total toolboxTotals[] = {
        {Lottery::Ssc, u"组三", 90},      {Lottery::Ssc, u"组六", 120},      {Lottery::Ssc, u"二星组选", 45},
        {Lottery::Ssc, u"定位胆", 50},    {Lottery::C11x5, u"前二组选", 55}, {Lottery::C11x5, u"任选六", 462},
        {Lottery::C11x5, u"任选七", 330}, {Lottery::C11x5, u"任选八", 165},  {Lottery::C11x5, u"定位胆", 55},
        {Lottery::Pk10, u"冠军", 10},     {Lottery::Pk10, u"定位胆", 100},   {Lottery::Pk10, u"冠亚和", 17},
    };
    const std::span<const PlayType> plays = play_types();
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const PlayType &p = plays[i];
        // A row without a stated total runs with -1 and fails: state it above.
        int total = -1;
        // If both tables held the same play type, the later one would win, since the last match is
        // assigned.
        for (const std::span<const Total> table :
             {std::span<const Total>(totals), std::span<const Total>(toolboxTotals)}) {
            for (const Total &t : table) {
                if (t.lottery == p.lottery() && t.name == p.name)
                    total = t.total;
            }
        }
        QTest::addRow("%d-%s", int(p.lottery()), qPrintable(p.name.toString())) << int(i) << total;
    }
}

void TestBetShape::ordinalsFollowThePages()
{
    // Every bet's number, text and reading back agree with the list order
    // and the texts of the page that generates the play type (11x5 任选二,
    // the toolbox's alone, in the form of the page's bet tables), and for
    // the other play types the toolbox alone offers, with their bets
    // written out as players write them (11x5 sets in the page's form too).
    QFETCH(int, row);
    QFETCH(int, total);
    const PlayType *play = &play_types()[std::size_t(row)];
    // poolSize and shape.total are both checked against the same number.
    QCOMPARE(play->poolSize(), total);
    QCOMPARE(play->shape.total(), total);
    // Number-based 11x5 play types are also checked against c11x5_bet_table, built for ordered
    // picks when the kind is an arrangement.
    const bool c11x5Numbers = play->lottery() == Lottery::C11x5 && play->shape.kind != ShapeKind::Positional;
    const QList<QString> table =
        c11x5Numbers ? c11x5_bet_table(play->shape.k, play->shape.kind == ShapeKind::Arrangement) : QList<QString>();
    // The table must have exactly total entries so that table[o] below stays in range.
    if (c11x5Numbers)
        QCOMPARE(table.size(), total);
    const QStringList reference = referenceBets(*play);
    if (!reference.isEmpty())
        QCOMPARE(reference.size(), total);
    for (int o = 0; o < total; ++o) {
        const BetNumbers numbers = bet_numbers(play->shape, o);
        const QString text = bet_text(play->shape, numbers);
        const QString expected = reference.isEmpty() ? pageBet(*play, o, table) : reference[o];
        // QFAIL rather than QCOMPARE, so the message names the ordinal; the test stops at the
        // first mismatch.
        if (text != expected)
            QFAIL(qPrintable(QStringLiteral("ordinal %1: %2 vs %3").arg(o).arg(text, expected)));
        // Checked even when a reference list supplied the expected text, so the two must agree
        // too.
        if (c11x5Numbers && text != table[o])
            QFAIL(qPrintable(QStringLiteral("ordinal %1: %2 vs page table %3").arg(o).arg(text, table[o])));
        if (bet_ordinal(play->shape, numbers) != o)
            QFAIL(qPrintable(
                QStringLiteral("ordinal %1 reads back as %2").arg(o).arg(bet_ordinal(play->shape, numbers))));
        // Text to numbers to ordinal must give back o, closing the loop started by bet_numbers.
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
    // The lottery column holds the Lottery value as an int and type the page's play number for
    // page_play.
    QTest::addColumn<QString>("bet"); // empty: not a bet
    QTest::newRow("ssc exact") << 0 << 3 << "007"
                               << "007";
    QTest::newRow("ssc too long") << 0 << 3 << "0071"
                                  << "";
    QTest::newRow("ssc too short") << 0 << 5 << "1234"
                                   << "";
    QTest::newRow("11x5 spaces") << 1 << 2 << "03 01"
                                 << "03 01";
    // Commas are accepted and one-digit numbers are padded: "3,11,1" gives "03 11 01".
    QTest::newRow("11x5 commas, one digit") << 1 << 3 << "3,11,1"
                                            << "03 11 01";
    // A run of digits with no separators is read in pairs, so "031101" is three numbers; "010", an
    // odd length, is rejected below.
    QTest::newRow("11x5 compact pairs") << 1 << 3 << "031101"
                                        << "03 11 01";
    QTest::newRow("11x5 repeat") << 1 << 2 << "03 03"
                                 << "";
    QTest::newRow("11x5 out of range") << 1 << 2 << "03 12"
                                       << "";
    QTest::newRow("11x5 zero") << 1 << 2 << "00 01"
                               << "";
    // Set-type bets come back sorted, while PK10 keeps the order typed.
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
    const PlayType *play = page_play(Lottery(lottery), type);
    QVERIFY(play);
    const std::optional<BetNumbers> parsed = parse_bet(play->shape, entry);
    // A rejected entry gives an empty text, which matches the rows whose bet is empty.
    QCOMPARE(parsed ? bet_text(play->shape, *parsed) : QString(), bet);
}

void TestBetShape::parseNumberSet_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("valid");
    // Bit i of the mask stands for number i.
    QTest::addColumn<uint>("mask");
    QTest::newRow("empty") << 0 << "" << true << 0u;
    QTest::newRow("ssc side by side") << 0 << "095" << true << ((1u << 0) | (1u << 9) | (1u << 5));
    QTest::newRow("ssc separated") << 0 << "0, 9" << true << ((1u << 0) | (1u << 9));
    // "0111" is read as the pairs 01 and 11, then "5" stands alone, giving bits 1, 11 and 5.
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
    // Uses the shape of the first play type of the lottery, so play_types() must give at least one
    // for each lottery tested.
    const std::optional<std::uint32_t> parsed = parse_number_set(play_types(Lottery(lottery)).front()->shape, field);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(uint(*parsed), mask);
}

QTEST_GUILESS_MAIN(TestBetShape)
#include "test_bet_shape.moc"
