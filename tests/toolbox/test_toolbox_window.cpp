/*
 * Drives the toolbox window through the main window that WindowFixture builds. Each test gets a
 * fresh fixture in init(). It then either opens the toolbox with its top-bar button through
 * open(), or builds one directly over the same services with restart(). It sets combos, line edits
 * and list boxes by object name, then checks labels, result boxes, the fixture's message log, its
 * clipboard and its stores. Tests that restart share one code_ object for the whole test. The
 * toolbox store carries values from one window to the next, so a later window sees only what an
 * earlier one wrote there.
 */
#include "window_fixture.h"

#include "lottery/bet_shape.h"
#include "panels/ssc_page.h"
#include "platform/gbk.h"
#include "platform/settings_store.h"
#include "plays/play_type.h"
#include "toolbox/check_tab.h"
#include "toolbox/filter_tab.h"
#include "toolbox/hit_plot.h"
#include "toolbox/set_ops_tab.h"
#include "toolbox/toolbox_window.h"
#include "tools/bet_filter.h"
#include "tools/filter_scheme.h"
#include "tools/list_ops.h"
#include "widgets/list_box.h"
#include "widgets/program_font.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

// Qt Test runs each private slot as a test in declaration order, calling init() before each and
// cleanup() after it. A slot ending in _data supplies the rows that the slot of the same name,
// without the suffix, reads with QFETCH.
class TestToolboxWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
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
    void differenceWithoutListAIsRefused();
    void refusedRunsChangeNothing_data();
    void refusedRunsChangeNothing();
    void numberBoxesShowTheirFormat_data();
    void numberBoxesShowTheirFormat();
    void fileDialogStartsOnTheDesktopThenTheLastFolder();
    void ignoredInputsAreDisabled_data();
    void ignoredInputsAreDisabled();
    void playsAreNamedAlikeInEveryTab();
    void choicesSurviveARestart();
    void storedValuesThatNoLongerFitAreIgnored_data();
    void storedValuesThatNoLongerFitAreIgnored();
    void opensOnThePageInFront();
    void theStoreIsAFileOfItsOwn();
    void fitsASmallScreen();
    void aboutShowsTheVersionAndTheNotices();
    void listsWithoutBetsAreNotHandedOut_data();
    void listsWithoutBetsAreNotHandedOut();
    void textAreasAreThePagesListBox_data();
    void textAreasAreThePagesListBox();
    void listsAreEditedFromTheKeyboardAsOnThePages();
    void focusComesBackToThePressedButtonUnlessMoved();
    void toleranceCountsAtLeastKConditions();
    void schemesAreSavedChosenRenamedAndDeleted();
    void schemesTravelAsFilesAndComeBackAfterARestart();

private:
    // Clicks the toolbox's top-bar button and returns the window found under the object name
    // "toolbox", or null if none was found.
    ToolboxWindow *open();
    // Both overloads find the combo by object name and fail the current test when it is missing.
    // They go through setCurrentIndex, so the combo's change signals fire as they would for a
    // user.
    void choose(const QString &combo, int index);
    void choose(const QString &combo, const QString &item);
    // A toolbox over the fixture's services, as the program builds it after
    // a restart: nothing shared with an earlier one but the store.
    std::unique_ptr<ToolboxWindow> restart();
    // Built lazily by restart() the first time a test needs a toolbox of its own, then shared by
    // every later restart in that test. cleanup() drops it before the fixture it was built over.
    std::unique_ptr<mycode> code_;
    // Made fresh in init() for every test, so no main window, store, message log or clipboard
    // content carries over from another test.
    std::unique_ptr<WindowFixture> f_;
};

// Runs once before every test; if the font fails to load, the whole run stops here rather than
// measuring widgets in a different font.
void TestToolboxWindow::initTestCase()
{
    // The program's own font, as main() sets it: sizes are measured in it.
    QVERIFY(program_font::ensure_loaded());
    QApplication::setFont(program_font::window_font());
}

void TestToolboxWindow::init()
{
    f_ = std::make_unique<WindowFixture>();
}

void TestToolboxWindow::cleanup()
{
    // The order matters: code_ was built from f_->services and f_->window, so it is released first
    // and never outlives them.
    code_.reset();
    f_.reset();
}

std::unique_ptr<ToolboxWindow> TestToolboxWindow::restart()
{
    // Only the first restart in a test builds this object; later ones reuse it, so each restart
    // replaces nothing but the toolbox window itself.
    if (!code_)
        code_ = std::make_unique<mycode>(f_->services, f_->window.get());
    // The null parent leaves the returned unique_ptr as the window's only owner, so a test can end
    // one toolbox by closing a block before it builds the next.
    return std::make_unique<ToolboxWindow>(f_->services, *code_, nullptr);
}

void TestToolboxWindow::choose(const QString &combo, const QString &item)
{
    auto *box = f_->find<QComboBox>(combo);
    QVERIFY2(box, qPrintable(combo));
    // findText matches the whole text by default, so a name must equal an entry exactly. A miss
    // gives -1 and fails the test, reporting both the combo and the text.
    const int at = box->findText(item);
    QVERIFY2(at >= 0, qPrintable(combo + u' ' + item));
    box->setCurrentIndex(at);
}

ToolboxWindow *TestToolboxWindow::open()
{
    // "Cgjx" is the top-bar button's object name. Clicking it a second time is expected to bring
    // back the same window, as buttonOpensOneNonModalWindow checks.
    f_->click(QStringLiteral("Cgjx"));
    return f_->find<ToolboxWindow>(QStringLiteral("toolbox"));
}

void TestToolboxWindow::choose(const QString &combo, int index)
{
    auto *box = f_->find<QComboBox>(combo);
    QVERIFY2(box, qPrintable(combo));
    // The index is not checked against the combo's count; callers pass indices they know exist,
    // such as the lottery indices 0 to 2 or the SetOperation values.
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
    // "Czdy_1" sits inside another widget, so its rectangle is shifted by that widget's position.
    // That puts it in the same coordinates as the toolbox button's geometry before the left, right
    // and top edges are compared.
    const QRect custom = customButton->geometry().translated(customButton->parentWidget()->pos());
    QVERIFY(b.left() > custom.right());
    QVERIFY(b.right() < f_->window->width());
    QCOMPARE(b.top(), custom.top());

    ToolboxWindow *tools = open();
    QVERIFY(tools);
    QVERIFY(tools->isVisible());
    QVERIFY(tools->isWindow());
    QCOMPARE(tools->windowModality(), Qt::NonModal);
    // The window has six tabs; only the titles of tab 0 and tab 3 are pinned here.
    QCOMPARE(tools->tabs()->count(), 6);
    QCOMPARE(tools->tabs()->tabText(0), QStringLiteral("条件出号"));
    QCOMPARE(tools->tabs()->tabText(3), QStringLiteral("开奖历史"));
    tools->hide();
    // Hiding the window and clicking the button again must show the same object, not build a
    // second toolbox.
    QCOMPARE(open(), tools);
    QVERIFY(tools->isVisible());
    // Because the window is non-modal, the main window's button stays usable while the toolbox is
    // open.
    QVERIFY(button->isEnabled());
}

void TestToolboxWindow::filterCountFollowsTheConditions()
{
    open();
    // Index 2 is PK10, matching page_play(Lottery::Pk10, 6) below. 前六直选 takes six ordered,
    // distinct numbers out of ten, giving 10×9×8×7×6×5 = 151200 bets.
    choose(QStringLiteral("filterLottery"), 2);
    choose(QStringLiteral("filterPlay"), QStringLiteral("前六直选"));
    QLabel *count = f_->find<QLabel>(QStringLiteral("filterCount"));
    QVERIFY(count->text().contains(QStringLiteral("151200注")));

    f_->find<QLineEdit>(QStringLiteral("filterSumFrom"))->setText(QStringLiteral("20"));
    f_->find<QLineEdit>(QStringLiteral("filterSumTo"))->setText(QStringLiteral("25"));
    f_->find<QLineEdit>(QStringLiteral("filterPositionKills1"))->setText(QStringLiteral("01 02"));
    // The expected count comes from filtered_count over the same conditions rather than a fixed
    // number. The conditions are a sum of 20 to 25, and numbers 01 and 02 killed in position 1,
    // which sets bits 1 and 2 of the first position mask.
    BetConditions c;
    c.sum = std::pair{20, 25};
    c.positionKills[0] = (1u << 1) | (1u << 2);
    const PlayType *play = page_play(Lottery::Pk10, 6);
    QVERIFY(play);
    const int expected = filtered_count(play->shape, c);
    // The bounds prove the conditions actually cut something, so the label cannot pass just by
    // still showing the full 151200.
    QVERIFY(expected > 0 && expected < 151200);
    QVERIFY2(count->text().startsWith(QStringLiteral("符合条件：%1注").arg(expected)), qPrintable(count->text()));

    // A number outside the lottery says so instead of counting.
    f_->find<QLineEdit>(QStringLiteral("filterDans"))->setText(QStringLiteral("11"));
    // PK10 has no number 11, so the count label turns into an error note instead of a number.
    QVERIFY(count->text().startsWith(QStringLiteral("条件有误")));
}

void TestToolboxWindow::filterDrawClampsAndHandsOutLikeAPage()
{
    open();
    choose(QStringLiteral("filterLottery"), 0);
    choose(QStringLiteral("filterPlay"), QStringLiteral("前三直选"));
    // 前三直选 with form 0 keeps only the ten triples 000 to 999. The 50 wanted are therefore clamped
    // to 10, and the clamp label says so.
    f_->find<QCheckBox>(QStringLiteral("filterForm0"))->setChecked(true); // 豹子: 10 bets
    f_->find<QLineEdit>(QStringLiteral("filterWanted"))->setText(QStringLiteral("50"));
    f_->click(QStringLiteral("filterStart"));
    QVERIFY(f_->messages.shown.isEmpty());
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterClamp"))->text().contains(QStringLiteral("只有10注")));
    // The ten three-digit bets joined by single spaces come to 10×3 + 9 = 39 characters, the
    // length checked again after the refused start.
    QCOMPARE(f_->box(QStringLiteral("filterResult"))->text(),
             QStringLiteral("000 111 222 333 444 555 666 777 888 999"));
    // The 10 drawn bets are split into two halves of 5, which the copy-first and copy-second
    // buttons hand out.
    QCOMPARE(f_->label(QStringLiteral("filterFirstCount"))->caption(), QStringLiteral("5"));
    QCOMPARE(f_->label(QStringLiteral("filterSecondCount"))->caption(), QStringLiteral("5"));

    // A start refused for its count changes nothing on screen.
    f_->find<QLineEdit>(QStringLiteral("filterWanted"))->clear();
    f_->click(QStringLiteral("filterStart"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterClamp"))->text().contains(QStringLiteral("只有10注")));
    QCOMPARE(f_->box(QStringLiteral("filterResult"))->text().size(), 39);
    f_->messages.shown.clear();

    f_->click(QStringLiteral("filterCopyFirst"));
    // Copy-first puts only the first half on the fixture's clipboard: five bets separated by
    // single spaces.
    QCOMPARE(f_->clipboard.content.split(QLatin1Char(' ')).size(), 5);
    f_->click(QStringLiteral("filterExport"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QVERIFY(f_->messages.shown[0].text.startsWith(QStringLiteral("导出成功")));
    // The exported file's name is built from the tab, lottery, play and bet count; the * covers
    // whatever follows in the name.
    const QStringList files = QDir(f_->dir.path()).entryList({QStringLiteral("条件出号时时彩前三直选10注*.txt")});
    QCOMPARE(files.size(), 1);
}

void TestToolboxWindow::contradictoryConditionsDrawNothing()
{
    open();
    // Index 1 is 11选5; choicesSurviveARestart reads that title back for the same index.
    choose(QStringLiteral("filterLottery"), 1);
    choose(QStringLiteral("filterPlay"), QStringLiteral("任选五"));
    f_->find<QLineEdit>(QStringLiteral("filterWanted"))->setText(QStringLiteral("3"));
    f_->click(QStringLiteral("filterStart"));
    // Three bets are drawn, each ended by CRLF, so the result holds exactly three line breaks.
    QCOMPARE(f_->box(QStringLiteral("filterResult"))->text().count(QStringLiteral("\r\n")), 3);

    // With 5:0, all five numbers must be odd. 11选5 has six odd numbers: 01, 03, 05, 07, 09 and 11.
    // No two odd numbers are consecutive, so the no-consecutive box cuts nothing. Killing 01
    // leaves five odd numbers, exactly one bet; killing 03 as well leaves four, so no bet is left.
    choose(QStringLiteral("filterOddEven"), 1); // 5:0, six odd numbers
    f_->find<QCheckBox>(QStringLiteral("filterNoConsecutive"))->setChecked(true);
    f_->find<QLineEdit>(QStringLiteral("filterKills"))->setText(QStringLiteral("01"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterCount"))->text().startsWith(QStringLiteral("符合条件：1注")));
    f_->find<QLineEdit>(QStringLiteral("filterKills"))->setText(QStringLiteral("01 03"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterCount"))->text().startsWith(QStringLiteral("符合条件：0注")));
    // A start with zero matching bets brings one message and empties both the result and the
    // first-half count. By contrast, a start refused for its count keeps the earlier result.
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
    // In a group play the order inside a line does not matter, so 03 02 01, 02 03 01 and 01,02,03
    // are all the same bet.
    choose(QStringLiteral("setopsPlay"), QStringLiteral("前三组选")); // order does not matter
    // List A comes from the clipboard. Its lines are 03 02 01, then 04 05 06 twice, then a line
    // holding 12, a number 11选5 does not have. The count label below reads 3 bets, 2 of them
    // distinct, and 1 line.
    f_->clipboard.content = QStringLiteral("03 02 01\r\n04 05 06\r\n04 05 06\r\n01 02 12");
    f_->click(QStringLiteral("setopsPasteA"));
    // List B uses commas as separators and ends with a line break; both are accepted like spaces.
    f_->type(QStringLiteral("setopsListB"), QStringLiteral("01,02,03\r\n07 08 09\r\n"));
    f_->type(QStringLiteral("setopsListC"), QStringLiteral("06 05 04\r\n02 03 01"));
    // At least 2 of the 3 lists: 01 02 03 is in A, B and C, 04 05 06 is in A and C, and 07 08 09
    // is only in B. Two bets remain, each written with its numbers ascending and ended by CRLF.
    choose(QStringLiteral("setopsOperation"), int(SetOperation::AtLeast));
    f_->find<QSpinBox>(QStringLiteral("setopsAtLeast"))->setValue(2);
    f_->click(QStringLiteral("setopsRun"));
    QVERIFY(f_->messages.shown.isEmpty());
    QCOMPARE(f_->box(QStringLiteral("setopsResult"))->text(), QStringLiteral("01 02 03\r\n04 05 06\r\n"));
    // Of the two result bets, the first half holds one.
    QCOMPARE(f_->label(QStringLiteral("setopsFirstCount"))->caption(), QStringLiteral("1"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("setopsCountA"))->text().contains(QStringLiteral("3注，不同2注，1条")));
    QVERIFY(f_->find<QLabel>(QStringLiteral("setopsSummary"))->text().endsWith(QStringLiteral("运算后：2注")));

    // A minus B and C: both of A's bets appear in C, so the result is empty, and no message is
    // shown.
    choose(QStringLiteral("setopsOperation"), int(SetOperation::Difference));
    f_->click(QStringLiteral("setopsRun"));
    QVERIFY(f_->box(QStringLiteral("setopsResult"))->text().isEmpty());
    choose(QStringLiteral("setopsOperation"), int(SetOperation::Union));
    // Clearing A and B leaves only C. A union needs at least two lists, so the run is refused with
    // a message.
    f_->click(QStringLiteral("setopsClearA"));
    f_->click(QStringLiteral("setopsClearB"));
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown[0].text, QStringLiteral("请至少填入两个列表"));
}

void TestToolboxWindow::listsOverThePageLimitAreRefusedWhole()
{
    open();
    // Index 0 is 时时彩, the SSC lottery, which 前二直选 reads as two-digit bets.
    choose(QStringLiteral("setopsLottery"), 0);
    choose(QStringLiteral("setopsPlay"), QStringLiteral("前二直选"));
    f_->type(QStringLiteral("setopsListA"), QStringLiteral("12 34"));
    f_->type(QStringLiteral("setopsListB"), QStringLiteral("34"));
    // The union of A {12, 34} and B {34} is 12 34, the text that the refused run further down must
    // leave in place.
    f_->click(QStringLiteral("setopsRun"));
    const QString before = f_->box(QStringLiteral("setopsResult"))->text();
    QCOMPARE(before, QStringLiteral("12 34"));

    QString big;
    // The loop runs from 0 through the capacity inclusive, so it adds capacity + 1 entries, one
    // more than the limit the message names.
    for (int i = 0; i <= SscPage::kBigBaseCapacity; ++i)
        big += QStringLiteral("12 ");
    f_->type(QStringLiteral("setopsListB"), big);
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown[0].text, QStringLiteral("列表B：大底共有200001注，超过了200000注的上限，请分批粘贴"));
    // The whole run is refused; no truncated list is computed, and the previous result stays.
    QCOMPARE(f_->box(QStringLiteral("setopsResult"))->text(), before);
}

void TestToolboxWindow::listFilesAreReadOrRefused()
{
    ToolboxWindow *tools = open();
    const QString path = f_->dir.filePath(QStringLiteral("list.txt"));
    // The picker hook returns this path without showing a dialog and ignores the folder it is
    // offered.
    tools->setFilePicker([path](const QString &) { return path; });
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is written in GBK and must come back as the same text, so loading decodes GBK.
    file.write(gbk::encode(u"五星大底\r\n12345 67890"));
    file.close();
    // List C is filled with the file's text as it stands, heading line included; its bets are not
    // parsed when it loads.
    f_->click(QStringLiteral("setopsLoadC"));
    QCOMPARE(f_->box(QStringLiteral("setopsListC"))->text(), QStringLiteral("五星大底\r\n12345 67890"));

    QVERIFY(file.open(QIODevice::WriteOnly));
    // These ten bytes include control characters, so they are neither GBK nor UTF-8 text. The
    // check tab's load refuses them with one message and leaves its list empty.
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
    // Play index 1 of SSC is 后二直选, which reads the last two digits of each draw.
    choose(QStringLiteral("checkPlay"), 1); // 后二直选
    f_->type(QStringLiteral("checkHistory"),
             QStringLiteral("001 12345\r\n002 1234\r\n003 98700\r\n004 5 5 5 4 5\r\n005 11111"));
    f_->type(QStringLiteral("checkList"), QStringLiteral("45 00"));
    f_->click(QStringLiteral("checkRun"));
    const QAbstractItemModel *table = f_->find<QTableView>(QStringLiteral("checkTable"))->model();
    const auto cell = [table](int row, int column) { return table->index(row, column).data().toString(); };
    // There is one row per valid draw. Column 0 is the issue, column 2 is hit or miss, and column
    // 3 is the winning number, so row 1 is 003 with 00.
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->headerData(3, Qt::Horizontal).toString(), QStringLiteral("中奖号码"));
    QCOMPARE(cell(1, 0), QStringLiteral("003"));
    QCOMPARE(cell(1, 3), QStringLiteral("00"));
    QCOMPARE(cell(3, 2), QStringLiteral("不中"));
    // A hit is shown in green, a miss in the table's own colour.
    QCOMPARE(table->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0x00, 0x80, 0x00));
    QVERIFY(!table->index(3, 2).data(Qt::ForegroundRole).isValid());
    QVERIFY(f_->find<QLabel>(QStringLiteral("checkSummary"))
                ->text()
                .startsWith(QStringLiteral("共4期，中3期，中奖率75.00%，最长连续不中1期")));
    QVERIFY(
        f_->box(QStringLiteral("checkProblems"))->text().startsWith(QStringLiteral("第2行 002 1234：号码个数不对")));
    // The plot receives the hit flags in row order: three hits, then the miss of 005.
    QCOMPARE(f_->find<HitPlot>(QStringLiteral("checkPlot"))->hits(), (std::vector<bool>{true, true, true, false}));

    f_->click(QStringLiteral("checkCopy"));
    // Copy puts exactly tableText() on the clipboard, with tab-separated cells and CRLF at the end
    // of each row.
    QCOMPARE(f_->clipboard.content, tools->checkTab()->tableText());
    QVERIFY(f_->clipboard.content.contains(QStringLiteral("004\t55545\t中\t45\r\n")));
    // The plot paints offscreen without trouble.
    tools->tabs()->setCurrentIndex(2);
    QVERIFY(!f_->find<HitPlot>(QStringLiteral("checkPlot"))->grab().isNull());
}

void TestToolboxWindow::helpButtons_data()
{
    // Each row gives a button's object name and the heading its help text must begin with, inside
    // [* and *] and followed by two CRLFs.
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
    // The text must carry real content: more than 40 characters beyond the length of the heading.
    QVERIFY(f_->messages.shown[0].text.size() > entry.size() + 40);
}

namespace {

// findChild searches recursively by object name and returns null when nothing matches. It is used
// on windows built by restart(), which stand apart from the main window.
template <class T> T *child(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// Lets every layout take in what changed: a label's new text reaches the
// window one layout up at a time.
void settleLayouts()
{
    // Each round handles the layout requests posted so far, and those post requests for the layout
    // one level up. Eight rounds therefore cover eight levels of nesting.
    for (int i = 0; i < 8; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns an empty string when the file cannot be opened, so callers can check the result; on
    // success it returns the path it was given.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

} // namespace

void TestToolboxWindow::differenceWithoutListAIsRefused()
{
    // 差集 starts from list A; with A empty, B − C would be a list the player
    // never asked for.
    open();
    choose(QStringLiteral("setopsLottery"), 1);
    choose(QStringLiteral("setopsPlay"), QStringLiteral("前三直选"));
    // List A is left empty while B and C are filled. The refusal message names 列表A, and the result
    // stays empty.
    f_->type(QStringLiteral("setopsListB"), QStringLiteral("01 02 03\r\n01 02 04\r\n01 02 05"));
    f_->type(QStringLiteral("setopsListC"), QStringLiteral("01 02 04"));
    choose(QStringLiteral("setopsOperation"), int(SetOperation::Difference));
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QVERIFY2(f_->messages.shown[0].text.contains(QStringLiteral("列表A")), qPrintable(f_->messages.shown[0].text));
    QVERIFY(f_->box(QStringLiteral("setopsResult"))->text().isEmpty());

    // With A filled it is A minus the others.
    f_->type(QStringLiteral("setopsListA"), QStringLiteral("01 02 03\r\n01 02 04"));
    f_->click(QStringLiteral("setopsRun"));
    // The count is still one: this run adds no message. Both of A's bets appear in B or C, so the
    // result is empty.
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->box(QStringLiteral("setopsResult"))->text(), QString());
    // Now B is empty and C holds 01 02 04, which matches neither of A's bets, so A comes through
    // whole.
    f_->type(QStringLiteral("setopsListA"), QStringLiteral("01 02 03\r\n01 02 06"));
    f_->type(QStringLiteral("setopsListB"), QString());
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->box(QStringLiteral("setopsResult"))->text(), QStringLiteral("01 02 03\r\n01 02 06\r\n"));
}

void TestToolboxWindow::refusedRunsChangeNothing_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b"); // "big": one entry over the page's limit
    // "big" stands for a list the test body builds, one entry over SscPage::kBigBaseCapacity.
    QTest::newRow("list over the limit") << int(SetOperation::Union) << "12 34"
                                         << "big";
    QTest::newRow("one list") << int(SetOperation::Union) << "12 34"
                              << "";
    QTest::newRow("差集 without list A") << int(SetOperation::Difference) << ""
                                         << "34 56";
}

void TestToolboxWindow::refusedRunsChangeNothing()
{
    QFETCH(int, operation);
    QFETCH(QString, a);
    QFETCH(QString, b);
    open();
    choose(QStringLiteral("setopsLottery"), 0);
    choose(QStringLiteral("setopsPlay"), QStringLiteral("前二直选"));
    // The lone 7 does not fit 前二直选 and is left out, so the union is four bets. The first run also
    // fills the count labels, giving the refused run something to keep.
    f_->type(QStringLiteral("setopsListA"), QStringLiteral("12 34 7"));
    f_->type(QStringLiteral("setopsListB"), QStringLiteral("34 56"));
    f_->type(QStringLiteral("setopsListC"), QStringLiteral("56 78"));
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->box(QStringLiteral("setopsResult"))->text(), QStringLiteral("12 34 56 78"));

    // The list is built here, in the same way as in listsOverThePageLimitAreRefusedWhole: capacity
    // + 1 copies of "12 ".
    if (b == u"big") {
        b.clear();
        for (int i = 0; i <= SscPage::kBigBaseCapacity; ++i)
            b += QStringLiteral("12 ");
    }
    f_->type(QStringLiteral("setopsListA"), a);
    f_->type(QStringLiteral("setopsListB"), b);
    f_->type(QStringLiteral("setopsListC"), QString());
    choose(QStringLiteral("setopsOperation"), operation);
    // The snapshot covers the count labels of A, B and C, the summary, the result and the
    // first-half count; the labels of D and E are not included.
    const auto shown = [this] {
        QStringList texts;
        for (const QString &name : {QStringLiteral("setopsCountA"), QStringLiteral("setopsCountB"),
                                    QStringLiteral("setopsCountC"), QStringLiteral("setopsSummary")})
            texts << f_->find<QLabel>(name)->text();
        texts << f_->box(QStringLiteral("setopsResult"))->text()
              << f_->label(QStringLiteral("setopsFirstCount"))->caption();
        return texts;
    };
    const QStringList before = shown();
    // This keeps the comparison from passing on empty labels: count A and the summary must already
    // hold text from the first run.
    QVERIFY(!before[0].isEmpty() && !before[3].isEmpty());
    f_->click(QStringLiteral("setopsRun"));
    QCOMPARE(f_->messages.shown.size(), 1);
    // Each refusal shows exactly one message and leaves every snapshotted text unchanged.
    QCOMPARE(shown(), before);
}

void TestToolboxWindow::numberBoxesShowTheirFormat_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("play");
    QTest::addColumn<QString>("numbers"); // the placeholder of the number boxes
    QTest::newRow("ssc 前三直选") << 0 << "前三直选"
                                  << "如 0 3 7";
    QTest::newRow("11x5 前二直选") << 1 << "前二直选"
                                   << "如 01 05 09";
    QTest::newRow("11x5 任选五") << 1 << "任选五"
                                 << "如 01 05 09";
    QTest::newRow("pk10 前六直选") << 2 << "前六直选"
                                   << "如 01 05 10";
    QTest::newRow("ssc 后三组六") << 0 << "后三组六"
                                  << "如 0 3 7";
    QTest::newRow("ssc 前三组三") << 0 << "前三组三"
                                  << "如 0 3 7";
    QTest::newRow("ssc 定位胆") << 0 << "定位胆"
                                << "如 0 3 7";
    QTest::newRow("11x5 任选八") << 1 << "任选八"
                                 << "如 01 05 09";
    QTest::newRow("pk10 冠亚和") << 2 << "冠亚和"
                                 << "如 03 11 19";
}

void TestToolboxWindow::numberBoxesShowTheirFormat()
{
    QFETCH(int, lottery);
    QFETCH(QString, play);
    QFETCH(QString, numbers);
    ToolboxWindow *tools = open();
    choose(QStringLiteral("filterLottery"), lottery);
    choose(QStringLiteral("filterPlay"), play);
    // The chosen play's shape decides how many per-position boxes apply: positions 1 to shape.k.
    const BetShape shape = tools->filterTab()->play().shape;
    QStringList boxes{QStringLiteral("filterDans"), QStringLiteral("filterKills")};
    for (int i = 1; i <= shape.k; ++i)
        boxes << QStringLiteral("filterPositionDans%1").arg(i) << QStringLiteral("filterPositionKills%1").arg(i);
    for (const QString &name : boxes) {
        const QString hint = f_->find<QLineEdit>(name)->placeholderText();
        QCOMPARE(hint, numbers);
        // The example is one the box reads.
        QVERIFY2(parse_number_set(shape, hint.mid(2)).value_or(0) != 0, qPrintable(name));
    }
    // The sum and span examples are whole numbers bounding every bet of the
    // play: typed in, they leave the whole play.
    for (const QString &name :
         {QStringLiteral("filterSumFrom"), QStringLiteral("filterSumTo"), QStringLiteral("filterSpanFrom"),
          QStringLiteral("filterSpanTo"), QStringLiteral("filterWanted")}) {
        auto *box = f_->find<QLineEdit>(name);
        QVERIFY2(box->placeholderText().startsWith(QStringLiteral("如 ")), qPrintable(name));
        bool whole = false;
        box->placeholderText().mid(2).toInt(&whole);
        QVERIFY2(whole, qPrintable(name));
        // The wanted count's example is not a bound on the bets, so it is checked for form but not
        // typed in.
        if (name != u"filterWanted")
            box->setText(box->placeholderText().mid(2));
    }
    // With the sum and span bounds all set to their examples, every bet of the play passes, so the
    // count equals shape.total().
    QVERIFY2(f_->find<QLabel>(QStringLiteral("filterCount"))
                 ->text()
                 .startsWith(QStringLiteral("符合条件：%1注").arg(shape.total())),
             qPrintable(f_->find<QLabel>(QStringLiteral("filterCount"))->text()));
    // A bound one step inside the example cuts bets off: the examples are the
    // play's own extremes.
    auto *sumTo = f_->find<QLineEdit>(QStringLiteral("filterSumTo"));
    // Lowering the upper sum bound by one must drop some bets, which shows the example is the
    // play's largest sum and not just any number above it.
    sumTo->setText(QString::number(sumTo->text().toInt() - 1));
    QVERIFY(!f_->find<QLabel>(QStringLiteral("filterCount"))
                 ->text()
                 .startsWith(QStringLiteral("符合条件：%1注").arg(shape.total())));
}

void TestToolboxWindow::fileDialogStartsOnTheDesktopThenTheLastFolder()
{
    ToolboxWindow *tools = open();
    QVERIFY(QDir(f_->dir.path()).mkpath(QStringLiteral("lists")));
    const QString path = writeFile(f_->dir.filePath(QStringLiteral("lists/a.txt")), "12345");
    QStringList folders;
    // Records every starting folder the picker is offered and always hands back the same file.
    tools->setFilePicker([&](const QString &folder) {
        folders << folder;
        return path;
    });
    // The desktop folder is set to a path under the temporary folder; the first pick of a run must
    // start there.
    f_->desktop.folder = f_->dir.filePath(QStringLiteral("desk"));
    f_->click(QStringLiteral("setopsLoadA"));
    f_->click(QStringLiteral("checkHistoryLoad"));
    // The first pick starts on the desktop. The second starts in the folder of the file picked
    // first, even though it comes from another tab.
    QCOMPARE(folders, QStringList({f_->desktop.folder, f_->dir.filePath(QStringLiteral("lists"))}));

    // The last folder is this run's: a new toolbox starts on the desktop again.
    folders.clear();
    // A new toolbox does not inherit the last folder, so its first pick starts on the desktop
    // again.
    const std::unique_ptr<ToolboxWindow> next = restart();
    next->setFilePicker([&](const QString &folder) {
        folders << folder;
        // Returning an empty path acts as a cancel, and nothing is loaded.
        return QString();
    });
    child<VbButton>(next.get(), QStringLiteral("setopsLoadB"))->click();
    QCOMPARE(folders, QStringList({f_->desktop.folder}));
}

void TestToolboxWindow::ignoredInputsAreDisabled_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("k");      // k= is read
    QTest::addColumn<bool>("others"); // lists B to E are read
    QTest::newRow("并集") << int(SetOperation::Union) << false << true;
    QTest::newRow("交集") << int(SetOperation::Intersection) << false << true;
    QTest::newRow("差集") << int(SetOperation::Difference) << false << true;
    QTest::newRow("对称差") << int(SetOperation::SymmetricDifference) << false << true;
    // Dedupe reads list A only, so lists B to E and the k box are disabled.
    QTest::newRow("去重") << int(SetOperation::Dedupe) << false << false;
    QTest::newRow("至少k个") << int(SetOperation::AtLeast) << true << true;
}

void TestToolboxWindow::ignoredInputsAreDisabled()
{
    QFETCH(int, operation);
    QFETCH(bool, k);
    QFETCH(bool, others);
    open();
    // From every other operation, so that the state is the operation's own.
    for (int from = 0; from <= int(SetOperation::AtLeast); ++from) {
        choose(QStringLiteral("setopsOperation"), from);
        choose(QStringLiteral("setopsOperation"), operation);
        QCOMPARE(f_->find<QSpinBox>(QStringLiteral("setopsAtLeast"))->isEnabled(), k);
        QVERIFY(f_->box(QStringLiteral("setopsListA"))->widget()->isEnabled());
        QVERIFY(f_->button(QStringLiteral("setopsLoadA"))->isEnabled());
        // Of the lists B to E, only the first and the last are checked.
        for (const QString &letter : {QStringLiteral("B"), QStringLiteral("E")}) {
            QCOMPARE(f_->box(QStringLiteral("setopsList") + letter)->widget()->isEnabled(), others);
            QCOMPARE(f_->button(QStringLiteral("setopsPaste") + letter)->isEnabled(), others);
        }
    }
}

void TestToolboxWindow::playsAreNamedAlikeInEveryTab()
{
    open();
    for (int lottery = 0; lottery < 3; ++lottery) {
        QStringList titles;
        // The expected titles come from check_plays for the lottery. The play combos of all three
        // tabs must list them in the same order.
        for (const CheckPlay *p : check_plays(Lottery(lottery)))
            titles << p->title.toString();
        for (const QString &tab : {QStringLiteral("filter"), QStringLiteral("setops"), QStringLiteral("check")}) {
            choose(tab + QStringLiteral("Lottery"), lottery);
            auto *plays = f_->find<QComboBox>(tab + QStringLiteral("Play"));
            QStringList shown;
            for (int i = 0; i < plays->count(); ++i)
                shown << plays->itemText(i);
            QCOMPARE(shown, titles);
        }
    }
    // A reading of a two-digit SSC play draws the play's bets in every tab.
    choose(QStringLiteral("filterLottery"), 0);
    choose(QStringLiteral("filterPlay"), QStringLiteral("后二直选"));
    // SSC 后二直选 has 10×10 = 100 bets, which the filter tab counts as the whole play.
    QVERIFY(f_->find<QLabel>(QStringLiteral("filterCount"))->text().contains(QStringLiteral("全部100注")));
}

void TestToolboxWindow::choicesSurviveARestart()
{
    const QString listPath = writeFile(f_->dir.filePath(QStringLiteral("list.txt")), "123 456");
    const QString historyPath = writeFile(f_->dir.filePath(QStringLiteral("history.txt")), "001 0102030405060708091");
    // The place lies inside the available screen area, 30 and 40 pixels in, so the reloaded
    // geometry passes the on-screen check unchanged.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place(room.left() + 30, room.top() + 40, room.width() - 60, room.height() - 60);
    {
        const std::unique_ptr<ToolboxWindow> w = restart();
        QStringList picks{listPath, historyPath};
        // The paths are handed out in click order: the list file for set-operation list A first,
        // then the history file for the check tab.
        w->setFilePicker([&](const QString &) { return picks.takeFirst(); });
        const auto combo = [&](const QString &name) { return child<QComboBox>(w.get(), name); };
        const auto edit = [&](const QString &name) { return child<QLineEdit>(w.get(), name); };
        // Plays are remembered per lottery: 任选四 for 11选5 and 前四直选 for PK10. Going back to 11选5
        // brings 任选四 back even before any restart.
        combo(QStringLiteral("filterLottery"))->setCurrentIndex(1);
        combo(QStringLiteral("filterPlay"))->setCurrentText(QStringLiteral("任选四"));
        combo(QStringLiteral("filterLottery"))->setCurrentIndex(2);
        combo(QStringLiteral("filterPlay"))->setCurrentText(QStringLiteral("前四直选"));
        combo(QStringLiteral("filterLottery"))->setCurrentIndex(1);
        QCOMPARE(combo(QStringLiteral("filterPlay"))->currentText(), QStringLiteral("任选四"));
        edit(QStringLiteral("filterSumFrom"))->setText(QStringLiteral("20"));
        edit(QStringLiteral("filterDans"))->setText(QStringLiteral("03"));
        edit(QStringLiteral("filterPositionKills2"))->setText(QStringLiteral("05 06"));
        edit(QStringLiteral("filterWanted"))->setText(QStringLiteral("7"));
        combo(QStringLiteral("filterOddEven"))->setCurrentText(QStringLiteral("3:1"));
        child<QCheckBox>(w.get(), QStringLiteral("filterNoConsecutive"))->setChecked(true);

        combo(QStringLiteral("setopsLottery"))->setCurrentIndex(0);
        combo(QStringLiteral("setopsPlay"))->setCurrentText(QStringLiteral("后三直选"));
        combo(QStringLiteral("setopsOperation"))->setCurrentIndex(int(SetOperation::AtLeast));
        child<QSpinBox>(w.get(), QStringLiteral("setopsAtLeast"))->setValue(3);
        // List A is loaded from a file while list B is typed; only the file is meant to come back
        // after the restart.
        child<VbButton>(w.get(), QStringLiteral("setopsLoadA"))->click();
        child<VbListBox>(w.get(), QStringLiteral("setopsListB"))->setText(QStringLiteral("789"));

        combo(QStringLiteral("checkLottery"))->setCurrentIndex(2);
        combo(QStringLiteral("checkPlay"))->setCurrentText(QStringLiteral("前三直选"));
        child<VbButton>(w.get(), QStringLiteral("checkHistoryLoad"))->click();
        w->tabs()->setCurrentIndex(2);
        w->setGeometry(place);
        // Showing and then hiding the window fixes the geometry just set, and that geometry is
        // what the next toolbox restores.
        w->show();
        w->hide();
    }
    // Ending the block destroyed the first toolbox without any message being shown.
    QVERIFY(f_->messages.shown.isEmpty());
    const std::unique_ptr<ToolboxWindow> w = restart();
    const auto combo = [&](const QString &name) { return child<QComboBox>(w.get(), name)->currentText(); };
    const auto edit = [&](const QString &name) { return child<QLineEdit>(w.get(), name)->text(); };
    QCOMPARE(combo(QStringLiteral("filterLottery")), QStringLiteral("11选5"));
    QCOMPARE(combo(QStringLiteral("filterPlay")), QStringLiteral("任选四"));
    QCOMPARE(edit(QStringLiteral("filterSumFrom")), QStringLiteral("20"));
    QCOMPARE(edit(QStringLiteral("filterDans")), QStringLiteral("03"));
    QCOMPARE(edit(QStringLiteral("filterPositionKills2")), QStringLiteral("05 06"));
    QCOMPARE(edit(QStringLiteral("filterWanted")), QStringLiteral("7"));
    QCOMPARE(combo(QStringLiteral("filterOddEven")), QStringLiteral("3:1"));
    QVERIFY(child<QCheckBox>(w.get(), QStringLiteral("filterNoConsecutive"))->isChecked());
    // Switching to PK10 after the restart restores the play remembered for that lottery.
    child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->setCurrentIndex(2);
    QCOMPARE(combo(QStringLiteral("filterPlay")), QStringLiteral("前四直选"));

    QCOMPARE(combo(QStringLiteral("setopsLottery")), QStringLiteral("时时彩"));
    QCOMPARE(combo(QStringLiteral("setopsPlay")), QStringLiteral("后三直选"));
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("setopsOperation"))->currentIndex(), int(SetOperation::AtLeast));
    QCOMPARE(child<QSpinBox>(w.get(), QStringLiteral("setopsAtLeast"))->value(), 3);
    // The loaded file comes back from the file; the typed list does not.
    QCOMPARE(child<VbListBox>(w.get(), QStringLiteral("setopsListA"))->text(), QStringLiteral("123 456"));
    QVERIFY(child<VbListBox>(w.get(), QStringLiteral("setopsListB"))->text().isEmpty());

    QCOMPARE(combo(QStringLiteral("checkLottery")), QStringLiteral("PK10"));
    QCOMPARE(combo(QStringLiteral("checkPlay")), QStringLiteral("前三直选"));
    QCOMPARE(child<VbListBox>(w.get(), QStringLiteral("checkHistory"))->text(),
             QStringLiteral("001 0102030405060708091"));
    QCOMPARE(w->tabs()->currentIndex(), 2);
    QCOMPARE(w->geometry(), place);

    // The contents themselves are never stored, and nothing goes to mydata.ini.
    for (const auto &[key, value] : f_->toolboxStore.values) {
        // Every stored key lies under the toolbox's own prefix.
        QVERIFY2(key.startsWith(QStringLiteral("qimora_toolbox/")), qPrintable(key));
        QVERIFY2(!value.contains(QStringLiteral("123 456")) && !value.contains(QStringLiteral("789")), qPrintable(key));
    }
    // The main program's settings file is never created by the toolbox.
    QVERIFY(!QFile::exists(f_->services.settingsPath));

    // A list typed over a loaded file is no longer that file's.
    child<VbListBox>(w.get(), QStringLiteral("setopsListA"))->setText(QStringLiteral("111"));
    // remember() writes the store on demand. Text typed over a loaded list clears that list's file
    // entry, so a later restart will not reload the file.
    w->remember();
    QCOMPARE(f_->toolboxStore.values[QStringLiteral("qimora_toolbox/setops/fileA")], QString());
}

void TestToolboxWindow::storedValuesThatNoLongerFitAreIgnored_data()
{
    QTest::addColumn<QString>("key"); // section/key in the toolbox's store
    QTest::addColumn<QString>("value");
    QTest::newRow("unknown play") << "filter/play_ssc"
                                  << "六星直选";
    QTest::newRow("unknown lottery") << "filter/lottery"
                                     << "双色球";
    QTest::newRow("ratio no longer offered") << "filter/oddEven"
                                             << "9:0";
    QTest::newRow("operation out of range") << "setops/operation"
                                            << "17";
    QTest::newRow("k out of range") << "setops/atLeast"
                                    << "9";
    QTest::newRow("list file gone") << "setops/fileA"
                                    << "/nonexistent/a.txt";
    QTest::newRow("tab out of range") << "window/tab"
                                      << "7";
    QTest::newRow("geometry off every screen") << "window/geometry"
                                               << "-30000,-30000,900,600";
    QTest::newRow("geometry malformed") << "window/geometry"
                                        << "12,abc";
    QTest::newRow("geometry of no size") << "window/geometry"
                                         << "10,10,0,0";
    // An empty key marks the row in which the store fails every read instead of holding a bad
    // value.
    QTest::newRow("store unreadable") << ""
                                      << "";
}

void TestToolboxWindow::storedValuesThatNoLongerFitAreIgnored()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Only one stored value is bad in each row, so any difference from the defaults below comes
    // from that value.
    if (key.isEmpty())
        f_->toolboxStore.failReads = true;
    else
        f_->toolboxStore.values[QStringLiteral("qimora_toolbox/") + key] = value;
    const std::unique_ptr<ToolboxWindow> w = restart();
    w->show();
    QVERIFY(f_->messages.shown.isEmpty());
    // These are the defaults: the first lottery, 前二直选, the first odd-even ratio, the first
    // operation, k of 2, tab 0 and an empty list A.
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterPlay"))->currentText(), QStringLiteral("前二直选"));
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterOddEven"))->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("setopsOperation"))->currentIndex(), 0);
    QCOMPARE(child<QSpinBox>(w.get(), QStringLiteral("setopsAtLeast"))->value(), 2);
    QVERIFY(child<VbListBox>(w.get(), QStringLiteral("setopsListA"))->text().isEmpty());
    QCOMPARE(w->tabs()->currentIndex(), 0);
    // A rejected or malformed geometry still leaves the window of nonzero size and overlapping its
    // screen.
    const QRect room = w->screen()->availableGeometry();
    QVERIFY(room.intersects(w->geometry()));
    QVERIFY(w->width() > 0 && w->height() > 0);
    // Still usable: a choice made now is remembered.
    child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->setCurrentIndex(2);
    // Reads are restored before remember(), and lottery index 2 is stored under the name "pk10",
    // so a store that failed at start still takes new choices.
    f_->toolboxStore.failReads = false;
    w->remember();
    QCOMPARE(f_->toolboxStore.values[QStringLiteral("qimora_toolbox/filter/lottery")], QStringLiteral("pk10"));
}

void TestToolboxWindow::opensOnThePageInFront()
{
    // The stored lottery for the filter and check tabs is pk10, but the page in front (index 1)
    // decides the lottery of every tab. The stored plays for 11选5 still apply.
    f_->toolboxStore.values[QStringLiteral("qimora_toolbox/filter/lottery")] = QStringLiteral("pk10");
    f_->toolboxStore.values[QStringLiteral("qimora_toolbox/check/lottery")] = QStringLiteral("pk10");
    f_->toolboxStore.values[QStringLiteral("qimora_toolbox/filter/play_11x5")] = QStringLiteral("任选四");
    f_->toolboxStore.values[QStringLiteral("qimora_toolbox/setops/play_11x5")] = QStringLiteral("前三组选");
    f_->window->switch_lottery(1);
    ToolboxWindow *tools = open();
    QVERIFY(tools);
    for (const QString &tab : {QStringLiteral("filter"), QStringLiteral("setops"), QStringLiteral("check")})
        QCOMPARE(f_->find<QComboBox>(tab + QStringLiteral("Lottery"))->currentIndex(), 1);
    QCOMPARE(f_->find<QComboBox>(QStringLiteral("filterPlay"))->currentText(), QStringLiteral("任选四"));
    QCOMPARE(f_->find<QComboBox>(QStringLiteral("setopsPlay"))->currentText(), QStringLiteral("前三组选"));
    // 任选四 picks four numbers, so the filter tab's shape has k = 4.
    QCOMPARE(tools->filterTab()->play().shape.k, 4);

    // Opened again from another page, it follows that page.
    tools->hide();
    // Opening again after switching the page to index 2 moves every tab's lottery to index 2,
    // overriding the lottery the window had.
    f_->window->switch_lottery(2);
    open();
    for (const QString &tab : {QStringLiteral("filter"), QStringLiteral("setops"), QStringLiteral("check")})
        QCOMPARE(f_->find<QComboBox>(tab + QStringLiteral("Lottery"))->currentIndex(), 2);
}

void TestToolboxWindow::theStoreIsAFileOfItsOwn()
{
    // The program's store: an INI file in the user's settings folder.
    QTemporaryDir folder;
    // Points the services at a QtSettingsStore over a temporary folder instead of the fixture's
    // toolboxStore, so the real file format is exercised.
    QtSettingsStore store(folder.path());
    f_->services.toolboxStore = &store;
    {
        const std::unique_ptr<ToolboxWindow> w = restart();
        child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->setCurrentIndex(2);
        child<QComboBox>(w.get(), QStringLiteral("filterPlay"))->setCurrentText(QStringLiteral("前四直选"));
        child<QLineEdit>(w.get(), QStringLiteral("filterDans"))->setText(QStringLiteral("01 05"));
    }
    const QString file = folder.filePath(QStringLiteral("qimora_toolbox.conf"));
    QVERIFY(QFile::exists(file));
    // The store is one file and nothing else appears in its folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("qimora_toolbox.conf")});
    {
        const std::unique_ptr<ToolboxWindow> w = restart();
        QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterPlay"))->currentText(), QStringLiteral("前四直选"));
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("filterDans"))->text(), QStringLiteral("01 05"));
    }

    // A damaged file costs the remembered choices, nothing more.
    const char damaged[] = "[filter\x00\xff\nlottery=\xfe\xfd\n[window]\ngeometry=1,2\n";
    QVERIFY(!writeFile(file, QByteArray(damaged, sizeof damaged - 1)).isEmpty());
    const std::unique_ptr<ToolboxWindow> w = restart();
    w->show();
    QVERIFY(f_->messages.shown.isEmpty());
    // The damaged lottery value falls back to index 0, and the geometry that is too short is
    // ignored.
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->currentIndex(), 0);
    QVERIFY(w->screen()->availableGeometry().intersects(w->geometry()));
}

void TestToolboxWindow::fitsASmallScreen()
{
    // The small screen size that every tab must fit into.
    const QSize small(960, 600);
    const std::unique_ptr<ToolboxWindow> fresh = restart();
    // It opens within the screen, or at its least size where the screen is smaller still.
    const QSize room = fresh->screen()->availableGeometry().size();
    // A fresh window opens within the available screen, except where its minimum size hint is
    // larger than the screen.
    QVERIFY(fresh->width() <= std::max(room.width(), fresh->minimumSizeHint().width()));
    QVERIFY(fresh->height() <= std::max(room.height(), fresh->minimumSizeHint().height()));

    ToolboxWindow *tools = open();
    QVERIFY(tools->minimumSize().width() <= small.width() && tools->minimumSize().height() <= small.height());
    tools->resize(small);
    for (int tab = 0; tab < tools->tabs()->count(); ++tab) {
        tools->tabs()->setCurrentIndex(tab);
        // The layouts are let settle before sizes are read, since switching tabs can change what
        // the layouts ask for.
        settleLayouts();
        // Switching tabs must not resize the window away from the small size.
        QCOMPARE(tools->size(), small);
        QVERIFY2(
            tools->minimumSizeHint().width() <= small.width() && tools->minimumSizeHint().height() <= small.height(),
            qPrintable(
                QStringLiteral("%1x%2").arg(tools->minimumSizeHint().width()).arg(tools->minimumSizeHint().height())));
        QWidget *page = tools->tabs()->widget(tab);
        for (QWidget *w : page->findChildren<QWidget *>()) {
            // These widgets count as controls, meaning things a user reads or works; bare
            // containers are skipped.
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                                 qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
                                 qobject_cast<QLabel *>(w) || qobject_cast<HitPlot *>(w) ||
                                 qobject_cast<QLineEdit *>(w);
            // The parts of a control (a table's empty header, a spin box's
            // text) are its own business.
            bool part = false;
            // Walks up to the tab page and marks the widget as a part if any ancestor is a scroll
            // area, spin box or combo box.
            for (QWidget *up = w->parentWidget(); up && up != page; up = up->parentWidget())
                part = part || qobject_cast<QAbstractScrollArea *>(up) || qobject_cast<QAbstractSpinBox *>(up) ||
                       qobject_cast<QComboBox *>(up);
            // Only visible controls that are not parts of another control are measured.
            if (!control || part || !w->isVisible())
                continue;
            // The rectangle is mapped into window coordinates so it can be compared with
            // tools->rect().
            const QRect r(w->mapTo(tools, QPoint(0, 0)), w->size());
            const QString what = QStringLiteral("tab %1 %2 %3 at %4,%5 %6x%7")
                                     .arg(tab)
                                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                                     .arg(r.x())
                                     .arg(r.y())
                                     .arg(r.width())
                                     .arg(r.height());
            QVERIFY2(tools->rect().contains(r), qPrintable(what));
            QVERIFY2(r.width() > 0 && r.height() > 0, qPrintable(what));
            // A control must be at least as tall as its hint, capped at 16 pixels. That catches
            // controls squeezed flat without asking tall ones for their full hint.
            QVERIFY2(r.height() >= std::min(w->minimumSizeHint().height(), 16), qPrintable(what));
        }
    }

    // A 大底运算 run with long counts and summary wraps them: the window
    // wants no more room than before.
    tools->tabs()->setCurrentIndex(1);
    settleLayouts();
    // The minimum size the set-operation tab needs before a run fills its labels with long text.
    const QSize least = tools->minimumSizeHint();
    choose(QStringLiteral("setopsLottery"), 1);
    choose(QStringLiteral("setopsPlay"), QStringLiteral("前三组选"));
    QString junk;
    // Twelve lines of seven numbers, which do not fit 前三组选. Every count label therefore notes
    // ignored lines, making the labels long.
    for (int i = 0; i < 12; ++i)
        junk += QStringLiteral("01 02 03 04 05 06 07\r\n");
    for (const QString &letter :
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")})
        f_->type(QStringLiteral("setopsList") + letter, QStringLiteral("01 02 03\r\n") + junk);
    f_->click(QStringLiteral("setopsRun"));
    QVERIFY(f_->find<QLabel>(QStringLiteral("setopsCountA"))->text().contains(QStringLiteral("已忽略")));
    settleLayouts();
    // The long count and summary texts wrap instead of widening the window's least size.
    QVERIFY2(tools->minimumSizeHint().width() <= least.width(),
             qPrintable(QString::number(tools->minimumSizeHint().width())));
    QCOMPARE(tools->size(), small);
}

void TestToolboxWindow::listsWithoutBetsAreNotHandedOut_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("emptyResult"); // after a set operation that left no bet
    // Four buttons on each of the two panels, pressed before anything was drawn: eight rows.
    for (const char *panel : {"filter", "setops"}) {
        for (const char *b : {"CopyAll", "CopyFirst", "CopySecond", "Export"})
            QTest::addRow("%s%s before any list", panel, b)
                << QString::fromLatin1(panel) + QString::fromLatin1(b) << false;
    }
    // The same four set-operation buttons after a run that left nothing.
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
    // PK10 play 0, with lists A and B holding the same two bets in a different order. The
    // difference is empty whatever the play's order rules.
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
    // The marker text and counters are taken just before the click, so any clipboard write, toast
    // or file shows up as a change.
    f_->clipboard.content = QStringLiteral("<untouched>");
    const int writes = f_->clipboard.writeAttempts;
    const int toasts = f_->toast.shown;
    // Export goes to the desktop folder, so an unchanged file listing there means no file was
    // written.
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

// "关于" names the version and where the licences of the program, of Qt and
// of the runtime it ships with are, and where Qt's source is.
void TestToolboxWindow::aboutShowsTheVersionAndTheNotices()
{
    open();
    f_->click(QStringLiteral("toolboxAbout"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown[0].title, QStringLiteral("关于"));
    const QString text = f_->messages.shown[0].text;
    for (const QString &part :
         {QStringLiteral("版本 " QIMORA_VERSION), QStringLiteral("LICENSES\\Qimora.txt"), QStringLiteral("LGPL-3.0"),
          QStringLiteral("sources.debian.org/src/qt6-base/"), QStringLiteral("MinGW-w64")})
        QVERIFY2(text.contains(part), qPrintable(part));
    // Every licence file it names is in the source's LICENSES folder.
    const QDir licences(QStringLiteral(QIMORA_SOURCE_ROOT "/LICENSES"));
    for (const QString &file : {QStringLiteral("LGPL-3.0.txt"), QStringLiteral("GPL-3.0.txt")})
        QVERIFY2(QFileInfo(licences.filePath(file)).size() > 1000, qPrintable(file));
}

void TestToolboxWindow::toleranceCountsAtLeastKConditions()
{
    // PK10 定位胆 with three conditions: every one of them, then at least
    // two; the count is the exact one either way, and the note says so.
    const std::unique_ptr<ToolboxWindow> w = restart();
    child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->setCurrentIndex(2);
    child<QComboBox>(w.get(), QStringLiteral("filterPlay"))->setCurrentText(QStringLiteral("定位胆"));
    QVERIFY(child<QLineEdit>(w.get(), QStringLiteral("filterPositionDans10"))->isVisibleTo(w.get()));
    child<QLineEdit>(w.get(), QStringLiteral("filterPositionDans10"))->setText(QStringLiteral("01 02 03"));
    child<QLineEdit>(w.get(), QStringLiteral("filterKills"))->setText(QStringLiteral("02"));
    child<QComboBox>(w.get(), QStringLiteral("filterBigSmall"))->setCurrentText(QStringLiteral("0:1"));
    BetConditions c;
    // Bits 1 to 3 of position 10's mask stand for 01, 02 and 03; anyKills bit 2 kills 02; big = 0
    // asks for no big number (0:1). That makes three conditions in all.
    c.positionDans[9] = 0b1110;
    c.anyKills = 1u << 2;
    c.big = 0;
    // 定位胆 is counted over the positional shape, whose 100 bets the note names as the whole.
    const BetShape shape = positional_shape(Lottery::Pk10);
    QLabel *count = child<QLabel>(w.get(), QStringLiteral("filterCount"));
    QCOMPARE(count->text(), QStringLiteral("符合条件：%1注（全部100注）").arg(filtered_count(shape, c)));
    child<QSpinBox>(w.get(), QStringLiteral("filterAtLeast"))->setValue(2);
    c.atLeast = 2;
    // Meeting two of the three conditions lets in more bets than meeting all three, so the
    // tolerance note reports a distinct, larger count.
    const int tolerant = filtered_count(shape, c);
    BetConditions every = c;
    every.atLeast = 0;
    QVERIFY(tolerant > filtered_count(shape, every));
    QCOMPARE(count->text(),
             QStringLiteral("符合条件：%1注（全部100注）；容错：已设3个条件，至少满足2个").arg(tolerant));

    // A draw takes only bets that meet two of the three.
    child<QLineEdit>(w.get(), QStringLiteral("filterWanted"))->setText(QStringLiteral("1000"));
    child<VbButton>(w.get(), QStringLiteral("filterStart"))->click();
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("filterClamp"))->text(),
             QStringLiteral("符合条件的只有%1注，已出%1注（要求1000注）").arg(tolerant));
}

void TestToolboxWindow::schemesAreSavedChosenRenamedAndDeleted()
{
    const std::unique_ptr<ToolboxWindow> w = restart();
    const auto edit = [&](const QString &name) { return child<QLineEdit>(w.get(), name); };
    const auto press = [&](const QString &name) { child<VbButton>(w.get(), name)->click(); };
    // The scheme combo starts with one entry before any scheme is saved.
    QComboBox *schemes = child<QComboBox>(w.get(), QStringLiteral("filterSchemes"));
    QComboBox *play = child<QComboBox>(w.get(), QStringLiteral("filterPlay"));
    QLabel *count = child<QLabel>(w.get(), QStringLiteral("filterCount"));

    // Saving needs a name.
    press(QStringLiteral("filterSchemeSave"));
    QCOMPARE(f_->messages.shown.size(), 1);
    QCOMPARE(f_->messages.shown.last().text, QStringLiteral("请先填写方案名称"));
    QCOMPARE(schemes->count(), 1);

    play->setCurrentText(QStringLiteral("中三组六"));
    edit(QStringLiteral("filterSumFrom"))->setText(QStringLiteral("10"));
    edit(QStringLiteral("filterDans"))->setText(QStringLiteral("3"));
    // The count of 甲's conditions, to be matched when 甲 is chosen again.
    const QString countA = count->text();
    edit(QStringLiteral("filterSchemeName"))->setText(QStringLiteral("甲"));
    press(QStringLiteral("filterSchemeSave"));
    child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->setCurrentIndex(2);
    play->setCurrentText(QStringLiteral("冠亚和"));
    edit(QStringLiteral("filterSumFrom"))->clear();
    edit(QStringLiteral("filterDans"))->clear();
    edit(QStringLiteral("filterKills"))->setText(QStringLiteral("19"));
    edit(QStringLiteral("filterSchemeName"))->setText(QStringLiteral("乙"));
    press(QStringLiteral("filterSchemeSave"));
    // Two saved schemes plus the first entry make three; the scheme saved last is the one chosen.
    QCOMPARE(schemes->count(), 3);
    QCOMPARE(schemes->currentText(), QStringLiteral("乙"));

    // Choosing 甲 brings its play and every box back, and empties the rest.
    schemes->setCurrentText(QStringLiteral("甲"));
    // setCurrentText does not emit activated, the signal a user's choice emits, so it is emitted
    // here to make the tab load the scheme.
    Q_EMIT schemes->activated(schemes->currentIndex());
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->currentIndex(), 0);
    QCOMPARE(play->currentText(), QStringLiteral("中三组六"));
    QCOMPARE(edit(QStringLiteral("filterSumFrom"))->text(), QStringLiteral("10"));
    // 甲 had no killed numbers, so the kills box that 乙's settings filled is emptied.
    QCOMPARE(edit(QStringLiteral("filterKills"))->text(), QString());
    QCOMPARE(count->text(), countA);

    // Renaming to a taken name is refused; to a free one keeps the place.
    edit(QStringLiteral("filterSchemeName"))->setText(QStringLiteral("乙"));
    press(QStringLiteral("filterSchemeRename"));
    QCOMPARE(f_->messages.shown.last().text, QStringLiteral("已有名为“乙”的方案，请换一个名称"));
    edit(QStringLiteral("filterSchemeName"))->setText(QStringLiteral("丙"));
    press(QStringLiteral("filterSchemeRename"));
    // A rename keeps the scheme at index 1 and keeps it chosen.
    QCOMPARE(schemes->itemText(1), QStringLiteral("丙"));
    QCOMPARE(schemes->currentText(), QStringLiteral("丙"));

    // Deleting 丙 moves 乙 up to index 1 and returns the choice to index 0. No message is added: the
    // two shown are the refusals above.
    press(QStringLiteral("filterSchemeDelete"));
    QCOMPARE(schemes->count(), 2);
    QCOMPARE(schemes->itemText(1), QStringLiteral("乙"));
    QCOMPARE(schemes->currentIndex(), 0);
    QCOMPARE(f_->messages.shown.size(), 2);
}

void TestToolboxWindow::schemesTravelAsFilesAndComeBackAfterARestart()
{
    QString exported;
    {
        const std::unique_ptr<ToolboxWindow> w = restart();
        child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->setCurrentIndex(1);
        child<QComboBox>(w.get(), QStringLiteral("filterPlay"))->setCurrentText(QStringLiteral("任选七"));
        child<QCheckBox>(w.get(), QStringLiteral("filterNoConsecutive"))->setChecked(true);
        // Tolerance 1, so the exported file carries a non-default atLeast value.
        child<QSpinBox>(w.get(), QStringLiteral("filterAtLeast"))->setValue(1);
        child<QLineEdit>(w.get(), QStringLiteral("filterSchemeName"))->setText(QStringLiteral("每日"));
        child<VbButton>(w.get(), QStringLiteral("filterSchemeSave"))->click();
        child<VbButton>(w.get(), QStringLiteral("filterSchemeExport"))->click();
        QCOMPARE(f_->messages.shown.size(), 1);
        // Export writes to the desktop, naming the file from a fixed prefix and the scheme's name.
        exported = QDir(f_->desktop.folder).filePath(QStringLiteral("条件方案_每日.txt"));
        QCOMPARE(f_->messages.shown.last().text, QStringLiteral("方案已导出到桌面\n文件名称:条件方案_每日.txt"));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The exported file is decoded as GBK and parsed back, and the play's title must survive
        // the round trip.
        const Result<FilterScheme> scheme = parse_scheme_file(gbk::decode(file.readAll()));
        QVERIFY(scheme);
        QCOMPARE(scheme->play->title, QStringLiteral("任选七"));

        // Importing it again while the name is taken changes nothing.
        w->setFilePicker([&](const QString &) { return exported; });
        child<VbButton>(w.get(), QStringLiteral("filterSchemeImport"))->click();
        QCOMPARE(f_->messages.shown.last().text,
                 QStringLiteral("方案未导入：已有名为“每日”的方案，请先将它改名或删除"));
        // Deleting the scheme frees its name for the import further down.
        child<VbButton>(w.get(), QStringLiteral("filterSchemeDelete"))->click();
        // A file from another version is refused with the reason, nothing added.
        const QString other = writeFile(f_->dir.filePath(QStringLiteral("other.txt")),
                                        QStringLiteral("Qimora条件方案 2\r\n名称=新\r\n").toUtf8());
        w->setFilePicker([&](const QString &) { return other; });
        child<VbButton>(w.get(), QStringLiteral("filterSchemeImport"))->click();
        QCOMPARE(f_->messages.shown.last().text,
                 QStringLiteral("方案未导入：方案文件的版本是“2”，本程序只能读取版本1的方案"));
        // Only the first entry is left, so the refused file added nothing.
        QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterSchemes"))->count(), 1);
        // The exported file brings the scheme back, chosen.
        w->setFilePicker([&](const QString &) { return exported; });
        child<VbButton>(w.get(), QStringLiteral("filterSchemeImport"))->click();
        QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterSchemes"))->currentText(), QStringLiteral("每日"));
        // The scheme stays the last one used even after the lottery changes.
        child<QComboBox>(w.get(), QStringLiteral("filterLottery"))->setCurrentIndex(0);
        w->hide();
    }
    // The toolbox reopens with the scheme last used chosen.
    const std::unique_ptr<ToolboxWindow> w = restart();
    QCOMPARE(child<QComboBox>(w.get(), QStringLiteral("filterSchemes"))->currentText(), QStringLiteral("每日"));
    QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("filterSchemeName"))->text(), QStringLiteral("每日"));
    // Three messages in all: the export note, the taken-name refusal and the version refusal. The
    // successful import and the restart add none.
    QCOMPARE(f_->messages.shown.size(), 3);
}

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included here. The member
// definitions after it still compile, because moc needs only the declarations above.
QTEST_MAIN(TestToolboxWindow)
#include "test_toolbox_window.moc"

void TestToolboxWindow::textAreasAreThePagesListBox_data()
{
    // Each row gives a box's object name, the accessible name it must carry, and whether it is
    // read-only.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("filter result") << QStringLiteral("filterResult") << QStringLiteral("结果") << true;
    QTest::newRow("set-operation list A") << QStringLiteral("setopsListA") << QStringLiteral("列表A") << false;
    QTest::newRow("set-operation list E") << QStringLiteral("setopsListE") << QStringLiteral("列表E") << false;
    QTest::newRow("set-operation result") << QStringLiteral("setopsResult") << QStringLiteral("结果") << true;
    QTest::newRow("draw history") << QStringLiteral("checkHistory") << QStringLiteral("开奖历史") << false;
    QTest::newRow("checked list") << QStringLiteral("checkList") << QStringLiteral("号码列表") << false;
    QTest::newRow("skipped lines") << QStringLiteral("checkProblems") << QStringLiteral("跳过的行") << true;
}

// A list of 200,000 entries is shown, pasted and scrolled in the toolbox as
// fast as on a page only in the pages' own list box; a text document under
// it would freeze the window for as long again as the work.
void TestToolboxWindow::textAreasAreThePagesListBox()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(bool, readOnly);
    ToolboxWindow *tools = open();
    // No QPlainTextEdit exists anywhere in the toolbox, so every text area is a VbListBox.
    QVERIFY(tools->findChildren<QPlainTextEdit *>().isEmpty());
    auto *box = f_->find<VbListBox>(name);
    QVERIFY2(box, qPrintable(name));
    QCOMPARE(box->isReadOnly(), readOnly);
    QCOMPARE(box->accessibleName(), spoken);
}

// The keyboard works in the toolbox's lists as in a page's boxes: Ctrl+V
// pastes into a list (and forgets the file it came from), a read-only
// result takes no keys, and Ctrl+A, Ctrl+C copy the result with plain line
// breaks.
void TestToolboxWindow::listsAreEditedFromTheKeyboardAsOnThePages()
{
    ToolboxWindow *tools = open();
    tools->activateWindow();
    // The window system reports it active before the application does.
    QTRY_COMPARE(QApplication::activeWindow(), tools);
    tools->tabs()->setCurrentIndex(1);
    choose(QStringLiteral("setopsLottery"), 0);
    choose(QStringLiteral("setopsPlay"), QStringLiteral("后二直选"));
    auto *listA = f_->find<VbListBox>(QStringLiteral("setopsListA"));
    auto *listB = f_->find<VbListBox>(QStringLiteral("setopsListB"));
    QVERIFY(listA && listB);
    // This test uses the application's own clipboard, since the key handling in the list box is
    // what is being tested.
    QGuiApplication::clipboard()->setText(QStringLiteral("12 34\n56"));
    listA->setFocus();
    QTest::keyClick(listA, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V pastes the clipboard's LF line breaks as CRLF.
    QCOMPARE(listA->text(), QStringLiteral("12 34\r\n56"));
    listB->setFocus();
    // List B is typed key by key: 34, 56 and 78.
    QTest::keyClicks(listB, QStringLiteral("34 56 78"));
    choose(QStringLiteral("setopsOperation"), int(SetOperation::Intersection));
    f_->click(QStringLiteral("setopsRun"));
    auto *result = f_->find<VbListBox>(QStringLiteral("setopsResult"));
    // A's bets {12, 34, 56} meet B's {34, 56, 78} in 34 and 56.
    QCOMPARE(result->text(), QStringLiteral("34 56"));

    result->setFocus();
    // Typing and Delete do nothing in the read-only result.
    QTest::keyClicks(result, QStringLiteral("99"));
    QTest::keyClick(result, Qt::Key_Delete);
    QCOMPARE(result->text(), QStringLiteral("34 56"));
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+A then Ctrl+C copies the whole result as it reads.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("34 56"));
}

// A button pressed from the keyboard has the focus again once its action is
// over, ready for the next key; a box the user clicked while the action
// waited on the clipboard keeps it, with what was typed there.
void TestToolboxWindow::focusComesBackToThePressedButtonUnlessMoved()
{
    ToolboxWindow *tools = open();
    tools->activateWindow();
    // The window system reports it active before the application does.
    QTRY_COMPARE(QApplication::activeWindow(), tools);
    tools->tabs()->setCurrentIndex(1);
    auto *paste = f_->find<VbButton>(QStringLiteral("setopsPasteA"));
    auto *listB = f_->find<VbListBox>(QStringLiteral("setopsListB"));
    QVERIFY(paste && listB);
    f_->clipboard.content = QStringLiteral("12345");

    paste->setFocus();
    // Return presses the focused button, which pastes list A from the fixture's clipboard.
    QTest::keyClick(paste, Qt::Key_Return);

    QCOMPARE(f_->box(QStringLiteral("setopsListA"))->text(), QStringLiteral("12345"));
    // After the paste, focus is back on the button that was pressed.
    QCOMPARE(QApplication::focusWidget(), paste);

    // Another program holds the clipboard for a moment: the paste waits.
    f_->clipboard.busyReads = 1;
    bool yielded = false;
    f_->loop.onYield = [&] {
        yielded = true;
        // During the wait, focus moves to list B as if clicked, and a key is typed there.
        listB->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    };
    QTest::keyClick(paste, Qt::Key_Return);
    QVERIFY(yielded);
    // A key typed after the paste finished must still land in list B.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), listB);
    // Both keys reached list B, so the paste did not pull focus back to its button once the user
    // had moved it.
    QCOMPARE(listB->text(), QStringLiteral("12"));
}
