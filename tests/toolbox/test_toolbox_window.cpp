#include "window_fixture.h"

#include "panels/ssc_page.h"
#include "platform/gbk.h"
#include "plays/play_type.h"
#include "toolbox/check_tab.h"
#include "toolbox/filter_tab.h"
#include "toolbox/hit_plot.h"
#include "toolbox/toolbox_window.h"
#include "tools/bet_filter.h"
#include "tools/list_ops.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

class TestToolboxWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void buttonOpensOneNonModalWindow();
    void filterCountFollowsTheConditions();
    void filterDrawClampsAndHandsOutLikeAPage();
    void contradictoryConditionsDrawNothing();
    void setOperationOverPastedLists();
    void listsOverThePageLimitAreRefusedWhole();
    void listFilesAreReadOrRefused();
    void checkTabulatesDraws();
    void helpButtons_data();
    void helpButtons();
    void listsWithoutBetsAreNotHandedOut_data();
    void listsWithoutBetsAreNotHandedOut();

private:
    ToolboxWindow *open();
    void choose(const QString &combo, int index);
    std::unique_ptr<WindowFixture> f_;
};

void TestToolboxWindow::init()
{
    f_ = std::make_unique<WindowFixture>();
}

void TestToolboxWindow::cleanup()
{
    f_.reset();
}

ToolboxWindow *TestToolboxWindow::open()
{
    f_->click(QStringLiteral("Cgjx"));
    return f_->find<ToolboxWindow>(QStringLiteral("toolbox"));
}

void TestToolboxWindow::choose(const QString &combo, int index)
{
    auto *box = f_->find<QComboBox>(combo);
    QVERIFY2(box, qPrintable(combo));
    box->setCurrentIndex(index);
}

void TestToolboxWindow::buttonOpensOneNonModalWindow()
{
    // The button stands in the top bar right of the two custom buttons,
    // clear of them and inside the window.
    VbButton *button = f_->button(QStringLiteral("Cgjx"));
    QVERIFY(button);
    const QRect b = button->geometry();
    const VbButton *customButton = f_->button(QStringLiteral("Czdy_1"));
    const QRect custom = customButton->geometry().translated(customButton->parentWidget()->pos());
    QVERIFY(b.left() > custom.right());
    QVERIFY(b.right() < f_->window->width());
    QCOMPARE(b.top(), custom.top());

    ToolboxWindow *tools = open();
    QVERIFY(tools);
    QVERIFY(tools->isVisible());
    QVERIFY(tools->isWindow());
    QCOMPARE(tools->windowModality(), Qt::NonModal);
    QCOMPARE(tools->tabs()->count(), 3);
    QCOMPARE(tools->tabs()->tabText(0), QStringLiteral("条件出号"));
    tools->hide();
    QCOMPARE(open(), tools);
    QVERIFY(tools->isVisible());
    QVERIFY(button->isEnabled());
}

void TestToolboxWindow::filterCountFollowsTheConditions()
{
    open();
    choose(QStringLiteral("filterLottery"), 2);
    choose(QStringLiteral("filterPlay"), 4); // 前六直选
    QLabel *count = f_->find<QLabel>(QStringLiteral("filterCount"));
    QVERIFY(count->text().contains(QStringLiteral("151200注")));

    f_->find<QLineEdit>(QStringLiteral("filterSumFrom"))->setText(QStringLiteral("20"));
    f_->find<QLineEdit>(QStringLiteral("filterSumTo"))->setText(QStringLiteral("25"));
    f_->find<QLineEdit>(QStringLiteral("filterPositionKills1"))->setText(QStringLiteral("01 02"));
    BetConditions c;
    c.sum = std::pair{20, 25};
    c.positionKills[0] = (1u << 1) | (1u << 2);
    const PlayType *play = page_play(Lottery::Pk10, 6);
    QVERIFY(play);
    const int expected = filtered_count(play->shape, c);
    QVERIFY(expected > 0 && expected < 151200);
    QVERIFY2(count->text().startsWith(QStringLiteral("符合条件：%1注").arg(expected)), qPrintable(count->text()));

    // A number outside the lottery says so instead of counting.
    f_->find<QLineEdit>(QStringLiteral("filterDans"))->setText(QStringLiteral("11"));
    QVERIFY(count->text().startsWith(QStringLiteral("条件有误")));
}

void TestToolboxWindow::filterDrawClampsAndHandsOutLikeAPage()
{
    open();
    choose(QStringLiteral("filterLottery"), 0);
    choose(QStringLiteral("filterPlay"), 1);                              // 三星直选
    f_->find<QCheckBox>(QStringLiteral("filterForm0"))->setChecked(true); // 豹子: 10 bets
    f_->find<QLineEdit>(QStringLiteral("filterWanted"))->setText(QStringLiteral("50"));
    f_->click(QStringLiteral("filterStart"));
    QVERIFY(f_->messages.shown.isEmpty());
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterClamp"))->text().contains(QStringLiteral("只有10注")));
    QCOMPARE(f_->box(QStringLiteral("filterResult"))->text(),
             QStringLiteral("000 111 222 333 444 555 666 777 888 999"));
    QCOMPARE(f_->label(QStringLiteral("filterFirstCount"))->caption(), QStringLiteral("5"));
    QCOMPARE(f_->label(QStringLiteral("filterSecondCount"))->caption(), QStringLiteral("5"));

    f_->click(QStringLiteral("filterCopyFirst"));
    QCOMPARE(f_->clipboard.content.split(QLatin1Char(' ')).size(), 5);
    f_->click(QStringLiteral("filterExport"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QVERIFY(f_->messages.shown[0].text.startsWith(QStringLiteral("导出成功")));
    const QStringList files = QDir(f_->dir.path()).entryList({QStringLiteral("三星直选10注*.txt")});
    QCOMPARE(files.size(), 1);
}

void TestToolboxWindow::contradictoryConditionsDrawNothing()
{
    open();
    choose(QStringLiteral("filterLottery"), 1);
    choose(QStringLiteral("filterPlay"), 4); // 任选五
    f_->find<QLineEdit>(QStringLiteral("filterWanted"))->setText(QStringLiteral("3"));
    f_->click(QStringLiteral("filterStart"));
    QCOMPARE(f_->box(QStringLiteral("filterResult"))->text().count(QStringLiteral("\r\n")), 3);

    choose(QStringLiteral("filterOddEven"), 1); // 5:0, six odd numbers
    f_->find<QCheckBox>(QStringLiteral("filterNoConsecutive"))->setChecked(true);
    f_->find<QLineEdit>(QStringLiteral("filterKills"))->setText(QStringLiteral("01"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterCount"))->text().startsWith(QStringLiteral("符合条件：1注")));
    f_->find<QLineEdit>(QStringLiteral("filterKills"))->setText(QStringLiteral("01 03"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterCount"))->text().startsWith(QStringLiteral("符合条件：0注")));
    f_->click(QStringLiteral("filterStart"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QVERIFY(f_->messages.shown[0].text.contains(QStringLiteral("没有符合条件的号码")));
    QVERIFY(f_->box(QStringLiteral("filterResult"))->text().isEmpty());
    QCOMPARE(f_->label(QStringLiteral("filterFirstCount"))->caption(), QStringLiteral("0"));
}

void TestToolboxWindow::setOperationOverPastedLists()
{
    open();
    choose(QStringLiteral("setopsLottery"), 1);
    choose(QStringLiteral("setopsPlay"), 2); // 前三/任选三组选: order does not matter
    f_->clipboard.content = QStringLiteral("03 02 01\r\n04 05 06\r\n04 05 06\r\n01 02 12");
    f_->click(QStringLiteral("setopsPasteA"));
    f_->type(QStringLiteral("setopsListB"), QStringLiteral("01,02,03\r\n07 08 09\r\n"));
    f_->type(QStringLiteral("setopsListC"), QStringLiteral("06 05 04\r\n02 03 01"));
    choose(QStringLiteral("setopsOperation"), int(SetOperation::AtLeast));
    f_->find<QSpinBox>(QStringLiteral("setopsAtLeast"))->setValue(2);
    f_->click(QStringLiteral("setopsRun"));
    QVERIFY(f_->messages.shown.isEmpty());
    QCOMPARE(f_->box(QStringLiteral("setopsResult"))->text(), QStringLiteral("01 02 03\r\n04 05 06\r\n"));
    QCOMPARE(f_->label(QStringLiteral("setopsFirstCount"))->caption(), QStringLiteral("1"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("setopsCountA"))->text().contains(QStringLiteral("3注，不同2注，1条")));
    QVERIFY(f_->find<QLabel>(QStringLiteral("setopsSummary"))->text().endsWith(QStringLiteral("运算后：2注")));

    choose(QStringLiteral("setopsOperation"), int(SetOperation::Difference));
    f_->click(QStringLiteral("setopsRun"));
    QVERIFY(f_->box(QStringLiteral("setopsResult"))->text().isEmpty());
    f_->click(QStringLiteral("setopsClearA"));
    f_->click(QStringLiteral("setopsClearB"));
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown[0].text, QStringLiteral("请至少填入两个列表"));
}

void TestToolboxWindow::listsOverThePageLimitAreRefusedWhole()
{
    open();
    choose(QStringLiteral("setopsLottery"), 0);
    choose(QStringLiteral("setopsPlay"), 0); // 二星直选
    f_->type(QStringLiteral("setopsListA"), QStringLiteral("12 34"));
    f_->type(QStringLiteral("setopsListB"), QStringLiteral("34"));
    f_->click(QStringLiteral("setopsRun"));
    const QString before = f_->box(QStringLiteral("setopsResult"))->text();
    QCOMPARE(before, QStringLiteral("12 34"));

    QString big;
    for (int i = 0; i <= SscPage::kBigBaseCapacity; ++i)
        big += QStringLiteral("12 ");
    f_->type(QStringLiteral("setopsListB"), big);
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown[0].text, QStringLiteral("列表B：大底共有200001注，超过了200000注的上限，请分批粘贴"));
    QCOMPARE(f_->box(QStringLiteral("setopsResult"))->text(), before);
}

void TestToolboxWindow::listFilesAreReadOrRefused()
{
    ToolboxWindow *tools = open();
    const QString path = f_->dir.filePath(QStringLiteral("list.txt"));
    tools->setFilePicker([path] { return path; });
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gbk::encode(u"五星大底\r\n12345 67890"));
    file.close();
    f_->click(QStringLiteral("setopsLoadC"));
    QCOMPARE(f_->box(QStringLiteral("setopsListC"))->text(), QStringLiteral("五星大底\r\n12345 67890"));

    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x00\x01\x02 binary", 10));
    file.close();
    f_->click(QStringLiteral("checkListLoad"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QVERIFY(f_->messages.shown[0].text.contains(QStringLiteral("不是GBK或UTF-8编码的文本文件")));
    QVERIFY(f_->box(QStringLiteral("checkList"))->text().isEmpty());
}

void TestToolboxWindow::checkTabulatesDraws()
{
    ToolboxWindow *tools = open();
    choose(QStringLiteral("checkLottery"), 0);
    choose(QStringLiteral("checkPlay"), 1); // 后二直选
    f_->type(QStringLiteral("checkHistory"),
             QStringLiteral("001 12345\r\n002 1234\r\n003 98700\r\n004 5 5 5 4 5\r\n005 11111"));
    f_->type(QStringLiteral("checkList"), QStringLiteral("45 00"));
    f_->click(QStringLiteral("checkRun"));
    QTableWidget *table = f_->find<QTableWidget>(QStringLiteral("checkTable"));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("003"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("00"));
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("不中"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("checkSummary"))
                ->text()
                .startsWith(QStringLiteral("共4期，中3期，中奖率75.00%，最长连续不中1期")));
    QVERIFY(f_->find<QPlainTextEdit>(QStringLiteral("checkProblems"))
                ->toPlainText()
                .startsWith(QStringLiteral("第2行 002 1234：号码个数不对")));
    QCOMPARE(f_->find<HitPlot>(QStringLiteral("checkPlot"))->hits(), (std::vector<bool>{true, true, true, false}));

    f_->click(QStringLiteral("checkCopy"));
    QCOMPARE(f_->clipboard.content, tools->checkTab()->tableText());
    QVERIFY(f_->clipboard.content.contains(QStringLiteral("004\t55545\t中\t45\r\n")));
    // The plot paints offscreen without trouble.
    tools->tabs()->setCurrentIndex(2);
    QVERIFY(!f_->find<HitPlot>(QStringLiteral("checkPlot"))->grab().isNull());
}

void TestToolboxWindow::helpButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::newRow("条件出号") << "filterHelp"
                              << "工具箱条件出号说明";
    QTest::newRow("大底运算") << "setopsHelp"
                              << "工具箱大底运算说明";
    QTest::newRow("大底验证") << "checkHelp"
                              << "工具箱大底验证说明";
}

void TestToolboxWindow::helpButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    open();
    f_->click(button);
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown[0].title, QStringLiteral("温馨提示"));
    QVERIFY2(f_->messages.shown[0].text.startsWith(QStringLiteral("[*") + entry + QStringLiteral("*]\r\n\r\n")),
             qPrintable(f_->messages.shown[0].text));
    QVERIFY(f_->messages.shown[0].text.size() > entry.size() + 40);
}

void TestToolboxWindow::listsWithoutBetsAreNotHandedOut_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("emptyResult"); // after a set operation that left no bet
    for (const char *panel : {"filter", "setops"}) {
        for (const char *b : {"CopyAll", "CopyFirst", "CopySecond", "Export"})
            QTest::addRow("%s%s before any list", panel, b)
                << QString::fromLatin1(panel) + QString::fromLatin1(b) << false;
    }
    for (const char *b : {"CopyAll", "CopyFirst", "CopySecond", "Export"})
        QTest::addRow("setops%s of an empty result", b) << QStringLiteral("setops") + QString::fromLatin1(b) << true;
    QTest::addRow("checkCopy before a check") << QStringLiteral("checkCopy") << false;
    QTest::addRow("checkExport before a check") << QStringLiteral("checkExport") << false;
}

// A copy or an export of a list without bets leaves the clipboard as it
// was, writes no file and says so once, with no "复制成功" or "导出成功".
void TestToolboxWindow::listsWithoutBetsAreNotHandedOut()
{
    QFETCH(QString, button);
    QFETCH(bool, emptyResult);
    open();
    if (emptyResult) {
        choose(QStringLiteral("setopsLottery"), 2);
        choose(QStringLiteral("setopsPlay"), 0);
        f_->type(QStringLiteral("setopsListA"), QStringLiteral("01 02\r\n03 04"));
        f_->type(QStringLiteral("setopsListB"), QStringLiteral("03 04\r\n01 02"));
        choose(QStringLiteral("setopsOperation"), int(SetOperation::Difference));
        f_->click(QStringLiteral("setopsRun"));
        QVERIFY(f_->box(QStringLiteral("setopsResult"))->text().isEmpty());
    }
    f_->messages.shown.clear();
    f_->clipboard.content = QStringLiteral("<untouched>");
    const int writes = f_->clipboard.writeAttempts;
    const int toasts = f_->toast.shown;
    const QStringList files = QDir(f_->desktop.folder).entryList(QDir::Files);
    f_->click(button);
    QCOMPARE(f_->clipboard.content, QStringLiteral("<untouched>"));
    QCOMPARE(f_->clipboard.writeAttempts, writes);
    QCOMPARE(f_->toast.shown, toasts);
    QCOMPARE(QDir(f_->desktop.folder).entryList(QDir::Files), files);
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown[0].text, QStringLiteral("还没有号码，请先出号"));
    QCOMPARE(f_->messages.shown[0].title, QStringLiteral("提示"));
}

QTEST_MAIN(TestToolboxWindow)
#include "test_toolbox_window.moc"
