/*
 * Drives the toolbox window's history, statistics, filter, chart and check tabs over a fresh
 * main-window fixture for each case. Draws go in through the fake clipboard and the historyPaste
 * button, or through a replaced file picker and the historyLoad button. Results are read back from
 * named child widgets, from the fake message record and from files written under the fixture's
 * history folder and fake desktop. open() may be called again within a case to act as a new run,
 * and cleanup tears the three members down in reverse of how they were built.
 */
#include "window_fixture.h"

#include "panels/mycode.h"
#include "platform/gbk.h"
#include "toolbox/chart_tab.h"
#include "toolbox/check_tab.h"
#include "toolbox/filter_tab.h"
#include "toolbox/history_tab.h"
#include "toolbox/stats_tab.h"
#include "toolbox/tool_context.h"
#include "toolbox/toolbox_window.h"
#include "tools/draw_stats.h"
#include "tools/list_limits.h"
#include "widgets/chart_view.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Aborts the whole test run with qFatal when no child has that name, so callers never check for
// null; a renamed widget therefore stops every remaining case, not only this one.
template <class T> T *child(QWidget *w, const QString &name)
{
    T *found = w->findChild<T *>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

// Four SSC draws, newest last, pasted newest first as sites list them.
const QString kFour = QStringLiteral("20240101-004 01234\n"
                                     "20240101-003 33388\n"
                                     "20240101-002 99001\n"
                                     "20240101-001 12345\n");

} // namespace

class TestHistoryTabs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pastedDrawsAreKeptAndBadLinesListed();
    void aHistoryThatCannotBeSavedIsNotTaken();
    void aFileInGbkOrUtf8IsMerged_data();
    void aFileInGbkOrUtf8IsMerged();
    void aHistoryPastTheLimitsIsRefusedWhole_data();
    void aHistoryPastTheLimitsIsRefusedWhole();
    void statisticsStandBesideTheirExpectation();
    void conditionsComeFromTheHistory_data();
    void conditionsComeFromTheHistory();
    void chartsShowTheStatisticsAndExport();
    void everyChartExportsAPicture_data();
    void everyChartExportsAPicture();
    void theCheckReadsTheKeptHistory();

private:
    ToolboxWindow *open();
    void paste(const QString &text);
    // Rebuilt in each init; its services, fake clipboard, fake messages and temporary folders are
    // what the cases read and write.
    std::unique_ptr<WindowFixture> f_;
    // Made on the first open() of a case and kept until cleanup, so a reopened toolbox works over
    // the same code object.
    std::unique_ptr<mycode> code_;
    // Null until open() is called.
    std::unique_ptr<ToolboxWindow> tools_;
};

void TestHistoryTabs::init()
{
    // Each case keeps its histories in the fixture's own fresh folder.
    f_ = std::make_unique<WindowFixture>();
}

void TestHistoryTabs::cleanup()
{
    // The toolbox is built over code_ and the fixture's services, and code_ over the fixture's
    // window, so they go in that order.
    tools_.reset();
    code_.reset();
    f_.reset();
}

ToolboxWindow *TestHistoryTabs::open()
{
    // The previous toolbox is destroyed before the new one is made, so the new one reads only what
    // the earlier one saved.
    tools_.reset();
    if (!code_)
        code_ = std::make_unique<mycode>(f_->services, f_->window.get());
    tools_ = std::make_unique<ToolboxWindow>(f_->services, *code_, nullptr);
    return tools_.get();
}

void TestHistoryTabs::paste(const QString &text)
{
    // historyPaste reads the fake clipboard's content; the cases check the table right after the
    // click.
    f_->clipboard.content = text;
    child<VbButton>(tools_.get(), QStringLiteral("historyPaste"))->click();
}

void TestHistoryTabs::pastedDrawsAreKeptAndBadLinesListed()
{
    open();
    paste(kFour + QStringLiteral("20240101-005 1234\n20240101-002 99001\n20240101-001 12346\nabc"));
    // Line 6 repeats line 3; line 7 gives issue 001 other numbers than
    // line 4, so neither is taken.
    auto *table = child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"));
    QCOMPARE(table->rowCount(), 3);
    // Newest first on screen.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("20240101-004"));
    // Row 2 is the oldest kept draw, 002, since rows run newest first.
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("99001"));
    const QString merged = child<QLabel>(tools_.get(), QStringLiteral("historyMerged"))->text();
    QVERIFY2(merged.contains(QStringLiteral("新增3期")) && merged.contains(QStringLiteral("第6行")),
             qPrintable(merged));
    const QStringList problems = child<VbListBox>(tools_.get(), QStringLiteral("historyProblems"))->text().split(u'\n');
    QCOMPARE(problems.size(), qsizetype(4));
    QVERIFY(problems[0].startsWith(QStringLiteral("第4行")) && problems[0].contains(QStringLiteral("12345")));
    QVERIFY(problems[1].startsWith(QStringLiteral("第5行")));
    QVERIFY(problems[2].startsWith(QStringLiteral("第7行")) && problems[2].contains(QStringLiteral("12346")));
    QVERIFY(problems[3].startsWith(QStringLiteral("第8行")));

    // A new run finds the same draws, and another lottery none of them.
    open();
    // The rebuilt toolbox shows the same three rows, read back from what the paste saved.
    QCOMPARE(child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"))->rowCount(), 3);
    tools_->historyTab()->setLottery(Lottery::C11x5);
    // Switching the history tab to 11x5 shows an empty table, since the three draws were pasted
    // under SSC.
    QCOMPARE(child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"))->rowCount(), 0);
    // Bad lines are listed on the tab and raise no message.
    QVERIFY(f_->messages.shown.isEmpty());
}

void TestHistoryTabs::aHistoryThatCannotBeSavedIsNotTaken()
{
    // A file stands where the folder should be made.
    QFile blocker(f_->services.historyFolder);
    // Creating a plain file at the history folder's path makes making that folder fail, so the
    // paste cannot be saved.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open();
    paste(kFour);
    // One message reports the failure, and neither the table nor the merged label shows the draws
    // as kept.
    QCOMPARE(f_->messages.shown.size(), qsizetype(1));
    QCOMPARE(child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"))->rowCount(), 0);
    QVERIFY(child<QLabel>(tools_.get(), QStringLiteral("historyMerged"))->text().isEmpty());
}

void TestHistoryTabs::aFileInGbkOrUtf8IsMerged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Issues written as 第…期 with comma-separated digits and CRLF line ends, newest first; the same
    // text is then encoded three ways.
    const QString text = QStringLiteral("第20240101024期 6,7,8,9,0\r\n第20240101023期 1,2,3,4,5\r\n");
    QTest::addRow("GBK") << gbk::encode(text);
    QTest::addRow("UTF-8") << text.toUtf8();
    // These three bytes are the UTF-8 byte-order mark, which must not spoil the first line.
    QTest::addRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF" + text.toUtf8());
}

// Sites' draw lists as players save them, in either encoding, load alike.
void TestHistoryTabs::aFileInGbkOrUtf8IsMerged()
{
    QFETCH(QByteArray, bytes);
    open();
    const QString path = f_->dir.filePath(QStringLiteral("draws.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The picker is replaced so that historyLoad opens this file with no dialog; the lambda
    // ignores its argument.
    tools_->setFilePicker([path](const QString &) { return path; });
    child<VbButton>(tools_.get(), QStringLiteral("historyLoad"))->click();
    QVERIFY2(f_->messages.shown.isEmpty(), qPrintable(f_->messages.shown.value(0).text));
    auto *table = child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"));
    QCOMPARE(table->rowCount(), 2);
    // Row 0 is the newest issue, 024, with the commas gone from its digits.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("67890"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("12345"));
    QVERIFY(child<VbListBox>(tools_.get(), QStringLiteral("historyProblems"))->text().isEmpty());
}

void TestHistoryTabs::aHistoryPastTheLimitsIsRefusedWhole_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    // A valid draw padded with 100 spaces, which makes it longer than the per-line limit named in
    // the expected message.
    const QString tooLong = QStringLiteral("20240102-001 12345") + QString(100, u' ') + QStringLiteral("\n");
    QString tooMany;
    // The loop runs from 0 to maxLines inclusive, giving maxLines + 1 lines of two characters
    // each, one line past the limit.
    tooMany.reserve(2 * (kDrawHistoryLimits.maxLines + 1));
    for (qint64 i = 0; i <= kDrawHistoryLimits.maxLines; ++i)
        tooMany += QStringLiteral("1\n");
    // Each limit is tried once through the paste button and once through a loaded file.
    for (bool load : {false, true}) {
        const char *how = load ? "load" : "paste";
        QTest::addRow("%s: a line too long", how)
            << load << tooLong + QStringLiteral("20240102-002 54321")
            << QStringLiteral("每行%1个字符的上限").arg(kDrawHistoryLimits.maxLineChars);
        QTest::addRow("%s: a line too many", how) << load << tooMany << QStringLiteral("行的上限");
    }
}

// A paste or a file past the history's limits is refused before a line of
// it is read: one message, no draw of it merged, the kept history and its
// file as they were.
void TestHistoryTabs::aHistoryPastTheLimitsIsRefusedWhole()
{
    QFETCH(bool, load);
    QFETCH(QString, text);
    QFETCH(QString, said);
    open();
    // Four draws are pasted and saved first, so the refusal can be checked against an existing
    // history and its file.
    paste(kFour);
    const QString kept = QDir(f_->services.historyFolder).filePath(QStringLiteral("history_ssc.txt"));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    const QByteArray before = keptFile.readAll();
    keptFile.close();
    // Messages from that first paste are cleared, so only the refusal is counted.
    f_->messages.shown.clear();
    if (load) {
        const QString path = f_->dir.filePath(QStringLiteral("draws.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        tools_->setFilePicker([path](const QString &) { return path; });
        child<VbButton>(tools_.get(), QStringLiteral("historyLoad"))->click();
    } else {
        paste(text);
    }
    QCOMPARE(f_->messages.shown.size(), qsizetype(1));
    QVERIFY2(f_->messages.shown[0].text.contains(said), qPrintable(f_->messages.shown[0].text));
    // Still the four earlier draws: nothing of the refused input is merged, not even the valid 002
    // line that follows the long one.
    QCOMPARE(child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"))->rowCount(), 4);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    // The kept file is unchanged to the byte.
    QCOMPARE(keptFile.readAll(), before);
}

void TestHistoryTabs::statisticsStandBesideTheirExpectation()
{
    open();
    QString text;
    // Issues 001 to 060, with numbers (i * 37) mod 100000 padded to five digits.
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("20240101-%1 %2\n")
                    .arg(i + 1, 3, 10, QLatin1Char('0'))
                    .arg((i * 37) % 100000, 5, 10, QLatin1Char('0'));
    paste(text);
    StatsTab *stats = tools_->statsTab();
    tools_->tabs()->setCurrentWidget(stats);
    // With the window set to 50, the statistics cover 50 of the 60 pasted draws.
    child<QLineEdit>(stats, QStringLiteral("statsWindow"))->setText(QStringLiteral("50"));
    QCOMPARE(stats->stats().draws, 50);
    auto *numbers = child<QTableWidget>(stats, QStringLiteral("statsNumbers"));
    // Ten rows, one for each digit 0 to 9.
    QCOMPARE(numbers->rowCount(), 10);
    const NumberStats &first = stats->stats().positions[0].numbers[0];
    QCOMPARE(numbers->item(0, 1)->text(), QString::number(first.count));
    // Column 2 is the expectation: 50 draws times a one-in-ten chance gives 5.0.
    QCOMPARE(numbers->item(0, 2)->text(), QStringLiteral("5.0"));
    QCOMPARE(numbers->item(0, 3)->text(), QString::number(first.currentMiss));
    QVERIFY(child<QLabel>(stats, QStringLiteral("statsPositionVerdict"))->text().contains(QStringLiteral("随机抽取")));
    auto *distribution = child<QTableWidget>(stats, QStringLiteral("statsDistribution"));
    QCOMPARE(distribution->rowCount(), 46); // 和值 0 to 45 of five digits
    QVERIFY(child<QLabel>(stats, QStringLiteral("statsTruth"))->text().contains(QStringLiteral("相互独立")));
}

void TestHistoryTabs::conditionsComeFromTheHistory_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // The last draw's 后三 is 2 3 4; 6, 7 and 9 never came there in the
    // four draws (345, 001, 388, 234).
    QTest::newRow("dans") << QStringLiteral("statsFillDans") << QStringLiteral("filterDans") << QStringLiteral("2 3 4");
    QTest::newRow("kills") << QStringLiteral("statsFillKills") << QStringLiteral("filterKills")
                           << QStringLiteral("2 3 4");
    QTest::newRow("missing") << QStringLiteral("statsFillMissing") << QStringLiteral("filterKills")
                             << QStringLiteral("6 7 9");
    QTest::newRow("sum") << QStringLiteral("statsFillSum") << QStringLiteral("filterSumFrom") << QStringLiteral("1");
}

void TestHistoryTabs::conditionsComeFromTheHistory()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, text);
    open();
    paste(kFour);
    FilterTab *filter = tools_->filterTab();
    auto *play = child<QComboBox>(filter, QStringLiteral("filterPlay"));
    // With 后三直选 chosen, the filled numbers are about the last three positions.
    play->setCurrentIndex(play->findText(QStringLiteral("后三直选")));
    QCOMPARE(filter->chooser()->reading().title.toString(), QStringLiteral("后三直选"));
    tools_->tabs()->setCurrentWidget(tools_->statsTab());
    // The miss and share settings are set on the statistics tab before the click that fills the
    // condition.
    child<QLineEdit>(tools_.get(), QStringLiteral("statsMisses"))->setText(QStringLiteral("3"));
    child<QLineEdit>(tools_.get(), QStringLiteral("statsShare"))->setText(QStringLiteral("100"));
    // The count before filling, so the test can see that the filter recounts.
    const QString before = child<QLabel>(filter, QStringLiteral("filterCount"))->text();
    child<VbButton>(tools_.get(), button)->click();
    QVERIFY2(f_->messages.shown.isEmpty(), qPrintable(f_->messages.shown.value(0).text));
    QCOMPARE(child<QLineEdit>(filter, box)->text(), text);
    // Filling a condition also switches to the filter tab.
    QCOMPARE(tools_->tabs()->currentWidget(), static_cast<QWidget *>(filter));
    // The live count follows the filled condition.
    QVERIFY(child<QLabel>(filter, QStringLiteral("filterCount"))->text() != before);
    // The sum row also checks the upper bound of the range it fills.
    if (button == u"statsFillSum")
        QCOMPARE(child<QLineEdit>(filter, QStringLiteral("filterSumTo"))->text(), QStringLiteral("19"));
}

void TestHistoryTabs::chartsShowTheStatisticsAndExport()
{
    open();
    paste(kFour);
    ChartTab *charts = tools_->chartTab();
    tools_->tabs()->setCurrentWidget(charts);
    auto *kind = child<QComboBox>(charts, QStringLiteral("chartKind"));
    // The trend of the 个位: 5, 1, 8, 4, oldest first.
    kind->setCurrentIndex(kind->findText(QStringLiteral("个位走势图")));
    // The chart's model is read again after each change of kind; its series, categories and y
    // labels are what the view draws.
    const ChartModel &trend = charts->chart()->model();
    QCOMPARE(trend.series.size(), std::size_t(1));
    QCOMPARE(trend.series[0].values, (std::vector<double>{5, 1, 8, 4}));
    QCOMPARE(trend.categories,
             (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"), QStringLiteral("004")}));
    // Ten y labels, one for each digit.
    QCOMPARE(trend.yLabels.size(), qsizetype(10));
    // The 万位 counts beside the four draws' expectation of 0.4 each.
    kind->setCurrentIndex(kind->findText(QStringLiteral("万位号码次数")));
    const ChartModel &counts = charts->chart()->model();
    QCOMPARE(counts.series.size(), std::size_t(2));
    // The 万位 of the four draws are 1, 9, 3 and 0, so digits 0, 1, 3 and 9 count once each.
    QCOMPARE(counts.series[0].values, (std::vector<double>{1, 1, 0, 1, 0, 0, 0, 0, 0, 1}));
    QCOMPARE(counts.series[1].values, std::vector<double>(10, 0.4));

    // The 个位's 遗漏: the longest run behind the current one, beside
    // what uniform draws give.
    kind->setCurrentIndex(kind->findText(QStringLiteral("个位遗漏")));
    const ChartModel &misses = charts->chart()->model();
    QCOMPARE(misses.series.size(), std::size_t(4));
    // Series 0 is each digit's longest run of misses and series 1 its current run: digit 4 came in
    // the last draw, so 0 now after 3 before it; digit 8 missed 2 before 003 and 1 since.
    QCOMPARE(misses.series[0].values, (std::vector<double>{4, 2, 4, 4, 3, 3, 4, 4, 2, 4}));
    QCOMPARE(misses.series[1].values, (std::vector<double>{4, 2, 4, 4, 0, 3, 4, 4, 1, 4}));
    // Four draws at one chance in ten: 0.9 + 0.81 + 0.729 + 0.6561 on average.
    QVERIFY(std::fabs(misses.series[2].values[0] - 3.0951) < 1e-9);

    kind->setCurrentIndex(kind->findText(QStringLiteral("万位号码次数")));
    // Export writes the 万位 counts chart shown at that moment as a PNG on the fake desktop and
    // reports it in one message.
    child<VbButton>(charts, QStringLiteral("chartExport"))->click();
    QCOMPARE(f_->messages.shown.size(), qsizetype(1));
    QVERIFY(f_->messages.shown[0].text.startsWith(QStringLiteral("导出成功")));
    const QStringList files = QDir(f_->desktop.folder).entryList({QStringLiteral("*.png")});
    QCOMPARE(files.size(), qsizetype(1));
    // The file name starts with the chart kind and a space.
    QVERIFY(files[0].startsWith(QStringLiteral("万位号码次数 ")));
    QImage image(QDir(f_->desktop.folder).filePath(files[0]));
    QVERIFY(!image.isNull() && image.width() >= 640);
}

void TestHistoryTabs::everyChartExportsAPicture_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("draws");
    QTest::addRow("ssc") << int(Lottery::Ssc) << kFour;
    // 11x5 and PK10 have their own issue and number formats; two 11x5 draws and one PK10 draw are
    // enough to fill every chart.
    QTest::addRow("11x5") << int(Lottery::C11x5) << QStringLiteral("24010101 01 02 03 04 05\n24010102 11 07 03 09 06");
    QTest::addRow("pk10") << int(Lottery::Pk10) << QStringLiteral("1001 01 02 03 04 05 06 07 08 09 10");
}

// Every chart of every lottery, each part's distributions included, is
// written as a PNG of its own on the desktop, showing what is on screen.
void TestHistoryTabs::everyChartExportsAPicture()
{
    QFETCH(int, lottery);
    QFETCH(QString, draws);
    open();
    // The history tab's lottery decides which history the paste goes into.
    tools_->historyTab()->setLottery(Lottery(lottery));
    paste(draws);
    ChartTab *charts = tools_->chartTab();
    // This relies on the chart bar's lottery box listing lotteries in the order of the Lottery
    // values.
    charts->bar().lottery->setCurrentIndex(lottery);
    tools_->tabs()->setCurrentWidget(charts);
    auto *kind = child<QComboBox>(charts, QStringLiteral("chartKind"));
    const QDir desktop(f_->desktop.folder);
    // Counts exports so far; each one must add exactly one PNG, so no export overwrites another.
    int exported = 0;
    for (int part = 0; part < charts->bar().part->count(); ++part) {
        charts->bar().part->setCurrentIndex(part);
        for (int k = 0; k < kind->count(); ++k) {
            kind->setCurrentIndex(k);
            QVERIFY(!charts->chart()->model().series.empty());
            QVERIFY(!charts->chart()->model().categories.isEmpty());
            f_->messages.shown.clear();
            child<VbButton>(charts, QStringLiteral("chartExport"))->click();
            QCOMPARE(f_->messages.shown.size(), qsizetype(1));
            QVERIFY2(f_->messages.shown[0].text.startsWith(QStringLiteral("导出成功")),
                     qPrintable(f_->messages.shown[0].text));
            // Matching on the kind's own text ties the new file to the chart on screen.
            const QStringList files = desktop.entryList({kind->currentText() + QStringLiteral(" *.png")});
            QVERIFY2(!files.isEmpty(), qPrintable(kind->currentText()));
            ++exported;
            QCOMPARE(desktop.entryList({QStringLiteral("*.png")}).size(), qsizetype(exported));
        }
    }
    // Once every part and kind has been exported, each file must open as an image of at least 640
    // by 360.
    for (const QString &name : desktop.entryList({QStringLiteral("*.png")})) {
        const QImage image(desktop.filePath(name));
        QVERIFY2(!image.isNull() && image.width() >= 640 && image.height() >= 360, qPrintable(name));
    }
}

void TestHistoryTabs::theCheckReadsTheKeptHistory()
{
    open();
    paste(kFour);
    CheckTab *check = tools_->checkTab();
    // This button fills the check's history box from the kept history, not from the clipboard.
    child<VbButton>(check, QStringLiteral("checkStoredHistory"))->click();
    const QString text = child<VbListBox>(check, QStringLiteral("checkHistory"))->text();
    QStringList lines;
    // Lines are trimmed and blank ones dropped, so only issue and numbers, tab-separated, are
    // compared.
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    // Oldest first, as the check reads a history.
    QCOMPARE(lines, (QStringList{QStringLiteral("20240101-001\t12345"), QStringLiteral("20240101-002\t99001"),
                                 QStringLiteral("20240101-003\t33388"), QStringLiteral("20240101-004\t01234")}));
}

// QTEST_MAIN creates the application and runs each private slot as a case, calling init before and
// cleanup after each one.
QTEST_MAIN(TestHistoryTabs)
#include "test_history_tabs.moc"
