/*
 * Tests the reading and merging of pasted draw histories, and the HistoryBook that stores them on
 * disk. read_history_text and merge_draw_history both return a HistoryMerge: the accepted draws in
 * issue order, the problem lines, the duplicate lines and an added count. The tests compare these
 * with expected 1-based line numbers and with the "issue text" strings built by the helpers below.
 * history_file_bytes output must read back unchanged. A HistoryBook must reload its folder, and
 * when a write fails it must keep both memory and disk as they were.
 */
#include "tools/draw_history.h"
#include "tools/history_book.h"

#include "system_limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reduces problem or duplicate records to their line numbers, in the order reported, so a whole
// list compares in one QCOMPARE.
QList<int> linesOf(const std::vector<DrawProblem> &problems)
{
    QList<int> out;
    for (const DrawProblem &p : problems)
        out << p.line;
    return out;
}

// Renders each draw as issue, space, text, so a draw without an issue starts with a space.
QStringList issuesOf(const std::vector<Draw> &draws)
{
    QStringList out;
    for (const Draw &d : draws)
        out << d.issue + u' ' + d.text;
    return out;
}

// Builds a stored history in one call; problem lines are dropped and a failed read gives an empty
// history.
std::vector<Draw> historyOf(Lottery lottery, const QString &text)
{
    Result<HistoryMerge> read = read_history_text(lottery, text);
    return read ? read->draws : std::vector<Draw>{};
}

} // namespace

class TestDrawHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void issuesSortPartByPart_data();
    void issuesSortPartByPart();
    void badLinesAreListedAndSkipped_data();
    void badLinesAreListedAndSkipped();
    void mergeKeepsIssueOrder();
    void drawsWithoutIssuesFollowInTheirOrder();
    void tooManyDrawsChangeNothing();
    void theFileReadsBackAsWritten_data();
    void theFileReadsBackAsWritten();
    void theBookKeepsItsFileAndSurvivesAFailedWrite();
    void aReadOnlyFolderKeepsTheOldFile();
};

// The first issue of each row must sort first. Parts compare by value, so 9 precedes 10 and 009
// precedes 10. The date part decides before the serial, and an issue with one part more comes
// after its prefix.
void TestDrawHistory::issuesSortPartByPart_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::newRow("value, not text") << QStringLiteral("20240101-9") << QStringLiteral("20240101-10");
    QTest::newRow("leading zeros") << QStringLiteral("20240101-009") << QStringLiteral("20240101-10");
    QTest::newRow("day first") << QStringLiteral("20240101-120") << QStringLiteral("20240102-001");
    QTest::newRow("plain numbers") << QStringLiteral("99") << QStringLiteral("100");
    QTest::newRow("a part more") << QStringLiteral("20240101") << QStringLiteral("20240101-1");
}

// Checks a strict order, false both ways for equal issues, so issue_before can serve as a sort
// comparator.
void TestDrawHistory::issuesSortPartByPart()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QVERIFY(issue_before(earlier, later));
    QVERIFY(!issue_before(later, earlier));
    QVERIFY(!issue_before(earlier, earlier));
}

// The line columns are 1-based lines of the pasted text; after is the whole merged history in
// issue order, as issuesOf renders it.
void TestDrawHistory::badLinesAreListedAndSkipped_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("problemLines");
    QTest::addColumn<QList<int>>("duplicateLines");
    QTest::addColumn<QStringList>("after");

    const QString stored = QStringLiteral("20240101-001 12345\n20240101-002 67890\n");
    QTest::newRow("unreadable, short, long")
        << int(Lottery::Ssc) << stored
        << QStringLiteral("20240101-003 1234x\n20240101-004 1234\n\n20240101-005 1 2 3 4 5 6\n20240101-006 11111")
        << QList<int>{1, 2, 4} << QList<int>{}
        << QStringList{QStringLiteral("20240101-001 12345"), QStringLiteral("20240101-002 67890"),
                       QStringLiteral("20240101-006 11111")};
    // A stored issue given other numbers is a problem and the stored draw stays. A line equal to a
    // stored draw is only a duplicate and adds nothing.
    QTest::newRow("conflict with the history keeps the stored draw")
        << int(Lottery::Ssc) << stored << QStringLiteral("20240101-002 67891\n20240101-001 12345") << QList<int>{1}
        << QList<int>{2} << QStringList{QStringLiteral("20240101-001 12345"), QStringLiteral("20240101-002 67890")};
    // Both lines giving issue 003 different numbers are rejected, not just the later one, and 004
    // between them is still added.
    QTest::newRow("conflict inside the text skips both lines")
        << int(Lottery::Ssc) << stored << QStringLiteral("20240101-003 11111\n20240101-004 22222\n20240101-003 11112")
        << QList<int>{1, 3} << QList<int>{}
        << QStringList{QStringLiteral("20240101-001 12345"), QStringLiteral("20240101-002 67890"),
                       QStringLiteral("20240101-004 22222")};
    // An exact repeat is one duplicate on its second line, and the draw is added once.
    QTest::newRow("a line twice is one draw")
        << int(Lottery::Ssc) << stored << QStringLiteral("20240101-003 11111\n20240101-003 11111") << QList<int>{}
        << QList<int>{2}
        << QStringList{QStringLiteral("20240101-001 12345"), QStringLiteral("20240101-002 67890"),
                       QStringLiteral("20240101-003 11111")};
    // Without a stored history: a text in issue order is read by neighbours,
    // one out of order through a table; both must name the same lines.
    QTest::newRow("in order: conflict and repeat, nothing stored")
        << int(Lottery::Ssc) << QString()
        << QStringLiteral("13579\n2024003 11111\n2024003 11112\n2024004 22222\n2024004 22222\n2024005 33333")
        << QList<int>{1, 2, 3} << QList<int>{5}
        << QStringList{QStringLiteral("2024004 22222"), QStringLiteral("2024005 33333")};
    QTest::newRow("out of order: repeat after another draw, nothing stored")
        << int(Lottery::Ssc) << QString() << QStringLiteral("13579\n2024007 11111\n2024006 22222\n2024007 11111")
        << QList<int>{1} << QList<int>{4}
        << QStringList{QStringLiteral("2024006 22222"), QStringLiteral("2024007 11111")};
    // The well-formed 13579 is still rejected, since it has no issue while the stored draws do.
    QTest::newRow("no issue among numbered draws")
        << int(Lottery::Ssc) << stored << QStringLiteral("13579\n20240101-003 24680") << QList<int>{1} << QList<int>{}
        << QStringList{QStringLiteral("20240101-001 12345"), QStringLiteral("20240101-002 67890"),
                       QStringLiteral("20240101-003 24680")};
    QTest::newRow("11x5 range and repeats")
        << int(Lottery::C11x5) << QString()
        << QStringLiteral("2024001 01 02 03 04 12\n2024002 01 01 03 04 05\n2024003 00 02 03 04 05\n"
                          "2024004 01 02 03 04 05")
        << QList<int>{1, 2, 3} << QList<int>{} << QStringList{QStringLiteral("2024004 01 02 03 04 05")};
    // PK10 rejects a draw with 09 twice, while the reversed 10 to 01 is accepted.
    QTest::newRow("pk10 repeat") << int(Lottery::Pk10) << QString()
                                 << QStringLiteral(
                                        "100 01 02 03 04 05 06 07 08 09 09\n101 10 09 08 07 06 05 04 03 02 01")
                                 << QList<int>{1} << QList<int>{}
                                 << QStringList{QStringLiteral("101 10 09 08 07 06 05 04 03 02 01")};
}

void TestDrawHistory::badLinesAreListedAndSkipped()
{
    QFETCH(int, lottery);
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QFETCH(QList<int>, problemLines);
    QFETCH(QList<int>, duplicateLines);
    QFETCH(QStringList, after);
    const Lottery l = Lottery(lottery);
    // The stored text is read first so the merge sees it as the existing history.
    const std::vector<Draw> history = historyOf(l, stored);
    const Result<HistoryMerge> merged = merge_draw_history(l, history, text);
    QVERIFY(merged);
    QCOMPARE(linesOf(merged->problems), problemLines);
    QCOMPARE(linesOf(merged->duplicates), duplicateLines);
    for (const DrawProblem &p : merged->problems)
        QVERIFY2(!p.reason.isEmpty() && !p.text.isEmpty(), qPrintable(p.text));
    QCOMPARE(issuesOf(merged->draws), after);
    // added equals the growth of the history, so rejected and duplicate lines never count.
    QCOMPARE(merged->added, int(after.size() - history.size()));
    // A repeat names the line it repeats, however the text was ordered.
    for (const DrawProblem &d : merged->duplicates) {
        if (d.reason.startsWith(u"与第")) {
            const int firstLine = text.left(text.indexOf(d.text.section(u' ', 0, 0))).count(u'\n') + 1;
            QCOMPARE(d.reason, QStringLiteral("与第%1行相同").arg(firstLine));
        }
    }
}

// 20240101-9 sorts before 010 by value, and the next day's 001 sorts after every 20240101 issue;
// all four new draws count as added.
void TestDrawHistory::mergeKeepsIssueOrder()
{
    // Sites list the newest draw first; the history keeps the oldest first.
    const std::vector<Draw> history =
        historyOf(Lottery::Ssc, QStringLiteral("20240101-010 00000\n20240101-030 33333\n"));
    const Result<HistoryMerge> merged = merge_draw_history(
        Lottery::Ssc, history,
        QStringLiteral("20240101-040 44444\n20240101-020 22222\n20240101-9 99999\n20240102-001 55555"));
    QVERIFY(merged);
    QCOMPARE(issuesOf(merged->draws),
             (QStringList{QStringLiteral("20240101-9 99999"), QStringLiteral("20240101-010 00000"),
                          QStringLiteral("20240101-020 22222"), QStringLiteral("20240101-030 33333"),
                          QStringLiteral("20240101-040 44444"), QStringLiteral("20240102-001 55555")}));
    QCOMPARE(merged->added, 4);
}

void TestDrawHistory::drawsWithoutIssuesFollowInTheirOrder()
{
    // Without issues there is nothing to sort by, so stored draws stay first and new lines follow
    // as pasted.
    const std::vector<Draw> history = historyOf(Lottery::Ssc, QStringLiteral("11111\n22222"));
    const Result<HistoryMerge> merged = merge_draw_history(Lottery::Ssc, history, QStringLiteral("99999\n00000"));
    QVERIFY(merged);
    QCOMPARE(issuesOf(merged->draws), (QStringList{QStringLiteral(" 11111"), QStringLiteral(" 22222"),
                                                   QStringLiteral(" 99999"), QStringLiteral(" 00000")}));
}

void TestDrawHistory::tooManyDrawsChangeNothing()
{
    // Three stored draws plus two new ones make five, over the limit of 4 given as the last
    // argument; the reason must name that limit.
    const std::vector<Draw> history = historyOf(Lottery::Ssc, QStringLiteral("1 11111\n2 22222\n3 33333"));
    // Over the limit together: refused whole, not cut to fit.
    const Result<HistoryMerge> over = merge_draw_history(Lottery::Ssc, history, QStringLiteral("4 44444\n5 55555"), 4);
    QVERIFY(!over);
    QCOMPARE(over.failure().kind, Failure::Kind::TooLarge);
    QVERIFY(over.reason().contains(QStringLiteral("4期")));
    // Duplicates do not count against it.
    QVERIFY(merge_draw_history(Lottery::Ssc, history, QStringLiteral("3 33333\n4 44444"), 4));
    // A text of more lines than a history may hold is refused before it is read.
    QString huge;
    // One more line than the history limit, all junk: the count alone must give TooLarge rather
    // than a list of unreadable lines.
    for (int i = 0; i < kMaxHistoryDraws + 1; ++i)
        huge += QStringLiteral("x\n");
    const Result<HistoryMerge> refused = merge_draw_history(Lottery::Ssc, {}, huge);
    QVERIFY(!refused);
    QCOMPARE(refused.failure().kind, Failure::Kind::TooLarge);
    QVERIFY(refused.reason().contains(QStringLiteral("100万期")));
}

void TestDrawHistory::theFileReadsBackAsWritten_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("text");
    QTest::newRow("ssc") << int(Lottery::Ssc) << QStringLiteral("第20240101023期 1,2,3,4,5\n20240101-024 67890");
    QTest::newRow("11x5") << int(Lottery::C11x5) << QStringLiteral("2024010101 0102030405\n2024010102 11 10 09 08 07");
    QTest::newRow("pk10") << int(Lottery::Pk10) << QStringLiteral("1001 01 02 03 04 05 06 07 08 09 10");
    QTest::newRow("no issues") << int(Lottery::Ssc) << QStringLiteral("12345\n54321");
}

void TestDrawHistory::theFileReadsBackAsWritten()
{
    QFETCH(int, lottery);
    QFETCH(QString, text);
    const Lottery l = Lottery(lottery);
    const std::vector<Draw> draws = historyOf(l, text);
    QVERIFY(!draws.empty());
    const QByteArray bytes = history_file_bytes(draws);
    const Result<HistoryMerge> back = read_history_text(l, QString::fromUtf8(bytes));
    QVERIFY(back);
    QVERIFY(back->problems.empty());
    QCOMPARE(issuesOf(back->draws), issuesOf(draws));
    for (std::size_t i = 0; i < draws.size(); ++i)
        QCOMPARE(back->draws[i].numbers, draws[i].numbers);
}

// A second book on the same folder must load what the first merged, sorted by issue, while a
// lottery never merged stays empty.
void TestDrawHistory::theBookKeepsItsFileAndSurvivesAFailedWrite()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("history"));
    {
        HistoryBook book(folder);
        QVERIFY(book.draws(Lottery::Ssc).empty());
        QVERIFY(book.merge(Lottery::Ssc, QStringLiteral("2 22222\n1 11111")));
    }
    HistoryBook again(folder);
    QCOMPARE(issuesOf(again.draws(Lottery::Ssc)), (QStringList{QStringLiteral("1 11111"), QStringLiteral("2 22222")}));
    QVERIFY(again.draws(Lottery::C11x5).empty());

    // The folder cannot be made (a file stands in its place): the merge
    // fails and the history stays as it was.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    // A plain file at the folder path makes creating the folder fail.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HistoryBook blocked(blocker.fileName());
    const Result<HistoryMerge> refused =
        blocked.merge(Lottery::Pk10, QStringLiteral("1001 01 02 03 04 05 06 07 08 09 10"));
    QVERIFY(!refused);
    // The failed merge must leave the lottery empty in memory as well.
    QVERIFY(blocked.draws(Lottery::Pk10).empty());

    QVERIFY(again.merge(Lottery::Ssc, QStringLiteral("3 33333")));
    // A later merge through the reloaded book extends the stored two draws, and a third book reads
    // all three.
    QCOMPARE(HistoryBook(folder).draws(Lottery::Ssc).size(), std::size_t(3));
}

void TestDrawHistory::aReadOnlyFolderKeepsTheOldFile()
{
    // Skipped, with the given reason, wherever read_only_folder_skip_reason reports one.
    if (const QString reason = read_only_folder_skip_reason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("history"));
    HistoryBook book(folder);
    QVERIFY(book.merge(Lottery::Ssc, QStringLiteral("2 22222\n1 11111")));
    // The file is not replaced; the one on disk still holds the old draws,
    // and so does the book.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(!book.merge(Lottery::Ssc, QStringLiteral("3 33333")));
    QCOMPARE(book.draws(Lottery::Ssc).size(), std::size_t(2));
    QCOMPARE(HistoryBook(folder).draws(Lottery::Ssc).size(), std::size_t(2));
    // Restores write permission so the temporary directory can be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_GUILESS_MAIN(TestDrawHistory)
#include "test_draw_history.moc"
