#include "window_fixture.h"

#include "panels/mycode.h"
#include "platform/user_folders.h"
#include "toolbox/chart_tab.h"
#include "toolbox/check_tab.h"
#include "toolbox/filter_tab.h"
#include "toolbox/history_tab.h"
#include "toolbox/stats_tab.h"
#include "toolbox/tool_context.h"
#include "toolbox/toolbox_window.h"
#include "tools/draw_stats.h"
#include "widgets/chart_view.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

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
    void initTestCase();
    void init();
    void cleanup();
    void pastedDrawsAreKeptAndBadLinesListed();
    void aHistoryThatCannotBeSavedIsNotTaken();
    void statisticsStandBesideTheirExpectation();
    void conditionsComeFromTheHistory_data();
    void conditionsComeFromTheHistory();
    void chartsShowTheStatisticsAndExport();
    void theCheckReadsTheKeptHistory();

private:
    ToolboxWindow *open();
    void paste(const QString &text);
    std::unique_ptr<WindowFixture> f_;
    std::unique_ptr<mycode> code_;
    std::unique_ptr<ToolboxWindow> tools_;
};

void TestHistoryTabs::initTestCase()
{
    // The histories go to the test's own data folder, emptied before each case.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHistoryTabs::init()
{
    // A case may leave a file where the folder goes.
    QFile::remove(user_data_folder());
    QVERIFY(QDir(user_data_folder()).removeRecursively() || !QFileInfo::exists(user_data_folder()));
    f_ = std::make_unique<WindowFixture>();
}

void TestHistoryTabs::cleanup()
{
    tools_.reset();
    code_.reset();
    f_.reset();
}

ToolboxWindow *TestHistoryTabs::open()
{
    tools_.reset();
    if (!code_)
        code_ = std::make_unique<mycode>(f_->services, f_->window.get());
    tools_ = std::make_unique<ToolboxWindow>(f_->services, *code_, nullptr);
    return tools_.get();
}

void TestHistoryTabs::paste(const QString &text)
{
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
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("99001"));
    const QString merged = child<QLabel>(tools_.get(), QStringLiteral("historyMerged"))->text();
    QVERIFY2(merged.contains(QStringLiteral("新增3期")) && merged.contains(QStringLiteral("第6行")),
             qPrintable(merged));
    const QStringList problems =
        child<QPlainTextEdit>(tools_.get(), QStringLiteral("historyProblems"))->toPlainText().split(u'\n');
    QCOMPARE(problems.size(), qsizetype(4));
    QVERIFY(problems[0].startsWith(QStringLiteral("第4行")) && problems[0].contains(QStringLiteral("12345")));
    QVERIFY(problems[1].startsWith(QStringLiteral("第5行")));
    QVERIFY(problems[2].startsWith(QStringLiteral("第7行")) && problems[2].contains(QStringLiteral("12346")));
    QVERIFY(problems[3].startsWith(QStringLiteral("第8行")));

    // A new run finds the same draws, and another lottery none of them.
    open();
    QCOMPARE(child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"))->rowCount(), 3);
    tools_->historyTab()->setLottery(Lottery::C11x5);
    QCOMPARE(child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"))->rowCount(), 0);
    QVERIFY(f_->messages.shown.isEmpty());
}

void TestHistoryTabs::aHistoryThatCannotBeSavedIsNotTaken()
{
    // A file stands where the folder should be made.
    QVERIFY(QDir().mkpath(QFileInfo(user_data_folder()).absolutePath()));
    QFile blocker(user_data_folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open();
    paste(kFour);
    QCOMPARE(f_->messages.shown.size(), qsizetype(1));
    QCOMPARE(child<QTableWidget>(tools_.get(), QStringLiteral("historyTable"))->rowCount(), 0);
    QVERIFY(child<QLabel>(tools_.get(), QStringLiteral("historyMerged"))->text().isEmpty());
}

void TestHistoryTabs::statisticsStandBesideTheirExpectation()
{
    open();
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("20240101-%1 %2\n")
                    .arg(i + 1, 3, 10, QLatin1Char('0'))
                    .arg((i * 37) % 100000, 5, 10, QLatin1Char('0'));
    paste(text);
    StatsTab *stats = tools_->statsTab();
    tools_->tabs()->setCurrentWidget(stats);
    child<QLineEdit>(stats, QStringLiteral("statsWindow"))->setText(QStringLiteral("50"));
    QCOMPARE(stats->stats().draws, 50);
    auto *numbers = child<QTableWidget>(stats, QStringLiteral("statsNumbers"));
    QCOMPARE(numbers->rowCount(), 10);
    const NumberStats &first = stats->stats().positions[0].numbers[0];
    QCOMPARE(numbers->item(0, 1)->text(), QString::number(first.count));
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
    play->setCurrentIndex(play->findText(QStringLiteral("后三直选")));
    QCOMPARE(filter->chooser()->reading().title.toString(), QStringLiteral("后三直选"));
    tools_->tabs()->setCurrentWidget(tools_->statsTab());
    child<QLineEdit>(tools_.get(), QStringLiteral("statsMisses"))->setText(QStringLiteral("3"));
    child<QLineEdit>(tools_.get(), QStringLiteral("statsShare"))->setText(QStringLiteral("100"));
    const QString before = child<QLabel>(filter, QStringLiteral("filterCount"))->text();
    child<VbButton>(tools_.get(), button)->click();
    QVERIFY2(f_->messages.shown.isEmpty(), qPrintable(f_->messages.shown.value(0).text));
    QCOMPARE(child<QLineEdit>(filter, box)->text(), text);
    QCOMPARE(tools_->tabs()->currentWidget(), static_cast<QWidget *>(filter));
    // The live count follows the filled condition.
    QVERIFY(child<QLabel>(filter, QStringLiteral("filterCount"))->text() != before);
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
    const ChartModel &trend = charts->chart()->model();
    QCOMPARE(trend.series.size(), std::size_t(1));
    QCOMPARE(trend.series[0].values, (std::vector<double>{5, 1, 8, 4}));
    QCOMPARE(trend.categories,
             (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"), QStringLiteral("004")}));
    QCOMPARE(trend.yLabels.size(), qsizetype(10));
    // The 万位 counts beside the four draws' expectation of 0.4 each.
    kind->setCurrentIndex(kind->findText(QStringLiteral("万位号码次数")));
    const ChartModel &counts = charts->chart()->model();
    QCOMPARE(counts.series.size(), std::size_t(2));
    QCOMPARE(counts.series[0].values, (std::vector<double>{1, 1, 0, 1, 0, 0, 0, 0, 0, 1}));
    QCOMPARE(counts.series[1].values, std::vector<double>(10, 0.4));

    child<VbButton>(charts, QStringLiteral("chartExport"))->click();
    QCOMPARE(f_->messages.shown.size(), qsizetype(1));
    QVERIFY(f_->messages.shown[0].text.startsWith(QStringLiteral("导出成功")));
    const QStringList files = QDir(f_->desktop.folder).entryList({QStringLiteral("*.png")});
    QCOMPARE(files.size(), qsizetype(1));
    QVERIFY(files[0].startsWith(QStringLiteral("万位号码次数 ")));
    QImage image(QDir(f_->desktop.folder).filePath(files[0]));
    QVERIFY(!image.isNull() && image.width() >= 640);
}

void TestHistoryTabs::theCheckReadsTheKeptHistory()
{
    open();
    paste(kFour);
    CheckTab *check = tools_->checkTab();
    child<VbButton>(check, QStringLiteral("checkStoredHistory"))->click();
    const QString text = child<QPlainTextEdit>(check, QStringLiteral("checkHistory"))->toPlainText();
    QStringList lines;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    // Oldest first, as the check reads a history.
    QCOMPARE(lines, (QStringList{QStringLiteral("20240101-001\t12345"), QStringLiteral("20240101-002\t99001"),
                                 QStringLiteral("20240101-003\t33388"), QStringLiteral("20240101-004\t01234")}));
}

QTEST_MAIN(TestHistoryTabs)
#include "test_history_tabs.moc"
