/*
 * Checks that clean_list splits pasted bet lists the same way the SSC and line big-base page
 * splitters do, that set_operation on ordinals agrees with a plain map-based reference, and that
 * decode_list_file reads ASCII, UTF-8 with or without a mark, and GBK, while refusing any other
 * bytes with one reason that names the file. Inputs come from seeded Rng runs through randomPaste,
 * so every run sees the same texts; naiveOperation is the reference each set operation is compared
 * with.
 */
#include "common/rng.h"
#include "lottery/line_big_base.h"
#include "platform/gbk.h"
#include "ssc/ssc_big_base.h"
#include "tools/list_file.h"
#include "tools/list_ops.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <map>

namespace {

// A pasted text the way lists come: bets, some broken, numbers of any
// width, junk between; separators the page's rule divides by.
QString randomPaste(Rng &rng, const BetShape &s, int entries)
{
    // The first three entries are the separators also used between the numbers of a line; indexes
    // up to 5 also bring a tab, a stray letter and a double space.
    static const QString junk[] = {QStringLiteral(" "),  QStringLiteral(","), QStringLiteral("、"),
                                   QStringLiteral("\t"), QStringLiteral("a"), QStringLiteral("  ")};
    QString text;
    for (int i = 0; i < entries; ++i) {
        // Digit shapes separate entries with any of the six junk strings, the letter included; the
        // other shapes put one entry to a CR LF line.
        if (i)
            text += s.kind == ShapeKind::Digits ? junk[rng.below(6)] : QStringLiteral("\r\n");
        // One entry in eight gets junk in front of it as well.
        if (rng.below(8) == 0)
            text += junk[rng.below(6)];
        // One entry in ten has k-1, k or k+1 numbers (below(3) - 1 is -1, 0 or 1), so some entries
        // are broken bets.
        const int k = s.k + (rng.below(10) == 0 ? int(rng.below(3)) - 1 : 0);
        for (int j = 0; j < k; ++j) {
            // One draw in twenty widens the range by one, so v can land one past the values the
            // other draws reach, giving numbers the shape cannot take.
            const int v = s.low + int(rng.below(std::uint32_t(s.range() + (rng.below(20) == 0 ? 1 : 0))));
            if (s.kind == ShapeKind::Digits) {
                // Only the last digit of v is written, so digit entries are always one character a
                // number.
                text += QChar(u'0' + v % 10);
            } else {
                // Numbers within a line are split by a space, a comma or 、, the first three junk
                // strings.
                if (j)
                    text += junk[rng.below(3)];
                // Zero-padded to two places, e.g. 3 is written "03".
                text += QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
            }
        }
    }
    return text;
}

// Reference for set_operation: each ordinal maps to a bit mask with bit i set when list i holds
// it, so repeats within a list collapse; std::map walks the ordinals in ascending order, so the
// result comes out sorted and with no duplicates.
std::vector<std::uint32_t> naiveOperation(const std::vector<std::vector<std::uint32_t>> &lists, SetOperation op,
                                          int atLeast)
{
    std::map<std::uint32_t, int> inLists; // ordinal -> bit mask of lists
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (std::uint32_t o : lists[i])
            inLists[o] |= 1 << i;
    }
    std::vector<std::uint32_t> out;
    for (const auto &[o, m] : inLists) {
        const int count = std::popcount(unsigned(m));
        bool keep = false;
        switch (op) {
        case SetOperation::Union: keep = true; break;
        case SetOperation::Intersection: keep = count == int(lists.size()); break;
        // Difference keeps ordinals found in the first list and no other; Dedupe keeps whatever
        // the first list holds, whatever else holds it too.
        case SetOperation::Difference: keep = m == 1; break;
        case SetOperation::SymmetricDifference: keep = count == 1; break;
        case SetOperation::Dedupe: keep = m & 1; break;
        case SetOperation::AtLeast: keep = count >= atLeast; break;
        }
        if (keep)
            out.push_back(o);
    }
    return out;
}

} // namespace

class TestListOps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sscCleaningFollowsThePage();
    void lineCleaningFollowsThePage_data();
    void lineCleaningFollowsThePage();
    void longLinesAreReadLikeThePage();
    void anyLineEndEndsALine();
    void operationsMatchNaiveSets();
    void operationsOnASmallCase_data();
    void operationsOnASmallCase();
    void listFiles_data();
    void listFiles();
};

void TestListOps::sscCleaningFollowsThePage()
{
    // Entries and the cleaned length are what the SSC page's split finds;
    // the bets are its entries of exactly k digits.
    const BetShape shape{Lottery::Ssc, ShapeKind::Digits, 4, 0, 9};
    Rng rng(3);
    for (int round = 0; round < 30; ++round) {
        const QString text = randomPaste(rng, shape, 1 + int(rng.below(60)));
        // The page text is entries separated by single spaces, which the loop below splits up
        // again.
        const SscBigBase page = ssc_big_base_split_text(text, false);
        const CleanedList list = clean_list(shape, text);
        QCOMPARE(list.entries, page.count);
        QCOMPARE(list.cleanedChars, qint64(page.text.size()));
        std::vector<std::uint32_t> expected;
        int invalid = 0;
        for (const QString &e : page.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Only entries of exactly four digits are bets, and their ordinal is the number they
            // spell, e.g. "0371" is 371; every other entry counts as invalid.
            if (e.size() == 4)
                expected.push_back(e.toUInt());
            else
                ++invalid;
        }
        QCOMPARE(list.ordinals, expected);
        QCOMPARE(list.invalid, invalid);
    }
}

void TestListOps::lineCleaningFollowsThePage_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("k");
    QTest::newRow("11x5 direct") << 1 << int(ShapeKind::Arrangement) << 3;
    QTest::newRow("11x5 set") << 1 << int(ShapeKind::Combination) << 4;
    QTest::newRow("pk10") << 2 << int(ShapeKind::Arrangement) << 5;
}

void TestListOps::lineCleaningFollowsThePage()
{
    // With CR LF line ends, the entries are the lines the page's split
    // keeps; each is a bet exactly when its numbers read as one.
    QFETCH(int, lottery);
    QFETCH(int, kind);
    QFETCH(int, k);
    // 11x5 numbers run from 1 to 11, the others from 1 to 10.
    const BetShape shape{Lottery(lottery), ShapeKind(kind), k, 1, lottery == 1 ? 11 : 10};
    Rng rng(9);
    int bets = 0;
    for (int round = 0; round < 30; ++round) {
        const QString text = randomPaste(rng, shape, 2 + int(rng.below(60)));
        const Result<LineBigBase> split = line_big_base_split(text, false);
        QVERIFY(split.ok());
        const LineBigBase &page = *split;
        const CleanedList list = clean_list(shape, text);
        QCOMPARE(list.entries, page.accepted);
        // The page shows nothing of a single entry.
        if (page.accepted < 2)
            continue;
        // The page joins its kept lines with CR LF, so the cleaned length is compared with that
        // joined text.
        QCOMPARE(list.cleanedChars, qint64(page.all.size()));
        std::vector<std::uint32_t> expected;
        for (const QString &line : page.all.split(QStringLiteral("\r\n"))) {
            if (const std::optional<BetNumbers> bet = parse_bet(shape, line))
                expected.push_back(std::uint32_t(bet_ordinal(shape, *bet)));
        }
        QCOMPARE(list.ordinals, expected);
        // Every entry that is not a bet counts as invalid, so the two add up to the entries.
        QCOMPARE(list.invalid, list.entries - int(expected.size()));
        bets += int(expected.size());
    }
    // Over the 30 rounds enough whole bets must turn up for the comparisons to mean something.
    QVERIFY(bets > 100);
}

void TestListOps::longLinesAreReadLikeThePage()
{
    // Commas stay in a cleaned line: a bet may be written with many of them,
    // past any short buffer, and the page reads it as a bet all the same.
    const BetShape shape{Lottery::C11x5, ShapeKind::Arrangement, 2, 1, 11};
    // Eighty commas between the two numbers, so the line is far longer than a two-number bet.
    const QString longBet = QStringLiteral("01") + QString(80, u',') + QStringLiteral("02");
    const QString text = longBet + u"\r\n03 04";
    const Result<LineBigBase> page = line_big_base_split(text, false, std::span(&shape, 1));
    QVERIFY(page.ok());
    QCOMPARE(page->kept, 2);
    const CleanedList list = clean_list(shape, text);
    QCOMPARE(list.entries, 2);
    QCOMPARE(list.invalid, 0);
    QCOMPARE(list.ordinals.size(), std::size_t(2));
    // Going from ordinal back to text normalises the commas to one space.
    QCOMPARE(bet_text(shape, bet_numbers(shape, int(list.ordinals[0]))), QStringLiteral("01 02"));
    // The cleaned length equals the whole input, so the commas were kept rather than squeezed.
    QCOMPARE(list.cleanedChars, qint64(text.size()));
}

void TestListOps::anyLineEndEndsALine()
{
    // A list saved with LF or CR alone still has a bet a line.
    const BetShape shape{Lottery::Pk10, ShapeKind::Arrangement, 2, 1, 10};
    // Lines end at LF, CR and CR LF, and the empty line before "07、08" is not an entry, which
    // leaves four; 、 separates numbers like a space.
    const CleanedList list = clean_list(shape, QStringLiteral("01 02\n03 04\r05 06\r\n\n07、08"));
    QCOMPARE(list.entries, 4);
    QCOMPARE(list.invalid, 0);
    QCOMPARE(list.ordinals.size(), std::size_t(4));
    QCOMPARE(bet_text(shape, bet_numbers(shape, int(list.ordinals[3]))), QStringLiteral("07 08"));
}

void TestListOps::operationsMatchNaiveSets()
{
    Rng rng(17);
    // The lists hold ordinals below 300, up to 249 of them each, with repeats, so they overlap
    // heavily.
    const int total = 300;
    for (int round = 0; round < 60; ++round) {
        // Two to five lists, so the masks in naiveOperation need at most five bits.
        const int n = 2 + int(rng.below(4));
        std::vector<std::vector<std::uint32_t>> lists(static_cast<std::size_t>(n));
        std::vector<const std::vector<std::uint32_t> *> views;
        for (auto &list : lists) {
            const int size = int(rng.below(250));
            for (int i = 0; i < size; ++i)
                list.push_back(rng.below(total));
            views.push_back(&list);
        }
        // Anywhere from 1 to n, so AtLeast runs from union-like to intersection-like.
        const int atLeast = 1 + int(rng.below(std::uint32_t(n)));
        for (SetOperation op : {SetOperation::Union, SetOperation::Intersection, SetOperation::Difference,
                                SetOperation::SymmetricDifference, SetOperation::Dedupe, SetOperation::AtLeast}) {
            const SetResult r = set_operation(total, views, op, atLeast);
            QCOMPARE(r.ordinals, naiveOperation(lists, op, atLeast));
        }
        // distinct[i] must be the number of different ordinals in list i, whatever the operation.
        const SetResult r = set_operation(total, views, SetOperation::Union);
        for (int i = 0; i < n; ++i) {
            const QSet<std::uint32_t> distinct(lists[std::size_t(i)].begin(), lists[std::size_t(i)].end());
            QCOMPARE(r.distinct[std::size_t(i)], int(distinct.size()));
        }
    }
}

void TestListOps::operationsOnASmallCase_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<QString>("result");
    // A = 12 34 34 56, B = 34 78, C = 56 78 90 (SSC two-star).
    QTest::newRow("union") << int(SetOperation::Union) << 1 << "12 34 56 78 90";
    QTest::newRow("intersection") << int(SetOperation::Intersection) << 1 << "";
    QTest::newRow("A minus the others") << int(SetOperation::Difference) << 1 << "12";
    QTest::newRow("in exactly one") << int(SetOperation::SymmetricDifference) << 1 << "12 90";
    QTest::newRow("dedupe A") << int(SetOperation::Dedupe) << 1 << "12 34 56";
    QTest::newRow("in at least 2") << int(SetOperation::AtLeast) << 2 << "34 56 78";
}

void TestListOps::operationsOnASmallCase()
{
    QFETCH(int, operation);
    QFETCH(int, atLeast);
    QFETCH(QString, result);
    const BetShape shape{Lottery::Ssc, ShapeKind::Digits, 2, 0, 9};
    const CleanedList a = clean_list(shape, QStringLiteral("12 34,34\r\n56"));
    // "123" has three digits, not two, so it is the one invalid entry of B.
    const CleanedList b = clean_list(shape, QStringLiteral("34 78 123"));
    const CleanedList c = clean_list(shape, QStringLiteral("56 78 90"));
    QCOMPARE(b.invalid, 1);
    const SetResult r =
        set_operation(shape.total(), {&a.ordinals, &b.ordinals, &c.ordinals}, SetOperation(operation), atLeast);
    QStringList shown;
    for (std::uint32_t o : r.ordinals)
        shown << bet_text(shape, bet_numbers(shape, int(o)));
    QCOMPARE(shown.join(QLatin1Char(' ')), result);
    // A holds 34 twice, so its distinct count is 3; B has 2 and C has 3.
    QCOMPARE(r.distinct, (std::vector<int>{3, 2, 3}));
}

void TestListOps::listFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("text"); // or, when not read, the reason
    QTest::newRow("ascii") << QByteArray("01 02\r\n03 04\r\n") << true << "01 02\r\n03 04\r\n";
    QTest::newRow("utf-8") << QStringLiteral("大底 01 02").toUtf8() << true << "大底 01 02";
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + QStringLiteral("号码").toUtf8() << true << "号码";
    QTest::newRow("gbk") << gbk::encode(u"五星大底 12345") << true << "五星大底 12345";
    const QString noText =
        QStringLiteral("文件“大底.txt”不是GBK或UTF-8编码的文本文件，没有读取。请另存为文本文件（.txt）后再试。");
    // Every refused row expects the same reason, built from the file name passed at the call
    // below.
    QTest::newRow("neither") << QByteArray("12\x81\x20 34") << false << noText;
    QTest::newRow("private use") << QByteArray("12 \xFF 34") << false << noText;
    QTest::newRow("cut off gbk") << QByteArray("12 \xC4") << false << noText;
    QTest::newRow("binary") << QByteArray("PK\x03\x04\x00\x00", 6) << false << noText;
}

void TestListOps::listFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(QString, text);
    const Result<QString> decoded = decode_list_file(bytes, QStringLiteral("大底.txt"));
    QCOMPARE(decoded.ok(), read);
    if (read) {
        QCOMPARE(*decoded, text);
    } else {
        QCOMPARE(decoded.failure().kind, Failure::Kind::Unreadable);
        QCOMPARE(decoded.failure().reason, text);
    }
}

QTEST_GUILESS_MAIN(TestListOps)
#include "test_list_ops.moc"
