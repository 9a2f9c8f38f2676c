// Every play type walked through every tool that reads its row: the page's
// writer, the filtered draw, the set operations and the batch check, plus
// its help entry. A new row is covered here without a line of its own.
#include "common/rng.h"
#include "lottery/bet_shape.h"
#include "lottery/draw.h"
#include "online/help_text.h"
#include "plays/play_type.h"
#include "tools/bet_filter.h"
#include "tools/draw_check.h"
#include "tools/list_ops.h"
#include "tools/tool_bets.h"

#include "play_reference.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

// The marked ordinals of a draw, ascending.
std::vector<std::uint32_t> marked(const std::vector<std::uint8_t> &half, std::uint8_t which = 0)
{
    std::vector<std::uint32_t> out;
    for (std::size_t o = 0; o < half.size(); ++o) {
        if (which == 0 ? half[o] != 0 : half[o] == which)
            out.push_back(std::uint32_t(o));
    }
    return out;
}

// The ordinals a written list names, in the order written.
std::vector<std::uint32_t> readBack(const PlayType &play, const QString &text)
{
    return clean_list(play.shape, text).ordinals;
}

} // namespace

class TestPlayTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyRowIsWhole();
    void pageLookup();
    void everyPlayThroughEveryTool_data();
    void everyPlayThroughEveryTool();
    void toolboxPlaysMatchTheirDefinition_data();
    void toolboxPlaysMatchTheirDefinition();
};

void TestPlayTypes::everyRowIsWhole()
{
    const QString help = help_text_load();
    QSet<QString> names;
    for (const PlayType &play : play_types()) {
        const QString name = play.name.toString();
        QVERIFY2(!name.isEmpty(), "a row without a name");
        QVERIFY2(play.write, qPrintable(name));
        QVERIFY2(!play.exportName.isEmpty(), qPrintable(name));
        QVERIFY2(!play.checks[0].title.isEmpty(), qPrintable(name));
        // A page always leaves at least one bet undrawn.
        QVERIFY2(play.maxCount >= 2 && play.maxCount < play.poolSize(), qPrintable(name));
        const QString key = QString::number(int(play.lottery())) + name;
        QVERIFY2(!names.contains(key), qPrintable(QStringLiteral("%1 twice").arg(name)));
        names.insert(key);
        if (play.onPage())
            QVERIFY2(!play.columnTitle.isEmpty(), qPrintable(name));
        // Every "说明" a column offers has its entry in the help text.
        if (!play.helpEntry.isEmpty())
            QVERIFY2(help_lookup(help, play.helpEntry).has_value(), qPrintable(play.helpEntry.toString()));
    }
}

void TestPlayTypes::pageLookup()
{
    // The pages' columns, by lottery: SSC 2..5, 11x5 and PK10 2..6.
    const int lastType[3] = {5, 6, 6};
    for (int l = 0; l < 3; ++l) {
        QVERIFY(!page_play(Lottery(l), 1));
        QVERIFY(!page_play(Lottery(l), lastType[l] + 1));
        for (int type = 2; type <= lastType[l]; ++type) {
            const PlayType *play = page_play(Lottery(l), type);
            QVERIFY(play);
            QCOMPARE(play->lottery(), Lottery(l));
            QCOMPARE(play->pageType, type);
        }
    }
    QCOMPARE(page_play(Lottery::Pk10, 6)->maxCount, 151199);
    QCOMPARE(page_play(Lottery::Ssc, 5)->maxCount, 99998);
}

void TestPlayTypes::everyPlayThroughEveryTool_data()
{
    QTest::addColumn<int>("row");
    const std::span<const PlayType> rows = play_types();
    for (std::size_t i = 0; i < rows.size(); ++i)
        QTest::addRow("%d-%s", int(rows[i].lottery()), qPrintable(rows[i].name.toString())) << int(i);
}

void TestPlayTypes::everyPlayThroughEveryTool()
{
    QFETCH(int, row);
    const PlayType &play = play_types()[std::size_t(row)];
    const int pool = play.poolSize();
    const int count = std::min(41, play.maxCount);

    // The page's writer: every drawn bet listed once, ascending, each half
    // its own marks; the comma list is the same bets.
    Rng rng(7);
    const HalfMarks marks = draw_halves(pool, count, rng);
    const PlayBets bets = play.bets(marks, false);
    QCOMPARE(bets.firstCount + bets.secondCount, count);
    QCOMPARE(readBack(play, bets.all), marked(marks.half));
    QCOMPARE(readBack(play, bets.firstHalf), marked(marks.half, 1));
    QCOMPARE(readBack(play, bets.secondHalf), marked(marks.half, 2));
    const PlayBets commas = play.bets(marks, true);
    QVERIFY(commas.all.contains(u','));
    QCOMPARE(readBack(play, commas.all), marked(marks.half));

    // The filtered draw with no conditions draws from the whole pool, and
    // its list is written by the same writer.
    Rng filterRng(11);
    const FilteredDraw filtered = filtered_draw(play.shape, BetConditions{}, count, filterRng);
    QCOMPARE(filtered.available, pool);
    QCOMPARE(filtered.drawn, count);
    const PlayBets filteredBets = tool_bet_texts(play, filtered.half, false);
    QCOMPARE(readBack(play, filteredBets.all), marked(filtered.half));

    // Set operations over the written lists.
    const std::vector<std::uint32_t> a = readBack(play, bets.firstHalf);
    const std::vector<std::uint32_t> b = readBack(play, bets.secondHalf);
    QCOMPARE(set_operation(pool, {&a, &b}, SetOperation::Union).ordinals, marked(marks.half));
    QVERIFY(set_operation(pool, {&a, &b}, SetOperation::Intersection).ordinals.empty());

    // The batch check: a draw made of a listed bet pays that bet under
    // every reading of the play type.
    const std::uint32_t first = marked(marks.half).front();
    const BetNumbers numbers = bet_numbers(play.shape, int(first));
    const std::vector<const CheckPlay *> checks = check_plays(play.lottery());
    int readings = 0;
    for (const CheckPlay *check : checks) {
        if (check->play != &play)
            continue;
        ++readings;
        Draw draw;
        // Fill the draw with numbers the bet does not use, then put the
        // bet's numbers where the reading looks.
        std::vector<int> unused;
        for (int v = play.shape.low; v <= play.shape.high; ++v) {
            if (play.shape.kind == ShapeKind::Digits ||
                std::find(numbers.begin(), numbers.begin() + play.shape.k, v) == numbers.begin() + play.shape.k)
                unused.push_back(v);
        }
        for (int i = 0; i < draw_size(play.lottery()); ++i)
            draw.numbers[std::size_t(i)] = unused[std::size_t(i) % unused.size()];
        if (play.shape.kind == ShapeKind::Positional) {
            // 定位胆: the number at the bet's own position.
            draw.numbers[std::size_t(numbers[1])] = numbers[0];
        } else if (play.shape.kind == ShapeKind::Sum) {
            // 冠亚和: a PK10 draw whose first two numbers make the sum.
            const int champion = numbers[0] <= 11 ? 1 : numbers[0] - 10;
            for (int i = 0; i < 10; ++i)
                draw.numbers[std::size_t(i)] = i + 1;
            std::swap(draw.numbers[0], draw.numbers[std::size_t(champion - 1)]);
            std::swap(draw.numbers[1], *std::find(draw.numbers.begin(), draw.numbers.end(), numbers[0] - champion));
        } else {
            for (int i = 0; i < play.shape.k; ++i)
                draw.numbers[std::size_t(check->from + i)] = numbers[std::size_t(i)];
        }
        const std::vector<std::uint32_t> paid = winning_bets(*check, draw);
        QVERIFY2(std::find(paid.begin(), paid.end(), first) != paid.end(), qPrintable(check->title.toString()));
    }
    QVERIFY(readings >= 1);
}

void TestPlayTypes::toolboxPlaysMatchTheirDefinition_data()
{
    QTest::addColumn<int>("index"); // into play_reference::all()
    const QList<RefPlay> plays = play_reference::all();
    for (int i = 0; i < plays.size(); ++i)
        QTest::addRow("%d-%s", plays[i].lottery, qPrintable(plays[i].name)) << i;
}

void TestPlayTypes::toolboxPlaysMatchTheirDefinition()
{
    // Each play type the toolbox adds against its definition written out
    // bet by bet: the count, the list order, the bet as the sites take it,
    // the readings and which bets a draw pays.
    QFETCH(int, index);
    const RefPlay ref = play_reference::all()[index];
    const Lottery lottery = Lottery(ref.lottery);
    const PlayType *play = nullptr;
    for (const PlayType *p : play_types(lottery)) {
        if (p->name == ref.name)
            play = p;
    }
    QVERIFY2(play, "no row of that name");
    QVERIFY(!play->onPage());
    const BetShape &shape = play->shape;
    QCOMPARE(play->poolSize(), int(ref.bets.size()));
    QCOMPARE(shape.positions(), ref.positions);
    QCOMPARE(shape.bigFrom(), ref.bigFrom);
    for (int o = 0; o < ref.bets.size(); ++o) {
        const RefBet &bet = ref.bets[o];
        const BetNumbers numbers = bet_numbers(shape, o);
        QCOMPARE(bet_text(shape, numbers), bet.text);
        for (int i = 0; i < shape.k; ++i)
            QCOMPARE(numbers[std::size_t(i)], bet.numbers[i]);
        const std::optional<BetNumbers> parsed = parse_bet(shape, bet.text);
        QVERIFY2(parsed && bet_ordinal(shape, *parsed) == o, qPrintable(bet.text));
    }

    // The whole play drawn, written by the row's writer: the bets one after
    // another as the sites take a pasted list.
    HalfMarks marks;
    marks.half.assign(std::size_t(ref.bets.size()), 1);
    marks.firstCount = int(ref.bets.size());
    QString expected;
    const bool oneLine = ref.lottery == 0 && ref.name != u"定位胆";
    for (const RefBet &bet : ref.bets)
        expected += oneLine ? (expected.isEmpty() ? QString() : QStringLiteral(" ")) + bet.text
                            : bet.text + QStringLiteral("\r\n");
    QCOMPARE(play->bets(marks, false).all, expected);

    // The readings, and every bet each pays on draws of every form.
    QList<std::pair<QString, int>> readings;
    std::vector<const CheckPlay *> checks;
    for (const CheckPlay *c : check_plays(lottery)) {
        if (c->play == play) {
            readings << std::pair{c->title.toString(), c->from};
            checks.push_back(c);
        }
    }
    QCOMPARE(readings, ref.readings);
    std::mt19937 gen(2024u + unsigned(index));
    for (int round = 0; round < 3000; ++round) {
        Draw draw;
        if (lottery == Lottery::Ssc) {
            for (int i = 0; i < 5; ++i)
                draw.numbers[std::size_t(i)] = int(gen() % 10u);
        } else {
            std::array<int, 11> order{};
            const int n = lottery == Lottery::C11x5 ? 11 : 10;
            for (int i = 0; i < n; ++i)
                order[std::size_t(i)] = i + 1;
            std::shuffle(order.begin(), order.begin() + n, gen);
            for (int i = 0; i < draw_size(lottery); ++i)
                draw.numbers[std::size_t(i)] = order[std::size_t(i)];
        }
        RefDraw d{};
        std::copy(draw.numbers.begin(), draw.numbers.end(), d.begin());
        for (const CheckPlay *c : checks) {
            std::vector<std::uint32_t> want;
            for (int o = 0; o < ref.bets.size(); ++o) {
                if (ref.pays(ref.bets[o], d, c->from))
                    want.push_back(std::uint32_t(o));
            }
            std::vector<std::uint32_t> got = winning_bets(*c, draw);
            std::sort(got.begin(), got.end());
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("%1 on round %2: %3 bets paid, expected %4")
                                     .arg(c->title.toString())
                                     .arg(round)
                                     .arg(got.size())
                                     .arg(want.size())));
        }
    }
}

QTEST_GUILESS_MAIN(TestPlayTypes)
#include "test_play_types.moc"
