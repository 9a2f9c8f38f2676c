/*
 * Tests line_big_base_split, which turns a pasted big base into its list of lines and two halves
 * dealt alternately, with counts for each. The results are checked against hand-written tables and
 * against a literal reference split run on seeded random pastes. Other tests cover the line and
 * character capacities, and big_base_fits, the shared limit check. The cleaning mode is also
 * covered: given a page's bet shapes, it drops malformed lines and repeats before dealing. Results
 * come back as Result<LineBigBase>, and refusals carry the TooLarge kind with the reason shown to
 * the user.
 */
#include "common/rng.h"
#include "lottery/line_big_base.h"
#include "plays/play_type.h"

#include <QSet>

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// CR LF separates the lines of a paste and also joins the lines in every output string.
const QString crlf = QStringLiteral("\r\n");

QString joined(const QStringList &lines)
{
    return lines.join(crlf);
}

// The split written the slow, literal way: replace every other character by
// a space, trim, collapse double spaces until none is left, cut at CR LF,
// trim each line and keep those of five characters or more.
LineBigBase literalSplit(const QString &text, bool comma)
{
    // The reference works on a copy so the pasted text is left unchanged.
    QString t = text;
    for (QChar &c : t) {
        // Every UTF-16 unit other than a digit, comma, CR or LF becomes a space. This includes
        // tabs, dots, letters, Chinese separators and each half of a surrogate pair, so an emoji
        // becomes two spaces.
        if (!QStringLiteral("0123456789,\r\n").contains(c))
            c = QLatin1Char(' ');
    }
    // Only U+0020 is trimmed here, unlike QString::trimmed, so a lone CR or LF at the edge of a
    // line stays in it.
    auto trimSpaces = [](QString s) {
        qsizetype a = 0, b = s.size();
        while (a < b && s[a] == QLatin1Char(' '))
            ++a;
        while (b > a && s[b - 1] == QLatin1Char(' '))
            --b;
        return s.mid(a, b - a);
    };
    t = trimSpaces(t);
    // One replace pass does not collapse every run: three spaces become two after the first pass
    // and one after the second, hence the loop.
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    QStringList all, first, second;
    // Only CR LF ends a line; a lone CR or LF stays inside the line it is in.
    for (const QString &raw : t.split(crlf)) {
        const QString line = trimSpaces(raw);
        // Lines of four characters or fewer are skipped before dealing, so they neither show nor
        // take a turn.
        if (line.size() <= 4)
            continue;
        // In comma mode a comma is added even when the line already ends in one, which gives ",,".
        const QString item = comma ? line + QLatin1Char(',') : line;
        // After the append, an odd size means the 1st, 3rd, 5th line and so on, and those go to
        // the first half.
        all << item;
        (all.size() % 2 ? first : second) << item;
    }
    LineBigBase r;
    // accepted counts the usable lines even when there are fewer than two, the case where the
    // strings and other counts stay empty and zero.
    r.accepted = int(all.size());
    if (all.size() < 2)
        return r;
    r.all = trimSpaces(joined(all));
    r.firstHalf = trimSpaces(joined(first));
    r.secondHalf = trimSpaces(joined(second));
    r.allCount = int(all.size());
    r.firstCount = int(first.size());
    r.secondCount = int(second.size());
    return r;
}

} // namespace

// The slots are only declared here; their definitions follow, some of them after the main macro.
class TestLineBigBase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void matchesLiteralRules();
    void capacity_data();
    void capacity();
    void characterCapacity_data();
    void characterCapacity();
    void limits_data();
    void limits();
    void cleaning_data();
    void cleaning();
    void cleaningLargeListKeepsFirstOccurrences();
};

namespace {

// The play types of a page (1 11x5, 2 PK10), as the page hands them over.
std::vector<BetShape> pageBets(int lottery)
{
    // Only the play types that say onPage() are handed over, in the order play_types returns them.
    std::vector<BetShape> bets;
    for (const PlayType *play : play_types(Lottery(lottery))) {
        if (play->onPage())
            bets.push_back(play->shape);
    }
    return bets;
}

} // namespace

void TestLineBigBase::split_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("first"); // the halves; the whole list interleaves them
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("accepted");

    const QString three = QStringLiteral("01 02 03\r\n04 05 06\r\n07 08 09");
    // The 1st and 3rd lines go to the first half and the 2nd to the second half.
    QTest::addRow("three lines") << three << false << QStringList{u"01 02 03"_s, u"07 08 09"_s}
                                 << QStringList{u"04 05 06"_s} << 3;
    QTest::addRow("three lines, comma") << three << true << QStringList{u"01 02 03,"_s, u"07 08 09,"_s}
                                        << QStringList{u"04 05 06,"_s} << 3;
    // Lines that already end in a comma get a second one in comma mode.
    QTest::addRow("comma doubles") << QStringLiteral("01 02,\r\n03 04,") << true << QStringList{u"01 02,,"_s}
                                   << QStringList{u"03 04,,"_s} << 2;
    QTest::addRow("four pairs") << QStringLiteral("01 02\r\n03 04\r\n05 06\r\n07 08") << false
                                << QStringList{u"01 02"_s, u"05 06"_s} << QStringList{u"03 04"_s, u"07 08"_s} << 4;
    // The Chinese separators become single spaces.
    QTest::addRow("chinese separators") << QStringLiteral("01、02、03\r\n04，05，06") << false
                                        << QStringList{u"01 02 03"_s} << QStringList{u"04 05 06"_s} << 2;
    QTest::addRow("dots letters tabs") << QStringLiteral("01.02.03\r\n\tab04  x 05\t06 ") << false
                                       << QStringList{u"01 02 03"_s} << QStringList{u"04 05 06"_s} << 2;
    // Without comma mode, commas inside a line are kept as they are. "1,2,3" is five characters
    // long, so it counts as a line.
    QTest::addRow("commas inside a line") << QStringLiteral("01 02,03 04,05 06\r\n1,2,3") << false
                                          << QStringList{u"01 02,03 04,05 06"_s} << QStringList{u"1,2,3"_s} << 2;
    // Short and empty lines neither show nor count towards the dealing.
    QTest::addRow("short lines dropped") << QStringLiteral("01 02 03\r\n01 2\r\n\r\n1234\r\n  \r\n04 05 06\r\n1,2,3")
                                         << false << QStringList{u"01 02 03"_s, u"1,2,3"_s}
                                         << QStringList{u"04 05 06"_s} << 3;
    // The lone LF is kept inside the first line, which therefore holds "01 02\n03 04".
    QTest::addRow("lone LF stays inside its line") << QStringLiteral("01 02\n03 04\r\n05 06 07") << false
                                                   << QStringList{u"01 02\n03 04"_s} << QStringList{u"05 06 07"_s} << 2;
    // Spaces are trimmed only at the very ends of a line, so those next to the lone LF and CR
    // stay.
    QTest::addRow("spaces beside lone breaks") << QStringLiteral("\n 01 02 \r\r\n 05 06 07") << false
                                               << QStringList{u"\n 01 02 \r"_s} << QStringList{u"05 06 07"_s} << 2;
    // With no CR LF the paste is one line: accepted is 1, but nothing is dealt.
    QTest::addRow("LF only is one line") << QStringLiteral("01 02\n03 04\n05 06") << false << QStringList{}
                                         << QStringList{} << 1;
    // "04" is too short, which leaves one line, and comma mode adds nothing when nothing is dealt.
    QTest::addRow("single entry") << QStringLiteral("01 02 03\r\n04") << true << QStringList{} << QStringList{} << 1;
    QTest::addRow("empty") << QString() << false << QStringList{} << QStringList{} << 0;
    // Without digits every character becomes a space, so there are no lines and accepted is 0.
    QTest::addRow("no digits") << QStringLiteral("大底\r\nabcdef") << false << QStringList{} << QStringList{} << 0;
}

void TestLineBigBase::split()
{
    QFETCH(QString, pasted);
    QFETCH(bool, comma);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, accepted);

    // Rebuilds the whole list in dealing order: first[0], second[0], first[1], and so on.
    QStringList all;
    for (qsizetype i = 0; i < first.size(); ++i) {
        all << first[i];
        if (i < second.size())
            all << second[i];
    }
    const Result<LineBigBase> split = line_big_base_split(pasted, comma);
    QVERIFY(split.ok());
    const LineBigBase &r = *split;
    QCOMPARE(r.all, joined(all));
    QCOMPARE(r.firstHalf, joined(first));
    QCOMPARE(r.secondHalf, joined(second));
    QCOMPARE(r.allCount, int(all.size()));
    QCOMPARE(r.firstCount, int(first.size()));
    QCOMPARE(r.secondCount, int(second.size()));
    QCOMPARE(r.accepted, accepted);
}

// Seeded random pastes over an alphabet rich in the characters that matter
// (CR, LF, spaces, commas, Chinese separators, a surrogate pair) give what
// the literal rules give.
void TestLineBigBase::matchesLiteralRules()
{
    // "\r\n" is listed twice so that line breaks come up often, and the emoji checks a character
    // stored as two UTF-16 units.
    const QStringList alphabet{u"0"_s,    u"1"_s, u"2"_s,  u"9"_s,  u","_s,  u"\r"_s, u"\n"_s, u"\r\n"_s,
                               u"\r\n"_s, u" "_s, u"  "_s, u"\t"_s, u"、"_s, u"a"_s,  u"."_s,  u"😀"_s};
    Rng rng(77);
    // 3000 pastes of 0 to 59 pieces each, every one checked with and without comma mode.
    for (int round = 0; round < 3000; ++round) {
        QString pasted;
        const int length = int(rng.below(60));
        for (int i = 0; i < length; ++i)
            pasted += alphabet[rng.below(std::uint32_t(alphabet.size()))];
        for (bool comma : {false, true}) {
            const LineBigBase want = literalSplit(pasted, comma);
            const Result<LineBigBase> split = line_big_base_split(pasted, comma);
            // The paste is percent-encoded so that a failure message shows CR, LF and tabs
            // readably.
            const QByteArray where = pasted.toUtf8().toPercentEncoding();
            QVERIFY2(split.ok(), where.constData());
            const LineBigBase &got = *split;
            QVERIFY2(got.all == want.all, where.constData());
            QVERIFY2(got.firstHalf == want.firstHalf, where.constData());
            QVERIFY2(got.secondHalf == want.secondHalf, where.constData());
            QVERIFY2(got.accepted == want.accepted, where.constData());
            QVERIFY2(got.firstCount == want.firstCount && got.secondCount == want.secondCount &&
                         got.allCount == want.allCount,
                     where.constData());
        }
    }
}

void TestLineBigBase::capacity_data()
{
    QTest::addColumn<int>("lines");
    QTest::addRow("exactly the capacity") << kLineBigBaseCapacity;
    QTest::addRow("one more") << kLineBigBaseCapacity + 1;
    QTest::addRow("a million") << 1000000;
}

// Up to the capacity everything shows; above it nothing does, and the
// notice gives the number found.
void TestLineBigBase::capacity()
{
    QFETCH(int, lines);
    const QString line = QStringLiteral("01 02 03 04 05");
    QString pasted;
    // Reserving the full length up front avoids growing the string a million times in the largest
    // row.
    pasted.reserve(qsizetype(lines) * (line.size() + 2));
    for (int i = 0; i < lines; ++i) {
        if (i)
            pasted += crlf;
        pasted += line;
    }
    const Result<LineBigBase> split = line_big_base_split(pasted, true);
    // A paste fits exactly when its line count is at most kLineBigBaseCapacity.
    QCOMPARE(split.ok(), lines <= kLineBigBaseCapacity);
    if (split) {
        const LineBigBase &r = *split;
        QCOMPARE(r.accepted, lines);
        QCOMPARE(r.allCount, lines);
        // Only the capacity row gets here. Its count is even, per the 100000 in the refusal text,
        // so the halves are equal.
        QCOMPARE(r.firstCount, lines / 2);
        QCOMPARE(r.secondCount, lines / 2);
        // Each line is 14 characters, plus its comma, plus CR LF, which is 17 = size + 3, less the
        // 2 of the final CR LF: 100000 · 17 − 2.
        QCOMPARE(r.all.size(), qsizetype(lines) * (line.size() + 3) - 2);
        QCOMPARE(r.firstHalf.size(), qsizetype(lines / 2) * (line.size() + 3) - 2);
        // In comma mode even the last line ends in a comma, with no CR LF after it.
        QVERIFY(r.all.endsWith(QLatin1String("05,")));
    } else {
        QCOMPARE(split.failure().kind, Failure::Kind::TooLarge);
        // The reason gives the number of lines found, not the capacity.
        QCOMPARE(split.failure().reason, QStringLiteral("大底共有%1注，超过了100000注的上限，请分批粘贴").arg(lines));
    }
}

void TestLineBigBase::characterCapacity_data()
{
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<bool>("refused");
    // Two lines and the CR LF between them.
    const int half = (kLineBigBaseCharCapacity - 2) / 2;
    QTest::addRow("exactly the capacity") << half << false;
    QTest::addRow("one character more") << half + 1 << true;
    QTest::addRow("two lines of 10 MB") << 10000000 << true;
}

// A few very long lines are refused like too many entries, whatever their
// count, and the notice gives the length found.
void TestLineBigBase::characterCapacity()
{
    QFETCH(int, lineLength);
    QFETCH(bool, refused);
    const QString line(lineLength, QLatin1Char('5'));
    // The "x" becomes a space and is trimmed, so it is not counted: chars is 2 · lineLength + 2,
    // one less than the pasted length, which makes 2 · 1199999 + 2 exactly 2400000.
    const Result<LineBigBase> split = line_big_base_split(QString(line + crlf + QStringLiteral("x") + line), false);
    const qsizetype chars = 2 * qsizetype(lineLength) + 2;
    QCOMPARE(split.ok(), !refused);
    if (refused) {
        QCOMPARE(split.failure().kind, Failure::Kind::TooLarge);
        QCOMPARE(split.failure().reason,
                 QStringLiteral("大底共有%1个字符，超过了2400000个字符的上限，请分批粘贴").arg(chars));
        return;
    }
    const LineBigBase &r = *split;
    QCOMPARE(r.accepted, 2);
    QCOMPARE(r.chars, chars);
    QCOMPARE(r.allCount, 2);
    QVERIFY(!r.firstHalf.isEmpty() && !r.secondHalf.isEmpty());
    // With the "x" trimmed away, the second entry equals the first.
    QCOMPARE(r.all, line + crlf + line);
}

void TestLineBigBase::limits_data()
{
    QTest::addColumn<qint64>("entries");
    QTest::addColumn<qint64>("chars");
    QTest::addColumn<QString>("notice"); // empty: taken
    // Both limits are inclusive: 10 entries and 50 characters still fit.
    QTest::addRow("at both limits") << qint64(10) << qint64(50) << QString();
    QTest::addRow("one entry more") << qint64(11) << qint64(50)
                                    << QStringLiteral("大底共有11注，超过了10注的上限，请分批粘贴");
    QTest::addRow("one character more") << qint64(10) << qint64(51)
                                        << QStringLiteral("大底共有51个字符，超过了50个字符的上限，请分批粘贴");
    // Past both: the entries are named.
    QTest::addRow("past both") << qint64(12) << qint64(60)
                               << QStringLiteral("大底共有12注，超过了10注的上限，请分批粘贴");
}

// The one check behind every big-base refusal of the pages and the tools:
// a TooLarge failure in the words the user is shown.
void TestLineBigBase::limits()
{
    QFETCH(qint64, entries);
    QFETCH(qint64, chars);
    QFETCH(QString, notice);
    // The arguments are the entries found, the characters found, the entry limit and the character
    // limit.
    const Outcome fits = big_base_fits(entries, chars, 10, 50);
    QCOMPARE(fits.ok(), notice.isEmpty());
    if (!fits) {
        QCOMPARE(fits.failure().kind, Failure::Kind::TooLarge);
        QCOMPARE(fits.failure().reason, notice);
    }
}

// The cleaning slots are defined after the main macro and the moc include; the declarations in the
// class are all those need.
QTEST_GUILESS_MAIN(TestLineBigBase)
#include "test_line_big_base.moc"

void TestLineBigBase::cleaning_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("kept"); // in order; dealt alternately
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<int>("malformed");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<bool>("more");

    // The repeats are counted as duplicates, and each first occurrence keeps its position in the
    // list.
    QTest::addRow("PK10 repeat dropped, first occurrence kept in place")
        << 2 << "05 06\r\n01 02\r\n05 06\r\n03 04\r\n01 02" << false << QStringList{u"05 06"_s, u"01 02"_s, u"03 04"_s}
        << 2 << 0 << QStringList{} << false;
    // The same numbers written with commas, or without a space between them, count as the same
    // PK10 bet.
    QTest::addRow("PK10 the same bet written with commas is a repeat")
        << 2 << "01 02 03\r\n01,02,03\r\n0102 03\r\n04 05 06" << false << QStringList{u"01 02 03"_s, u"04 05 06"_s} << 2
        << 0 << QStringList{} << false;
    // The repeat is found even though the kept lines gain a comma; "03 04," becomes "03 04,,".
    QTest::addRow("PK10 comma mode: kept lines get their comma")
        << 2 << "01 02\r\n03 04,\r\n01 02" << true << QStringList{u"01 02,"_s, u"03 04,,"_s} << 1 << 0 << QStringList{}
        << false;
    QTest::addRow("PK10 order matters: 02 01 is another bet")
        << 2 << "01 02\r\n02 01" << false << QStringList{u"01 02"_s, u"02 01"_s} << 0 << 0 << QStringList{} << false;
    // Three different faults, each named in paste order, while the valid lines keep their order.
    QTest::addRow("PK10 out of range, repeated number, too many numbers")
        << 2 << "01 02\r\n11 12\r\n03 04\r\n01 01 02\r\n01 02 03 04 05 06 07\r\n05 06" << false
        << QStringList{u"01 02"_s, u"03 04"_s, u"05 06"_s} << 0 << 3
        << QStringList{u"11 12"_s, u"01 01 02"_s, u"01 02 03 04 05 06 07"_s} << false;
    QTest::addRow("PK10 a malformed line counts each time, named once")
        << 2 << "11 12\r\n01 02\r\n11 12\r\n03 04" << false << QStringList{u"01 02"_s, u"03 04"_s} << 0 << 2
        << QStringList{u"11 12"_s} << false;
    // Six malformed lines: five are named and moreMalformed is set for the sixth.
    QTest::addRow("PK10 six malformed: five named")
        << 2 << "11 12\r\n13 14\r\n15 16\r\n17 18\r\n19 20\r\n21 22\r\n01 02\r\n03 04" << false
        << QStringList{u"01 02"_s, u"03 04"_s} << 0 << 6
        << QStringList{u"11 12"_s, u"13 14"_s, u"15 16"_s, u"17 18"_s, u"19 20"_s} << true;
    // "03 02 01" is kept as its own direct bet, "07 06 05 04" repeats "04 05 06 07" as an any-four
    // bet, "12 13 14" is malformed, and the final "01 02 03" is a repeat, which makes 2
    // duplicates.
    QTest::addRow("11x5 direct keeps order, any-four does not")
        << 1 << "01 02 03\r\n03 02 01\r\n04 05 06 07\r\n07 06 05 04\r\n12 13 14\r\n01 02 03" << false
        << QStringList{u"01 02 03"_s, u"03 02 01"_s, u"04 05 06 07"_s} << 2 << 1 << QStringList{u"12 13 14"_s} << false;
    // The six-number line is malformed.
    QTest::addRow("11x5 six numbers is no 11x5 bet") << 1 << "01 02 03 04 05 06\r\n01 02 03 04 05\r\n06 07 08 09 10"
                                                     << false << QStringList{u"01 02 03 04 05"_s, u"06 07 08 09 10"_s}
                                                     << 0 << 1 << QStringList{u"01 02 03 04 05 06"_s} << false;
    // "1234" is too short to be a line at all, so it is neither kept nor malformed: accepted is 1
    // + 1 + 0 = 2.
    QTest::addRow("one kept after the cleaning: nothing dealt")
        << 2 << "01 02\r\n01 02\r\n1234" << false << QStringList{u"01 02"_s} << 1 << 0 << QStringList{} << false;
    QTest::addRow("nothing dropped") << 1 << "01 02 03\r\n04 05 06\r\n07 08 09" << false
                                     << QStringList{u"01 02 03"_s, u"04 05 06"_s, u"07 08 09"_s} << 0 << 0
                                     << QStringList{} << false;
}

// The lines that are no bet of the page and the repeats of an earlier bet
// go before the split; the rest keep their order and are dealt, so no bet
// stands in both halves.
void TestLineBigBase::cleaning()
{
    QFETCH(int, lottery);
    QFETCH(QString, pasted);
    QFETCH(bool, comma);
    QFETCH(QStringList, kept);
    QFETCH(int, duplicates);
    QFETCH(int, malformed);
    QFETCH(QStringList, named);
    QFETCH(bool, more);

    const std::vector<BetShape> bets = pageBets(lottery);
    const Result<LineBigBase> split = line_big_base_split(pasted, comma, bets);
    QVERIFY(split.ok());
    const LineBigBase &r = *split;
    QCOMPARE(r.kept, int(kept.size()));
    // accepted counts every usable line before cleaning, so it is the kept, duplicate and
    // malformed counts added together.
    QCOMPARE(r.accepted, int(kept.size()) + duplicates + malformed);
    QCOMPARE(r.cleaning.duplicates, duplicates);
    QCOMPARE(r.cleaning.malformed, malformed);
    QCOMPARE(r.cleaning.named, named);
    QCOMPARE(r.cleaning.moreMalformed, more);
    // Line pages set no bet length, so their notice names none.
    QCOMPARE(r.cleaning.betLength, 0);
    // With fewer than two kept lines nothing is dealt: the strings are empty and the counts zero.
    if (kept.size() < 2) {
        QCOMPARE(r.all, QString());
        QCOMPARE(r.allCount, 0);
        QCOMPARE(r.firstCount + r.secondCount, 0);
        return;
    }
    QStringList first, second;
    for (qsizetype i = 0; i < kept.size(); ++i)
        (i % 2 == 0 ? first : second) << kept[i];
    QCOMPARE(r.all, joined(kept));
    QCOMPARE(r.firstHalf, joined(first));
    QCOMPARE(r.secondHalf, joined(second));
    QCOMPARE(r.allCount, int(kept.size()));
    QCOMPARE(r.firstCount, int(first.size()));
    QCOMPARE(r.secondCount, int(second.size()));
}

// A big base at the capacity, 50,000 PK10 front-six bets pasted twice over
// in a scrambled order: half of it goes, the first occurrences
// stay in pasted order, and no bet is in both halves.
void TestLineBigBase::cleaningLargeListKeepsFirstOccurrences()
{
    const BetShape six = pk10_shape(6);
    const int distinct = kLineBigBaseCapacity / 2;
    QStringList lines;
    lines.reserve(kLineBigBaseCapacity);
    // Since 7919 and 50000 share no factor, i · 7919 mod 50000 visits every index once for i below
    // 50000, and then the same sequence again for the second 50000 lines.
    for (int i = 0; i < kLineBigBaseCapacity; ++i)
        lines << bet_text(six, bet_numbers(six, int(qint64(i) * 7919 % distinct)));
    const Result<LineBigBase> split = line_big_base_split(joined(lines), false, pageBets(2));
    QVERIFY(split.ok());
    const LineBigBase &r = *split;
    QCOMPARE(r.accepted, kLineBigBaseCapacity);
    QCOMPARE(r.kept, distinct);
    QCOMPARE(r.cleaning.duplicates, kLineBigBaseCapacity - distinct);
    QCOMPARE(r.cleaning.malformed, 0);
    // 7919 is prime to 50000: the first 50000 lines are the distinct ones.
    QCOMPARE(r.all, joined(lines.mid(0, distinct)));
    const QStringList first = r.firstHalf.split(crlf);
    const QStringList second = r.secondHalf.split(crlf);
    // The two halves together hold every distinct bet once.
    QCOMPARE(first.size() + second.size(), qsizetype(distinct));
    const QSet<QString> inFirst(first.begin(), first.end());
    // No bet of the second half also appears in the first half.
    for (const QString &bet : second)
        QVERIFY2(!inFirst.contains(bet), qPrintable(bet));
}
