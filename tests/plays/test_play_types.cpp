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

#include <QSet>
#include <QTest>

#include <algorithm>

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
        for (int i = 0; i < play.shape.k; ++i)
            draw.numbers[std::size_t(check->from + i)] = numbers[std::size_t(i)];
        const std::vector<std::uint32_t> paid = winning_bets(*check, draw);
        QVERIFY2(std::find(paid.begin(), paid.end(), first) != paid.end(), qPrintable(check->title.toString()));
    }
    QVERIFY(readings >= 1);
}

QTEST_GUILESS_MAIN(TestPlayTypes)
#include "test_play_types.moc"
