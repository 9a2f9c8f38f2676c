#include "c11x5/c11x5_bets.h"
#include "common/rng.h"
#include "plays/play_type.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The lines of a list that ends every line with CR LF.
QStringList lines(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("<no final CR LF>")};
    return text.chopped(2).split(QStringLiteral("\r\n"));
}

// A draw and its lists, as one generation of the page makes them.
C11x5Bets drawBets(int numbers, bool ordered, int count, bool comma, Rng &rng)
{
    return c11x5_bet_texts(c11x5_draw(numbers, ordered, count, rng), comma);
}

bool isOrdered(const PlayType &play)
{
    return play.shape.kind == ShapeKind::Arrangement;
}

} // namespace

class TestC11x5Bets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playTable_data();
    void playTable();
    void betTable_data();
    void betTable();
    void betTableShape();
    void draw_data();
    void draw();
    void seededDrawFollowsThePool();
    void missingBetIsUniform();
    void textsOfOneDraw();
};

void TestC11x5Bets::playTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("n");
    QTest::addRow("前二直选") << 2 << 2 << true << 110;
    QTest::addRow("前三直选") << 3 << 3 << true << 990;
    QTest::addRow("组选三") << 4 << 3 << false << 165;
    QTest::addRow("任选四") << 5 << 4 << false << 330;
    QTest::addRow("任选五") << 6 << 5 << false << 462;
}

void TestC11x5Bets::playTable()
{
    QFETCH(int, type);
    QFETCH(int, numbers);
    QFETCH(bool, ordered);
    QFETCH(int, n);

    const PlayType *p = page_play(Lottery::C11x5, type);
    QVERIFY(p);
    QCOMPARE(p->shape.k, numbers);
    QCOMPARE(isOrdered(*p), ordered);
    QCOMPARE(p->poolSize(), n);
    QCOMPARE(p->maxCount, n - 1);
    QCOMPARE(c11x5_bet_table(numbers, ordered).size(), n);

    QVERIFY(!page_play(Lottery::C11x5, 1));
    QVERIFY(!page_play(Lottery::C11x5, 7));
    QVERIFY(!page_play(Lottery::C11x5, 0)); // 任选二 has no column
    // Direct selection stops at the five drawn positions, sets at 任选八.
    QVERIFY(c11x5_bet_table(ordered ? 6 : 9, ordered).isEmpty());
    QVERIFY(c11x5_bet_table(0, ordered).isEmpty());
}

void TestC11x5Bets::betTable_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("bet");
    QTest::addRow("前二 0") << 2 << true << 0 << QStringLiteral("01 02");
    QTest::addRow("前二 9") << 2 << true << 9 << QStringLiteral("01 11");
    QTest::addRow("前二 10") << 2 << true << 10 << QStringLiteral("02 01");
    QTest::addRow("前二 109") << 2 << true << 109 << QStringLiteral("11 10");
    QTest::addRow("前三 0") << 3 << true << 0 << QStringLiteral("01 02 03");
    QTest::addRow("前三 90") << 3 << true << 90 << QStringLiteral("02 01 03");
    QTest::addRow("前三 989") << 3 << true << 989 << QStringLiteral("11 10 09");
    QTest::addRow("组选三 0") << 3 << false << 0 << QStringLiteral("01 02 03");
    QTest::addRow("组选三 8") << 3 << false << 8 << QStringLiteral("01 02 11");
    QTest::addRow("组选三 9") << 3 << false << 9 << QStringLiteral("01 03 04");
    QTest::addRow("组选三 164") << 3 << false << 164 << QStringLiteral("09 10 11");
    QTest::addRow("任选四 329") << 4 << false << 329 << QStringLiteral("08 09 10 11");
    QTest::addRow("任选五 0") << 5 << false << 0 << QStringLiteral("01 02 03 04 05");
    QTest::addRow("任选五 461") << 5 << false << 461 << QStringLiteral("07 08 09 10 11");
    QTest::addRow("任选二 0") << 2 << false << 0 << QStringLiteral("01 02");
    QTest::addRow("任选二 10") << 2 << false << 10 << QStringLiteral("02 03");
    QTest::addRow("任选二 54") << 2 << false << 54 << QStringLiteral("10 11");
    QTest::addRow("任选六 0") << 6 << false << 0 << QStringLiteral("01 02 03 04 05 06");
    QTest::addRow("任选六 461") << 6 << false << 461 << QStringLiteral("06 07 08 09 10 11");
    QTest::addRow("任选七 1") << 7 << false << 1 << QStringLiteral("01 02 03 04 05 06 08");
    QTest::addRow("任选八 164") << 8 << false << 164 << QStringLiteral("04 05 06 07 08 09 10 11");
}

void TestC11x5Bets::betTable()
{
    QFETCH(int, numbers);
    QFETCH(bool, ordered);
    QFETCH(int, index);
    QFETCH(QString, bet);
    QCOMPARE(c11x5_bet_table(numbers, ordered).at(index), bet);
}

// Bet texts are two-digit numbers, so the enumeration order (first number
// outermost) is the texts' own order: a strictly increasing table of valid
// bets of the right size is exactly that enumeration.
void TestC11x5Bets::betTableShape()
{
    for (const PlayType *p : play_types(Lottery::C11x5)) {
        // 定位胆 names a position before its number ("第一位 03"): no row of
        // numbers; test_play_types holds its list against its definition.
        if (p->shape.kind == ShapeKind::Positional)
            continue;
        const QList<QString> table = c11x5_bet_table(p->shape.k, isOrdered(*p));
        QCOMPARE(table.size(), p->poolSize());
        for (qsizetype i = 0; i < table.size(); ++i) {
            const QStringList numbers = table[i].split(QLatin1Char(' '));
            QCOMPARE(numbers.size(), p->shape.k);
            QSet<int> seen;
            int previous = 0;
            for (const QString &number : numbers) {
                QCOMPARE(number.size(), 2);
                const int v = number.toInt();
                QVERIFY2(v >= 1 && v <= 11, qPrintable(table[i]));
                QVERIFY2(!seen.contains(v), qPrintable(table[i]));
                if (!isOrdered(*p))
                    QVERIFY2(v > previous, qPrintable(table[i]));
                seen.insert(v);
                previous = v;
            }
            if (i > 0)
                QVERIFY2(table[i - 1] < table[i], qPrintable(table[i]));
        }
    }
}

void TestC11x5Bets::draw_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("comma");
    QTest::addRow("前二 2 lines") << 2 << true << 2 << false;
    QTest::addRow("前二 5 comma") << 2 << true << 5 << true;
    QTest::addRow("前二 109 all but one") << 2 << true << 109 << false;
    QTest::addRow("前三 989 comma") << 3 << true << 989 << true;
    QTest::addRow("组选三 164") << 3 << false << 164 << false;
    QTest::addRow("任选四 100 comma") << 4 << false << 100 << true;
    QTest::addRow("任选五 461") << 5 << false << 461 << false;
    QTest::addRow("任选二 54 comma") << 2 << false << 54 << true;
}

void TestC11x5Bets::draw()
{
    QFETCH(int, numbers);
    QFETCH(bool, ordered);
    QFETCH(int, count);
    QFETCH(bool, comma);

    const QList<QString> table = c11x5_bet_table(numbers, ordered);
    Rng rng(std::uint64_t(count) * 7 + std::uint64_t(numbers) * 2 + std::uint64_t(ordered));
    const C11x5Bets bets = drawBets(numbers, ordered, count, comma, rng);

    QCOMPARE(bets.firstCount, (count + 1) / 2);
    QCOMPARE(bets.secondCount, count / 2);

    // Each list: bets of the table, one a line, "," before the break only in
    // comma mode, in bet-number order.
    auto numbersOf = [&](const QString &text) {
        std::vector<qsizetype> out;
        for (QString line : lines(text)) {
            if (comma) {
                if (!line.endsWith(QLatin1Char(',')))
                    return std::vector<qsizetype>{-1};
                line.chop(1);
            }
            if (line.contains(QLatin1Char(',')))
                return std::vector<qsizetype>{-1};
            out.push_back(table.indexOf(line));
        }
        return out;
    };
    const auto all = numbersOf(bets.all);
    const auto first = numbersOf(bets.firstHalf);
    const auto second = numbersOf(bets.secondHalf);
    QCOMPARE(all.size(), std::size_t(count));
    QCOMPARE(first.size(), std::size_t(bets.firstCount));
    QCOMPARE(second.size(), std::size_t(bets.secondCount));
    for (const auto *list : {&all, &first, &second}) {
        QVERIFY(std::all_of(list->begin(), list->end(), [](qsizetype b) { return b >= 0; }));
        QVERIFY(std::is_sorted(list->begin(), list->end()));
        QVERIFY(std::adjacent_find(list->begin(), list->end()) == list->end());
    }
    // The halves are disjoint and make up the whole list.
    std::vector<qsizetype> merged;
    std::merge(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(merged));
    QCOMPARE(merged, all);
}

// Reproduces a seeded generation with the draw rule itself: a pool of bet
// numbers, each pick uniform over what remains, the last entry moved into
// the gap, odd draws to the first half.
void TestC11x5Bets::seededDrawFollowsThePool()
{
    const int numbers = 3, count = 7;
    const bool ordered = true;
    const QList<QString> table = c11x5_bet_table(numbers, ordered);
    Rng model(20240601);
    std::vector<int> pool(static_cast<std::size_t>(table.size()));
    for (int b = 0; b < int(pool.size()); ++b)
        pool[std::size_t(b)] = b;
    std::vector<bool> inFirst(pool.size(), false), inSecond(pool.size(), false);
    std::uint32_t left = std::uint32_t(pool.size());
    for (int m = 1; m <= count; ++m) {
        const std::uint32_t at = model.below(left);
        (m % 2 ? inFirst : inSecond)[std::size_t(pool[at])] = true;
        pool[at] = pool[--left];
    }
    QString first, second, all;
    for (int b = 0; b < int(table.size()); ++b) {
        const QString line = table[b] + QLatin1String(",\r\n");
        if (inFirst[std::size_t(b)])
            first += line;
        if (inSecond[std::size_t(b)])
            second += line;
        if (inFirst[std::size_t(b)] || inSecond[std::size_t(b)])
            all += line;
    }

    Rng rng(20240601);
    const C11x5Bets bets = drawBets(numbers, ordered, count, true, rng);
    QCOMPARE(bets.all, all);
    QCOMPARE(bets.firstHalf, first);
    QCOMPARE(bets.secondHalf, second);

    Rng again(20240601);
    QCOMPARE(drawBets(numbers, ordered, count, true, again).all, all);
    Rng empty(1);
    const C11x5Bets none = drawBets(numbers, ordered, 0, false, empty);
    QVERIFY(none.all.isEmpty() && none.firstHalf.isEmpty() && none.secondHalf.isEmpty());
}

// At the maximum count exactly one bet stays undrawn; over many seeded
// generations every bet must be the one left about equally often.
void TestC11x5Bets::missingBetIsUniform()
{
    const int type = 2, runs = 5500;
    const PlayType *p = page_play(Lottery::C11x5, type);
    QVERIFY(p);
    const QList<QString> table = c11x5_bet_table(p->shape.k, isOrdered(*p));
    QCOMPARE(table.size(), 110);
    std::vector<int> missing(std::size_t(table.size()), 0);
    for (int seed = 1; seed <= runs; ++seed) {
        Rng rng(static_cast<std::uint64_t>(seed));
        const QStringList drawn = lines(drawBets(p->shape.k, isOrdered(*p), p->maxCount, false, rng).all);
        QCOMPARE(drawn.size(), p->maxCount);
        // The list is in bet-number order, so the gap is where it first
        // leaves the table.
        qsizetype gap = 0;
        while (gap < drawn.size() && drawn[gap] == table[gap])
            ++gap;
        ++missing[std::size_t(gap)];
    }
    const double expected = double(runs) / double(table.size());
    double chi2 = 0;
    for (int m : missing)
        chi2 += (m - expected) * (m - expected) / expected;
    // 109 degrees of freedom: 180 lies far beyond the 0.9999 quantile.
    QVERIFY2(chi2 < 180.0, qPrintable(QString::number(chi2)));
}

// The page draws first and builds the texts once the window has repainted,
// in whichever separator mode is then selected: one draw gives the same
// bets in both modes, and the same texts as drawing and listing at once.
void TestC11x5Bets::textsOfOneDraw()
{
    Rng rng(77);
    const C11x5Draw draw = c11x5_draw(4, false, 9, rng);
    QCOMPARE(draw.bets, c11x5_bet_table(4, false));
    QCOMPARE(draw.half.size(), std::size_t(330));
    QCOMPARE(std::count(draw.half.begin(), draw.half.end(), 1), 5);
    QCOMPARE(std::count(draw.half.begin(), draw.half.end(), 2), 4);
    QCOMPARE(draw.firstCount, 5);
    QCOMPARE(draw.secondCount, 4);

    const C11x5Bets lines = c11x5_bet_texts(draw, false);
    const C11x5Bets commas = c11x5_bet_texts(draw, true);
    QCOMPARE(QString(commas.all).remove(QLatin1Char(',')), lines.all);
    QCOMPARE(QString(commas.firstHalf).remove(QLatin1Char(',')), lines.firstHalf);
    QCOMPARE(QString(commas.secondHalf).remove(QLatin1Char(',')), lines.secondHalf);
    QCOMPARE(commas.all.count(QStringLiteral(",\r\n")), 9);
    QCOMPARE(lines.firstCount, 5);
    QCOMPARE(lines.secondCount, 4);

    Rng again(77);
    QCOMPARE(drawBets(4, false, 9, true, again).all, commas.all);
    // Nine numbers make no bet table (sets stop at 任选八): nothing is drawn.
    QVERIFY(c11x5_draw(9, false, 3, rng).bets.isEmpty());
    QVERIFY(c11x5_bet_texts(c11x5_draw(9, false, 3, rng), false).all.isEmpty());
}

QTEST_GUILESS_MAIN(TestC11x5Bets)
#include "test_c11x5_bets.moc"
