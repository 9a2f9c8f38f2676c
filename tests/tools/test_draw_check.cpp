/*
 * Tests checking bet lists against draw histories. parse_draw_history turns lines into draws with
 * their issues, or into problems with their line numbers and reasons. check_plays lists the
 * playable readings in a fixed order. winning_bets and batch_check find hits for one draw or a
 * whole history. check_table_text writes the result as a tab-separated table. naiveHit re-derives
 * each hit rule from a bet's text, so batch_check can be compared bet by bet over random
 * histories.
 */
#include "common/rng.h"
#include "tools/draw_check.h"
#include "tools/list_ops.h"

#include "bet_lists.h"
#include "play_reference.h"

#include <QStringList>
#include <QTest>

namespace {

const CheckPlay *checkPlay(Lottery lottery, const QString &title)
{
    // Returns the first play with this title, or nullptr, which callers reject with QVERIFY.
    for (const CheckPlay *p : check_plays(lottery)) {
        if (p->title == title)
            return p;
    }
    return nullptr;
}

// The hit rule read from its wording, on texts.
bool naiveHit(const CheckPlay &play, const QList<int> &draw, const QString &bet)
{
    const QList<int> b = numbersOf(bet, play.shape.lottery == Lottery::Ssc);
    switch (play.rule) {
    // Direct hits need the draw's numbers from play.from onward, as many as the bet has, to equal
    // the bet in order.
    case HitRule::Direct: return draw.mid(play.from, b.size()) == b;
    case HitRule::Group: {
        QList<int> part = draw.mid(play.from, b.size());
        std::sort(part.begin(), part.end());
        // The sorted slice is compared with the bet as written, so a group bet can only match when
        // its text lists its numbers in ascending order.
        return part == b;
    }
    case HitRule::AnyOf:
        // Up to five numbers: all of them drawn; more: all five drawn among them.
        if (b.size() <= 5)
            return std::all_of(b.begin(), b.end(), [&](int v) { return draw.contains(v); });
        return std::all_of(draw.begin(), draw.end(), [&](int v) { return b.contains(v); });
    case HitRule::Position: {
        // "万位 7", "冠军 03": the position by its name, then the number.
        const int pos = int(play_reference::positionNames(int(play.shape.lottery)).indexOf(bet.section(u' ', 0, 0)));
        // draw.value(pos, -1) gives -1 past the draw's end, so a position outside it never
        // matches.
        return pos >= 0 && !b.isEmpty() && draw.value(pos, -1) == b.last();
    }
    // A sum bet is one number equal to the two draw numbers from play.from added together; value()
    // reads 0 past the end.
    case HitRule::Sum: return b.size() == 1 && draw.value(play.from) + draw.value(play.from + 1) == b[0];
    }
    return false;
}

} // namespace

class TestDrawCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkListOrder_data();
    void checkListOrder();
    void parsesDrawLines_data();
    void parsesDrawLines();
    void problemsKeepTheirLineNumbers();
    void hitRules_data();
    void hitRules();
    void batchCheckMatchesNaiveRules_data();
    void batchCheckMatchesNaiveRules();
    void tableText();
};

void TestDrawCheck::checkListOrder_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("titles");
    // The pages' play types first, as they always stood, then the toolbox's
    // own: group selections over the same digits, 任选 on from 任选二,
    // 定位胆 last.
    QTest::newRow("ssc") << 0
                         << "前二直选|后二直选|前三直选|中三直选|后三直选|四星直选|五星直选|"
                            "前三组三|中三组三|后三组三|前三组六|中三组六|后三组六|前二组选|后二组选|定位胆";
    QTest::newRow("11x5") << 1
                          << "前二直选|前三直选|前三组选|任选三|任选四|任选五|"
                             "任选二|任选六|任选七|任选八|前二组选|定位胆";
    QTest::newRow("pk10") << 2 << "前二直选|前三直选|前四直选|前五直选|前六直选|冠军|定位胆|冠亚和";
}

void TestDrawCheck::checkListOrder()
{
    // The toolbox offers the readings in this order and selects them by
    // place; each reads the bets of its own lottery's play type.
    QFETCH(int, lottery);
    QFETCH(QString, titles);
    QStringList shown;
    // Beyond the order of titles, each play must point to a play type of the same lottery with the
    // same shape kind and k.
    for (const CheckPlay *p : check_plays(Lottery(lottery))) {
        shown << p->title.toString();
        QVERIFY(p->play);
        QCOMPARE(int(p->play->lottery()), lottery);
        QCOMPARE(p->shape.kind, p->play->shape.kind);
        QCOMPARE(p->shape.k, p->play->shape.k);
    }
    QCOMPARE(shown.join(QLatin1Char('|')), titles);
}

void TestDrawCheck::parsesDrawLines_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("issue");
    // SSC draws are shown as digits run together, the other lotteries as two-digit numbers
    // separated by spaces.
    QTest::addColumn<QString>("draw");   // empty when refused
    QTest::addColumn<QString>("reason"); // start of the reason when refused
    QTest::newRow("ssc block") << 0 << "12345"
                               << ""
                               << "12345"
                               << "";
    QTest::newRow("ssc spaced") << 0 << "1 2 3 4 5"
                                << ""
                                << "12345"
                                << "";
    QTest::newRow("ssc two-digit commas") << 0 << "01,02,03,04,05"
                                          << ""
                                          << "12345"
                                          << "";
    QTest::newRow("ssc issue first") << 0 << "20240101-023 0 9 0 9 0"
                                     << "20240101-023"
                                     << "09090"
                                     << "";
    // Text between the 第…期 issue and the numbers makes the line unreadable, while a bare 第…期 issue
    // is accepted.
    QTest::newRow("ssc issue with 第期") << 0 << "第20240101023期 开奖 12345"
                                         << ""
                                         << ""
                                         << "无法识别";
    QTest::newRow("ssc 第期 only") << 0 << "第20240101023期 12345"
                                   << "20240101023"
                                   << "12345"
                                   << "";
    QTest::newRow("ssc four") << 0 << "1 2 3 4"
                              << ""
                              << ""
                              << "号码个数不对：应为5个，这里是4个";
    QTest::newRow("ssc six-digit block") << 0 << "123456"
                                         << ""
                                         << ""
                                         << "号码个数不对：应为5个，这里是6个";
    QTest::newRow("ssc ten") << 0 << "1 2 3 4 10"
                             << ""
                             << ""
                             << "号码10超出范围";
    QTest::newRow("ssc repeats allowed") << 0 << "11111"
                                         << ""
                                         << "11111"
                                         << "";
    QTest::newRow("letters") << 0 << "abc"
                             << ""
                             << ""
                             << "无法识别";
    QTest::newRow("11x5 commas") << 1 << "01,02,03,04,05"
                                 << ""
                                 << "01 02 03 04 05"
                                 << "";
    QTest::newRow("11x5 block with issue") << 1 << "2024010101 0311070105"
                                           << "2024010101"
                                           << "03 11 07 01 05"
                                           << "";
    // Eleven-by-five and PK10 refuse a repeated number, while SSC allows repeats (11111 is read).
    QTest::newRow("11x5 repeat") << 1 << "01 02 03 04 01"
                                 << ""
                                 << ""
                                 << "号码01重复";
    QTest::newRow("11x5 twelve") << 1 << "01 02 03 04 12"
                                 << ""
                                 << ""
                                 << "号码12超出范围";
    QTest::newRow("11x5 zero") << 1 << "00 02 03 04 05"
                               << ""
                               << ""
                               << "号码0超出范围";
    QTest::newRow("pk10 ten numbers") << 2 << "123 10 9 8 7 6 5 4 3 2 1"
                                      << "123"
                                      << "10 09 08 07 06 05 04 03 02 01"
                                      << "";
    QTest::newRow("pk10 nine") << 2 << "10 9 8 7 6 5 4 3 2"
                               << ""
                               << ""
                               << "号码个数不对：应为10个，这里是9个";
    // The issue forms draw lists print, with every separator before the
    // numbers or none; a dashed issue suffix is never read as a number.
    const struct {
        int lottery;
        const char *line;
        const char *issue;
        const char *draw;
        const char *reason;
    } forms[] = {
        {1, "20240101-01 01 02 03 04 05", "20240101-01", "01 02 03 04 05", ""},
        {1, "20240101-01\t01,02,03,04,05", "20240101-01", "01 02 03 04 05", ""},
        {1, "20240101-01:01 02 03 04 05", "20240101-01", "01 02 03 04 05", ""},
        {1, "20240101-01,01,02,03,04,05", "20240101-01", "01 02 03 04 05", ""},
        {1, "20240101-01-01-02-03-04-05", "20240101-01", "01 02 03 04 05", ""},
        {1, "20240101-01 0102030405", "20240101-01", "01 02 03 04 05", ""},
        {1, "20240101-010102030405", "20240101-01", "01 02 03 04 05", ""},
        {1, "第2024010101期01 02 03 04 05", "2024010101", "01 02 03 04 05", ""},
        {1, "第20240101-01期 01 02 03 04 05", "20240101-01", "01 02 03 04 05", ""},
        {1, "2024010101 : 01 02 03 04 05", "2024010101", "01 02 03 04 05", ""},
        {1, "20240101-01-02-03-04-05", "20240101", "01 02 03 04 05", ""},
        {1, "20240101-05 01 02 03 04", "", "", "号码个数不对：应为5个，这里是4个"},
        {0, "20240101-023 12345", "20240101-023", "12345", ""},
        {0, "20240101-023,1,2,3,4,5", "20240101-023", "12345", ""},
        {0, "20240101-023:12345", "20240101-023", "12345", ""},
        {0, "20240101-023\t1 2 3 4 5", "20240101-023", "12345", ""},
        {0, "20240101-02312345", "20240101-023", "12345", ""},
        {0, "第20240101023期12345", "20240101023", "12345", ""},
        {0, "20240101023-12345", "20240101023", "12345", ""},
        {0, "2024010102312345", "20240101023", "12345", ""},
        {0, "20240101-01 1 2 3 4 5", "20240101-01", "12345", ""},
        {0, "20240101-01 1 2 3 4", "", "", "号码个数不对：应为5个，这里是4个"},
        {0, "1234567", "", "", "号码个数不对：应为5个，这里是7个"},
        {2, "20240101-01 01 02 03 04 05 06 07 08 09 10", "20240101-01", "01 02 03 04 05 06 07 08 09 10", ""},
        {2, "第1234567期 10,9,8,7,6,5,4,3,2,1", "1234567", "10 09 08 07 06 05 04 03 02 01", ""},
        {2, "1234567-01020304050607080910", "1234567", "01 02 03 04 05 06 07 08 09 10", ""},
        {2, "20240101-01 02 03 04 05 06 07 08 09 10", "", "", "号码个数不对：应为10个，这里是9个"},
        // The day's draw number alone, one or two digits: a PK10 draw holds
        // all ten numbers, so an eleventh in front is the issue.
        {2, "5 01 02 03 04 05 06 07 08 09 10", "5", "01 02 03 04 05 06 07 08 09 10", ""},
        {2, "12,3,1,2,4,5,6,7,8,9,10", "12", "03 01 02 04 05 06 07 08 09 10", ""},
        {2, "07期 10 09 08 07 06 05 04 03 02 01", "07", "10 09 08 07 06 05 04 03 02 01", ""},
        {2, "5 01 02 03 04 05 06 07 08 09 09", "", "", "号码09重复"},
        {2, "1 2 3 4 5 6 7 8 9 10 11", "", "", "号码11超出范围"},
        {2, "5 6 01 02 03 04 05 06 07 08 09 10", "", "", "号码个数不对：应为10个，这里是12个"},
        {2, "2024010101 5 01 02 03 04 05 06 07 08 09 10", "", "", "号码个数不对：应为10个，这里是11个"},
        // Five of eleven numbers leave room for a mistyped sixth: no guess.
        {1, "5 01 02 03 04 05", "", "", "号码个数不对：应为5个，这里是6个"},
    };
    for (const auto &f : forms) {
        QTest::addRow("form %d %s", f.lottery, f.line)
            << f.lottery << QString::fromUtf8(f.line) << QString::fromUtf8(f.issue) << QString::fromUtf8(f.draw)
            << QString::fromUtf8(f.reason);
    }
    // Ten numbers with 11 first are a full PK10 draw with an out-of-range number, not an issue
    // followed by nine numbers.
    QTest::newRow("pk10 eleven") << 2 << "11 9 8 7 6 5 4 3 2 1"
                                 << ""
                                 << ""
                                 << "号码11超出范围";
}

void TestDrawCheck::parsesDrawLines()
{
    QFETCH(int, lottery);
    QFETCH(QString, line);
    QFETCH(QString, issue);
    QFETCH(QString, draw);
    QFETCH(QString, reason);
    const DrawHistory h = parse_draw_history(Lottery(lottery), line);
    // A one-line history gives exactly one draw or exactly one problem, and the problem keeps the
    // line's full text.
    if (draw.isEmpty()) {
        QCOMPARE(h.draws.size(), std::size_t(0));
        QCOMPARE(h.problems.size(), std::size_t(1));
        QVERIFY2(h.problems[0].reason.startsWith(reason), qPrintable(h.problems[0].reason));
        QCOMPARE(h.problems[0].text, line);
    } else {
        QCOMPARE(h.problems.size(), std::size_t(0));
        QCOMPARE(h.draws.size(), std::size_t(1));
        QCOMPARE(h.draws[0].text, draw);
        QCOMPARE(h.draws[0].issue, issue);
    }
}

void TestDrawCheck::problemsKeepTheirLineNumbers()
{
    // Empty lines count for the numbering but are no problem; any line end works.
    const DrawHistory h = parse_draw_history(Lottery::Ssc, QStringLiteral("12345\r\n\r\n开奖号码\n1 2 3\r67890\r\n"));
    QCOMPARE(h.draws.size(), std::size_t(2));
    QCOMPARE(h.draws[0].line, 1);
    QCOMPARE(h.draws[1].line, 5);
    QCOMPARE(h.problems.size(), std::size_t(2));
    QCOMPARE(h.problems[0].line, 3);
    QCOMPARE(h.problems[1].line, 4);
}

void TestDrawCheck::hitRules_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("play");
    QTest::addColumn<QString>("draw");
    QTest::addColumn<QString>("winners");
    QTest::newRow("ssc 前二") << 0 << "前二直选"
                              << "12345"
                              << "12";
    QTest::newRow("ssc 后二") << 0 << "后二直选"
                              << "12345"
                              << "45";
    QTest::newRow("ssc 中三") << 0 << "中三直选"
                              << "12345"
                              << "234";
    QTest::newRow("ssc 后三") << 0 << "后三直选"
                              << "12345"
                              << "345";
    // 四星 reads the last four digits of the draw, so 12345 wins with 2345.
    QTest::newRow("ssc 四星 is the last four") << 0 << "四星直选"
                                               << "12345"
                                               << "2345";
    QTest::newRow("ssc 五星") << 0 << "五星直选"
                              << "12345"
                              << "12345";
    QTest::newRow("11x5 前二 keeps order") << 1 << "前二直选"
                                           << "03 01 02 04 05"
                                           << "03 01";
    QTest::newRow("11x5 前三组选 any order") << 1 << "前三组选"
                                             << "03 01 02 04 05"
                                             << "01 02 03";
    // 任选二 wins with every pair of the five drawn numbers, C(5, 2) = 10 bets; 任选四 wins with C(5, 4)
    // = 5.
    QTest::newRow("11x5 任选二") << 1 << "任选二"
                                 << "03 01 11 04 05"
                                 << "01 03|01 04|01 05|01 11|03 04|03 05|03 11|04 05|04 11|05 11";
    QTest::newRow("11x5 任选四") << 1 << "任选四"
                                 << "03 01 11 04 05"
                                 << "01 03 04 05|01 03 04 11|01 03 05 11|01 04 05 11|03 04 05 11";
    QTest::newRow("11x5 任选五 is the five") << 1 << "任选五"
                                             << "03 01 11 04 05"
                                             << "01 03 04 05 11";
    QTest::newRow("pk10 前六") << 2 << "前六直选"
                               << "10 9 8 7 6 5 4 3 2 1"
                               << "10 09 08 07 06 05";
}

void TestDrawCheck::hitRules()
{
    QFETCH(int, lottery);
    QFETCH(QString, play);
    QFETCH(QString, draw);
    QFETCH(QString, winners);
    const CheckPlay *p = checkPlay(Lottery(lottery), play);
    QVERIFY(p);
    const DrawHistory h = parse_draw_history(Lottery(lottery), draw);
    QCOMPARE(h.draws.size(), std::size_t(1));
    QStringList shown;
    for (std::uint32_t o : winning_bets(*p, h.draws[0]))
        shown << bet_text(p->shape, bet_numbers(p->shape, int(o)));
    // winning_bets' order is not part of the rule, so both sides are sorted before joining.
    shown.sort();
    QCOMPARE(shown.join(QLatin1Char('|')), winners);
}

void TestDrawCheck::batchCheckMatchesNaiveRules_data()
{
    QTest::addColumn<int>("lottery");
    for (int l = 0; l < 3; ++l)
        QTest::addRow("%d", l) << l;
}

void TestDrawCheck::batchCheckMatchesNaiveRules()
{
    // Random draws against a random list, for every play type: hits, hit
    // count and the longest run of misses agree with the rule applied to
    // every bet of the list by its text.
    QFETCH(int, lottery);
    const Lottery l = Lottery(lottery);
    // Each lottery seeds its own Rng, so its random lists and histories repeat on every run.
    Rng rng(23 + std::uint64_t(lottery));
    for (const CheckPlay *play : check_plays(l)) {
        const int total = play->shape.total();
        // A list dense enough for runs of hits and of misses.
        std::vector<std::uint8_t> inList(std::size_t(total), 0);
        QStringList listTexts;
        // About as many draws hit as miss where the list can be that dense.
        const int k = play->shape.k;
        // The chance of putting each bet in the list is set per play so that some draws hit and
        // some miss. 任选 plays with fewer numbers win on more draws and get sparser lists, and
        // lists of 1000 bets or more get 2 %.
        int percent = play->rule == HitRule::AnyOf ? (k == 5 ? 40 : k == 4 ? 12 : 7) : (total < 1000 ? 40 : 2);
        // 定位胆 pays a bet at every place of a draw (PK10 ten of them): a list
        // of 40 % of its bets would be hit by every draw, and a run of
        // misses never tried.
        if (play->rule == HitRule::Position)
            percent = draw_size(l) == 10 ? 7 : 13;
        for (int o = 0; o < total; ++o) {
            if (int(rng.below(100)) < percent) {
                inList[std::size_t(o)] = 1;
                listTexts << bet_text(play->shape, bet_numbers(play->shape, o));
            }
        }
        QString history;
        // Each draw line starts with an issue from 1000 upward, then the numbers joined by commas.
        // SSC digits may repeat, while the other lotteries draw distinct numbers, from 1-10 for
        // PK10 and 1-11 otherwise.
        for (int d = 0; d < 300; ++d) {
            QList<int> numbers;
            const int size = draw_size(l);
            while (numbers.size() < size) {
                const int v = l == Lottery::Ssc ? int(rng.below(10)) : 1 + int(rng.below(l == Lottery::Pk10 ? 10 : 11));
                if (l == Lottery::Ssc || !numbers.contains(v))
                    numbers << v;
            }
            QStringList parts;
            for (int v : numbers)
                parts << QString::number(v);
            history += QStringLiteral("%1 ").arg(d + 1000) + parts.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
        const DrawHistory h = parse_draw_history(l, history);
        QCOMPARE(h.draws.size(), std::size_t(300));
        const CheckSummary summary = batch_check(*play, h.draws, inList);
        int hitDraws = 0, run = 0, longest = 0;
        for (std::size_t d = 0; d < h.draws.size(); ++d) {
            // Only the first draw_size numbers of a parsed draw are used to judge hits.
            const QList<int> draw(h.draws[d].numbers.begin(), h.draws[d].numbers.begin() + draw_size(l));
            QStringList expected;
            for (const QString &bet : listTexts) {
                if (naiveHit(*play, draw, bet))
                    expected << bet;
            }
            QStringList got;
            // Hits are ordinals, turned back to text so they can be compared with the texts the
            // naive rule accepted.
            for (std::uint32_t o : summary.rows[d].hits)
                got << bet_text(play->shape, bet_numbers(play->shape, int(o)));
            expected.sort();
            got.sort();
            QCOMPARE(got, expected);
            // A draw without hits extends the current run of misses and a hit resets it, so
            // longest ends as the longest streak of consecutive missing draws.
            if (expected.isEmpty()) {
                longest = std::max(longest, ++run);
            } else {
                run = 0;
                ++hitDraws;
            }
        }
        QCOMPARE(summary.hitDraws, hitDraws);
        QCOMPARE(summary.longestMissRun, longest);
        // Every play must see both hits and misses in its 300 draws, or the run and count checks
        // would prove little.
        QVERIFY2(hitDraws > 0 && hitDraws < 300, qPrintable(play->title.toString()));
    }
}

void TestDrawCheck::tableText()
{
    const CheckPlay *play = checkPlay(Lottery::Ssc, QStringLiteral("后二直选"));
    const DrawHistory h =
        parse_draw_history(Lottery::Ssc, QStringLiteral("001 12345\r\n002 12378\r\n003 00000\r\n004 11145"));
    // 后二直选 judges the last two digits. 45 hits draws 001 and 004 and 00 hits draw 003; draw 002
    // ends in 78 and hits nothing, and 99 never hits. That gives 3 of 4 draws, 75.00 %, and a
    // longest miss run of 1.
    const CleanedList list = clean_list(play->shape, QStringLiteral("45 00 99"));
    std::vector<std::uint8_t> inList(100, 0);
    // clean_list's ordinals index the 100 two-digit bets, which is why inList has 100 entries.
    for (std::uint32_t o : list.ordinals)
        inList[o] = 1;
    const CheckSummary s = batch_check(*play, h.draws, inList);
    QCOMPARE(s.hitDraws, 3);
    QCOMPARE(s.longestMissRun, 1);
    QCOMPARE(check_table_text(*play, h.draws, s), QStringLiteral("期号\t开奖号码\t是否中奖\t中奖号码\r\n"
                                                                 "001\t12345\t中\t45\r\n"
                                                                 "002\t12378\t不中\t\r\n"
                                                                 "003\t00000\t中\t00\r\n"
                                                                 "004\t11145\t中\t45\r\n"
                                                                 "共4期，中3期，中奖率75.00%，最长连续不中1期\r\n"));
}

QTEST_GUILESS_MAIN(TestDrawCheck)
#include "test_draw_check.moc"
