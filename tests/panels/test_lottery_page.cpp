// What every lottery page shares: the list operations, exercised on the
// SSC page, and the layout tables with the behaviours the shared page runs
// for all three (clear, separators, start, copies, export, dans, big-base
// clear and refusal), one data row a lottery, driven through the window's
// buttons and boxes over the test doubles.
#include "bet_lists.h"
#include "page_fixture.h"

#include "common/text_rules.h"
#include "lottery/export_name.h"
#include "lottery/line_big_base.h"
#include "panels/lottery_page.h"
#include "panels/page_layout.h"
#include "panels/ssc_page.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What a user types into the win box for the first bet of a result box:
// SSC the bet's digits, PK10 each number by its last digit.
QString typedForFirstBet(int lottery, const QString &results)
{
    // SSC's first bet is the first entry betsOf finds; 11x5 and PK10 take the first line.
    const QString bet = lottery == 0 ? betsOf(results).constFirst() : linesOf(results).constFirst();
    if (lottery == 0)
        return bet;
    QString typed;
    // PK10 entries are two digits and a separator, so indexes 1, 4, 7… are each entry's last
    // digit: "01 02 03" gives "123". columnClear calls this only where the page has a win check,
    // which 11x5 lacks.
    for (qsizetype i = 1; i < bet.size(); i += 3)
        typed += bet[i];
    return typed;
}

// The bets of a list as the lottery writes it: SSC on one (wrapped) line,
// 11x5 and PK10 one bet a line.
QStringList betsIn(int lottery, const QString &text)
{
    // SSC lists may wrap over lines, so they are split by entry; the others one bet a line.
    return lottery == 0 ? betsOf(text) : linesOf(text);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A marker instead of empty bytes, so an unreadable file never matches an expected empty
    // content.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// The lottery numbering used throughout: 0 SSC, 1 11x5, 2 PK10, as PageFixture and page_layout_of
// take it.
void lotteryRows()
{
    QTest::addColumn<int>("lottery");
    QTest::addRow("SSC") << 0;
    QTest::addRow("11x5") << 1;
    QTest::addRow("PK10") << 2;
}

} // namespace

class TestLotteryPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows: the list passed to clear_texts_by_list and the boxes it must empty, in the order they
    // change. Indexes are two-digit fields split by ".", so "10.12" names boxes 10 and 12, not 1,
    // 0, 1, 2, and "16.09.07" still empties 7, 9 and 16 in rising order.
    void clearTextsByList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<int>>("emptied");
        QTest::addRow("two boxes") << "05.06" << QList<int>{5, 6};
        QTest::addRow("written out of order") << "16.09.07" << QList<int>{7, 9, 16};
        QTest::addRow("trailing dot") << "07.08." << QList<int>{7, 8};
        QTest::addRow("one-digit window is no index") << "10.12" << QList<int>{10, 12};
        QTest::addRow("empty list") << "" << QList<int>{};
    }
    void clearTextsByList()
    {
        QFETCH(QString, list);
        QFETCH(QList<int>, emptied);
        WindowFixture f(false);
        // "Pic_di_0" is the SSC page, on whose boxes the list operations run.
        auto *page = f.find<LotteryPage>(QStringLiteral("Pic_di_0"));
        // Boxes 0 to 18 get "x<i>" so an emptied box is told apart from a kept one.
        for (int i = 0; i <= 18; ++i)
            page->canshu(i)->setText(QStringLiteral("x%1").arg(i));
        // Box 0 already empty: emptying it again raises nothing.
        page->canshu(0)->setText(QString());

        // The order in which the boxes raise their change events.
        QList<int> order;
        for (int i = 0; i <= 18; ++i) {
            QWidget *box = page->canshu(i)->widget();
            // Records a box's index each time its text changes, which gives the order of emptying.
            const auto record = [&order, i] { order.append(i); };
            // A box is either a line edit or a VbListBox; each one's change signal goes to the
            // same recorder.
            if (auto *line = qobject_cast<QLineEdit *>(box))
                connect(line, &QLineEdit::textChanged, page, record);
            else
                connect(static_cast<VbListBox *>(box), &VbListBox::textChanged, page, record);
        }
        // The appended ".00" names box 0, already empty, which must raise no change and so stays
        // out of order.
        page->clear_texts_by_list(QString(list + QStringLiteral(".00")));
        QCOMPARE(order, emptied);
        // From 1, since box 0 was emptied by the test itself.
        for (int i = 1; i <= 18; ++i)
            QCOMPARE(page->canshu(i)->text(), emptied.contains(i) ? QString() : QStringLiteral("x%1").arg(i));
    }

    void zeroCountsByList()
    {
        WindowFixture f(false);
        auto *page = f.find<LotteryPage>(QStringLiteral("Pic_di_0"));
        // All eleven labels show "5" first; "00.02.10" must set labels 0, 2 and 10 to "0" and
        // leave the other eight.
        for (int i = 0; i <= 10; ++i)
            page->zhushu(i)->setCaption(QStringLiteral("5"));
        page->zero_counts_by_list(u"00.02.10");
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(page->zhushu(i)->caption(), QString::fromLatin1((i == 0 || i == 2 || i == 10) ? "0" : "5"));
    }

    void resultBoxReset_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addRow("placeholder") << "设置出号注数范围\r\n2---98注";
        QTest::addRow("empty tag") << "";
    }
    void resultBoxReset()
    {
        QFETCH(QString, tag);
        PageFixture f(0, false);
        TextBox *box = f.column(0).result;
        // The box is made to look as if it held bets: a tag, the content colour and a list. Reset
        // must show the tag again in silver and keep it; with an empty tag the box ends empty.
        box->setTag(tag);
        box->setForeColor(colors::content);
        box->setText(QStringLiteral("01 02"));
        f.shown()->result_box_reset(f.column(0).row->resultBox);
        QCOMPARE(box->text(), tag);
        QCOMPARE(box->foreColor(), colors::silver);
        QCOMPARE(box->tag(), tag);
    }

    // Whether a result box holds bets is the column's state: the
    // placeholder at start and after "清空", a generation after a start,
    // and neither once anything else is written there, even the very text
    // of the placeholder.
    void placeholderState_data()
    {
        // Rows: the steps taken, space-separated, and the placeholder and generation flags
        // expected afterwards. "type" writes "98"; the last branch below writes a new string built
        // from the box's own characters, which must still end the placeholder state.
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<bool>("generation");
        QTest::addRow("at start") << "" << true << false;
        QTest::addRow("generated") << "start" << false << true;
        QTest::addRow("cleared") << "clear" << true << false;
        QTest::addRow("typed over") << "type" << false << false;
        QTest::addRow("placeholder typed") << "typePlaceholder" << false << false;
        QTest::addRow("generated, then typed") << "start type" << false << false;
    }
    void placeholderState()
    {
        QFETCH(QString, step);
        QFETCH(bool, placeholder);
        QFETCH(bool, generation);
        PageFixture f(0);
        const ColumnControls c = f.column(0);
        TextBox *box = c.result;
        for (const QString &s : step.split(u' ', Qt::SkipEmptyParts)) {
            // Steps run in order, so "start type" generates and then types over the list.
            if (s == QLatin1String("start"))
                f.generate(0, QStringLiteral("10"));
            else if (s == QLatin1String("clear"))
                c.clear->click();
            else if (s == QLatin1String("type"))
                box->setText(QStringLiteral("98"));
            else
                box->setText(QString(box->text().constData(), box->text().size()));
        }
        const ColumnState &state = f.state(0);
        QCOMPARE(state.placeholder, placeholder);
        // holdsGeneration is true only after a start that generated and before anything else is
        // written.
        QCOMPARE(state.holdsGeneration(), generation);
        // A placeholder holds no bets: its "98" never wins.
        if (placeholder) {
            // SSC column 0's top count is 98, so its placeholder holds "98"; if the placeholder
            // were read as bets this would win, but the label must say "不中:(".
            c.win->setText(QStringLiteral("98"));
            QCOMPARE(c.winLabel->caption(), QStringLiteral("不中:("));
        }
    }

    // The largest big base a page takes shows its count in full, with room
    // before the "输出格式:" caption that follows it.
    void bigBaseCountFitsBeforeTheNextCaption_data()
    {
        // Rows: the page and the most entries its big base accepts.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("largest");
        QTest::addRow("SSC") << 0 << SscPage::kBigBaseCapacity;
        QTest::addRow("11x5") << 1 << kLineBigBaseCapacity;
        QTest::addRow("PK10") << 2 << kLineBigBaseCapacity;
    }
    void bigBaseCountFitsBeforeTheNextCaption()
    {
        QFETCH(int, page);
        QFETCH(int, largest);
        PageFixture f(page);
        VbLabel *count = f.bigBase().count;
        // The count label shows the largest count it can ever show, its widest text.
        count->setCaption(QString::number(largest));
        QLabel *next = nullptr;
        // The next caption is found by its text among the count label's siblings.
        for (QLabel *l : count->parentWidget()->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("输出格式:"))
                next = l;
        QVERIFY(next);
        // The width the text needs in the label's own font.
        const int textWidth = count->fontMetrics().horizontalAdvance(count->text());
        QVERIFY2(textWidth <= count->width(), qPrintable(QString::number(textWidth)));
        // At least 4 pixels between the end of the count's text and the start of the next caption.
        QVERIFY2(count->x() + textWidth + 4 <= next->x(),
                 qPrintable(QStringLiteral("%1 + %2, %3").arg(count->x()).arg(textWidth).arg(next->x())));
    }

    // ---- the layout tables ----

    // Every element a table names exists on its page under its array's
    // name, no element is named twice, and the page has exactly the
    // elements its table names, in each of its four arrays.
    void layoutTable_data() { lotteryRows(); }
    void layoutTable()
    {
        QFETCH(int, lottery);
        // The array names: the stems of the names scripts click by.
        static const char *const stems[3][4] = {
            {"C_ssc_gn", "T_ssc_canshu", "Lssc_zhushu", "Lssc_dj"},
            {"C_11x5_gn", "T_11x5_canshu", "L_11x5_zhushu", "Lssc_dj"},
            {"C_pk_gn", "T_pk_canshu", "L_pk_zhushu", "Lpk_dj"},
        };
        // Each column's maxCount by lottery; SSC has four columns, so its fifth value is never
        // read.
        static const int maxima[3][5] = {
            {98, 998, 9998, 99998, 0}, {109, 989, 164, 329, 461}, {89, 719, 5039, 30239, 151199}};
        PageFixture f(lottery, false);
        const PageLayout &layout = f.layout;
        // The page the fixture shows; its layout() must be the very table the fixture holds, not a
        // copy.
        LotteryPage *page = f.shown();
        QVERIFY(page);
        QCOMPARE(&page->layout(), &layout);
        QCOMPARE(layout.pageIndex, lottery);
        // The table's four array stems must equal the names in stems.
        const QStringView named[] = {layout.buttons, layout.texts, layout.counts, layout.winLabels};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(named[i].toString(), QLatin1String(stems[lottery][i]));

        // Every index the table names, gathered per array: buttons, text boxes, count labels and
        // win labels.
        QList<int> buttons, boxes, counts, winLabels;
        for (const DansRow &row : layout.dans.rows) {
            buttons << row.pickButton << row.copyButton;
            boxes << row.box;
        }
        const BigBaseLayout &big = layout.bigBase;
        buttons << big.clearButton << big.pasteButton << big.firstSeparator << big.commaSeparator << big.copyFirst
                << big.copySecond;
        boxes << big.box << big.firstBox << big.secondBox;
        counts << big.countLabel << big.firstLabel << big.secondLabel;
        QCOMPARE(f.columnCount(), lottery == 0 ? 4 : 5);
        for (int c = 0; c < f.columnCount(); ++c) {
            const ColumnLayout &col = layout.columns[std::size_t(c)];
            // Columns' page types run from 2: column 0 is type 2, column 4 type 6.
            QCOMPARE(col.play->pageType, c + 2);
            QCOMPARE(col.play->lottery(), Lottery(lottery));
            QCOMPARE(col.play->maxCount, maxima[lottery][c]);
            // SSC columns have no "说明", the others each one.
            QCOMPARE(col.helpButton >= 0, lottery != 0);
            buttons << col.clearButton << col.helpButton << col.firstSeparator << col.commaSeparator << col.startButton
                    << col.copyAllButton << col.exportButton << col.copyFirstButton << col.copySecondButton;
            boxes << col.resultBox << col.countBox << col.winBox;
            counts << col.firstLabel << col.secondLabel;
            winLabels << col.winLabel;
        }
        // Absent buttons are -1; SSC's four missing help buttons would otherwise fail the check
        // for indexes named twice.
        buttons.removeAll(-1);

        // One array: each named element once, found under its name, and
        // nothing of that array beyond the table.
        const auto checkArray = [&](QStringView stem, const QList<int> &indexes,
                                    const std::function<QObject *(int)> &element) {
            // The set is as large as the list only when no index is named twice.
            QCOMPARE(QSet<int>(indexes.begin(), indexes.end()).size(), indexes.size());
            for (int i : indexes) {
                const QString name = elementName(stem.toString(), i);
                // The element is reached both through the page's accessor and by its name, and
                // both must give the same object.
                QVERIFY2(element(i) && f.find<QObject>(name) == element(i), qPrintable(name));
            }
            // Counts every child named stem_<digits>; matching the table's count means the page
            // has no element of the array the table leaves out.
            const QRegularExpression ofArray(u"^"_s + stem.toString() + u"_\\d+$"_s);
            QCOMPARE(page->findChildren<QObject *>(ofArray).size(), indexes.size());
        };
        checkArray(layout.buttons, buttons, [page](int i) -> QObject * { return page->gn(i); });
        // A text box is checked through its wrapped widget, which carries the name.
        checkArray(layout.texts, boxes, [page](int i) -> QObject * {
            TextBox *t = page->canshu(i);
            return t ? t->widget() : nullptr;
        });
        checkArray(layout.counts, counts, [page](int i) -> QObject * { return page->zhushu(i); });
        checkArray(layout.winLabels, winLabels, [page](int i) -> QObject * { return page->dj(i); });
    }

    // The names scripts outside the program click by (the Windows smoke
    // test among them) are fixed: a few anchors, found by role.
    void anchorNames_data()
    {
        // Rows: lottery, the column's page type (0 for the big base), the role and the object name
        // scripts depend on.
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("type"); // the column's page type; 0 the big base
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        QTest::addRow("SSC 二星 result") << 0 << 2 << "result"
                                         << "T_ssc_canshu_7";
        QTest::addRow("SSC 二星 start") << 0 << 2 << "start"
                                        << "C_ssc_gn_17";
        QTest::addRow("SSC 五星 count") << 0 << 5 << "count"
                                        << "T_ssc_canshu_17";
        QTest::addRow("SSC 五星 start") << 0 << 5 << "start"
                                        << "C_ssc_gn_41";
        QTest::addRow("SSC 五星 copy all") << 0 << 5 << "copyAll"
                                           << "C_ssc_gn_42";
        QTest::addRow("SSC 五星 export") << 0 << 5 << "export"
                                         << "C_ssc_gn_43";
        QTest::addRow("SSC 五星 win label") << 0 << 5 << "winLabel"
                                            << "Lssc_dj_3";
        QTest::addRow("SSC big base paste") << 0 << 0 << "paste"
                                            << "C_ssc_gn_9";
        QTest::addRow("11x5 前二 start") << 1 << 2 << "start"
                                         << "C_11x5_gn_18";
        QTest::addRow("11x5 前二 first count") << 1 << 2 << "firstCount"
                                               << "L_11x5_zhushu_3";
        QTest::addRow("11x5 big base") << 1 << 0 << "box"
                                       << "T_11x5_canshu_4";
        QTest::addRow("PK10 前六 start") << 2 << 6 << "start"
                                         << "C_pk_gn_56";
        QTest::addRow("PK10 前六 result") << 2 << 6 << "result"
                                          << "T_pk_canshu_20";
        QTest::addRow("PK10 前六 win label") << 2 << 6 << "winLabel"
                                             << "Lpk_dj_4";
        QTest::addRow("PK10 big base paste") << 2 << 0 << "paste"
                                             << "C_pk_gn_11";
    }
    void anchorNames()
    {
        QFETCH(int, lottery);
        QFETCH(int, type);
        QFETCH(QString, role);
        QFETCH(QString, name);
        PageFixture f(lottery, false);
        // Looked up even for the big-base rows, type 0; only the roles that reach into the
        // column's boxes are guarded below.
        const ColumnControls c = f.columnOfType(type);
        const BigBaseControls b = f.bigBase();
        // result and count dereference the column's boxes, so for type 0 they are nullptr; the
        // other column entries are only pointers read, never dereferenced.
        const QHash<QString, QObject *> byRole{
            {u"result"_s, type ? c.result->widget() : nullptr},
            {u"count"_s, type ? c.count->widget() : nullptr},
            {u"start"_s, c.start},
            {u"copyAll"_s, c.copyAll},
            {u"export"_s, c.exportList},
            {u"winLabel"_s, c.winLabel},
            {u"firstCount"_s, c.firstCount},
            {u"paste"_s, b.paste},
            {u"box"_s, b.box->widget()},
        };
        QObject *element = byRole.value(role);
        QVERIFY2(element, qPrintable(role));
        // The name is the array stem with its index, such as "C_ssc_gn_17".
        QCOMPARE(element->objectName(), name);
    }

    // Export names, titles and help entries of every column.
    void columnNames_data()
    {
        // Rows per column: its title, its export name and its help entry; an empty help entry
        // means the column has no "说明" button.
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("exportName");
        QTest::addColumn<QString>("help");
        QTest::addRow("SSC 二星") << 0 << 2 << "二星直选随机号码"
                                  << "二星直选"
                                  << "";
        QTest::addRow("SSC 五星") << 0 << 5 << "五星直选随机号码"
                                  << "五星直选"
                                  << "";
        QTest::addRow("11x5 前二直选") << 1 << 2 << "前二直选随机出号"
                                       << "11x5前二直选"
                                       << "11选5前二直选说明";
        QTest::addRow("11x5 前三直选") << 1 << 3 << "前三直选随机出号"
                                       << "11x5前三直选"
                                       << "11选5前三直选说明";
        QTest::addRow("11x5 组选三") << 1 << 4 << "前三/任选三组选随机出号"
                                     << "11x5任三星组选"
                                     << "11选5前三/任选三组选说明";
        QTest::addRow("11x5 任选四") << 1 << 5 << "任选四随机出号"
                                     << "11x5任四星组选"
                                     << "11选5任选四说明";
        QTest::addRow("11x5 任选五") << 1 << 6 << "任选五随机出号"
                                     << "11x5任五星组选"
                                     << "11选5任选五说明";
        const char *pk[] = {"前二", "前三", "前四", "前五", "前六"};
        for (int j = 0; j < 5; ++j) {
            const QString play = QString::fromUtf8(pk[j]) + QStringLiteral("直选");
            // PK10's five columns, types 2 to 6, follow one pattern: "前二" gives "前二直选随机出号", "前二直选"
            // and "PK10前二直选中奖查询".
            QTest::addRow("PK10 %s", pk[j]) << 2 << j + 2 << play + QStringLiteral("随机出号") << play
                                            << QStringLiteral("PK10") + play + QStringLiteral("中奖查询");
        }
    }
    void columnNames()
    {
        QFETCH(int, lottery);
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, exportName);
        QFETCH(QString, help);
        const ColumnLayout *col = nullptr;
        // The column is found by its page type, not by its position in the table.
        for (const ColumnLayout &row : page_layout_of(lottery).columns) {
            if (row.play->pageType == type)
                col = &row;
        }
        QVERIFY(col);
        QCOMPARE(col->play->columnTitle.toString(), title);
        QCOMPARE(col->play->exportName.toString(), exportName);
        QCOMPARE(col->play->helpEntry.toString(), help);
        // A help button exists exactly when the column names a help entry.
        QCOMPARE(col->helpButton >= 0, !help.isEmpty());
    }

    // ---- what the shared page does for every lottery ----

    // A start with fewer than two bets says so word for word, generates
    // nothing, empties the result (and win-check) box and keeps the halves
    // of the last generation.
    void rejectedCounts_data()
    {
        // Rows: lottery, column, the typed count, what the count box shows afterwards and the
        // expected message. Text that gives no count or one below 1 asks for a count and shows
        // "0"; "1" and "1.4" show "1" and ask for at least two.
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("message");
        const QString ask = QStringLiteral("请设置注数后再点【开始出号】");
        const QString two = QStringLiteral("最低要求设置2注");
        for (int lottery = 0; lottery < 3; ++lottery) {
            const char *name = lottery == 0 ? "SSC" : lottery == 1 ? "11x5" : "PK10";
            QTest::addRow("%s empty", name) << lottery << 0 << ""
                                            << "0" << ask;
            QTest::addRow("%s letters", name) << lottery << 1 << "abc"
                                              << "0" << ask;
            QTest::addRow("%s negative", name) << lottery << 2 << "-7"
                                               << "0" << ask;
            QTest::addRow("%s zero", name) << lottery << 3 << "0"
                                           << "0" << ask;
            // The "one" row uses each page's last column: 3 for SSC, 4 for the others.
            QTest::addRow("%s one", name) << lottery << int(page_layout_of(lottery).columns.size()) - 1 << "1"
                                          << "1" << two;
            QTest::addRow("%s 1.4", name) << lottery << 1 << "1.4"
                                          << "1" << two;
        }
    }
    void rejectedCounts()
    {
        QFETCH(int, lottery);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shownAfter);
        QFETCH(QString, message);
        PageFixture f(lottery);
        const ColumnControls c = f.column(column);
        // Decides whether the win box is emptied or keeps "不支持"; only 11x5 has no win check.
        const bool winCheck = f.layout.winCheck;
        QCOMPARE(winCheck, lottery != 1);
        // An earlier generation leaves its halves; a rejected start keeps them.
        f.generate(column, QStringLiteral("6"));
        // Six bets leave halves of three each, which the rejected start must keep.
        const QString oldFirst = c.copyFirst->tag();
        const QString oldSecond = c.copySecond->tag();
        // SSC lists its bets on one line, 11x5 and PK10 one bet a line.
        QCOMPARE(betsIn(lottery, oldFirst).size(), 3);
        QCOMPARE(f.state(column).firstHalf, oldFirst);
        QCOMPARE(f.state(column).secondHalf, oldSecond);
        QVERIFY(f.state(column).holdsGeneration());
        if (winCheck)
            c.win->setText(QStringLiteral("123"));
        // A rejected start must not yield at all.
        f.loop.yields = 0;

        f.generate(column, typed);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, message);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(f.loop.yields, 0);
        QCOMPARE(c.count->text(), shownAfter);
        QCOMPARE(c.result->text(), QString()); // emptied, not the placeholder
        if (winCheck) {
            QCOMPARE(c.win->text(), QString());
            QCOMPARE(c.winLabel->text(), QStringLiteral("中奖查询"));
        } else {
            QCOMPARE(c.win->text(), QStringLiteral("不支持"));
        }
        // The half sizes read "0" though the halves themselves are kept for copying.
        QCOMPARE(c.firstCount->text(), QStringLiteral("0"));
        QCOMPARE(c.secondCount->text(), QStringLiteral("0"));
        QCOMPARE(c.copyFirst->tag(), oldFirst);
        QCOMPARE(c.copySecond->tag(), oldSecond);
        // The model: sizes zeroed, the last halves kept, no bets held.
        const ColumnState &state = f.state(column);
        QCOMPARE(state.firstCount, 0);
        QCOMPARE(state.secondCount, 0);
        QCOMPARE(state.firstHalf, oldFirst);
        QCOMPARE(state.secondHalf, oldSecond);
        // After a rejection the column holds neither a generation nor the placeholder.
        QVERIFY(!state.holdsGeneration());
        QVERIFY(!state.placeholder);
    }

    // "清空" of a column: placeholder back in silver, count and win-check box
    // empty, half sizes 0, the last halves still copy, and the other columns
    // keep theirs.
    void columnClear_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("column");
        for (int lottery = 0; lottery < 3; ++lottery) {
            // One row per column of each lottery: four for SSC, five for the others.
            for (std::size_t c = 0; c < page_layout_of(lottery).columns.size(); ++c)
                QTest::addRow("%s column %zu", lottery_name(lottery), c) << lottery << int(c);
        }
    }
    void columnClear()
    {
        QFETCH(int, lottery);
        QFETCH(int, column);
        PageFixture f(lottery);
        const ColumnControls c = f.column(column);
        const bool winCheck = f.layout.winCheck;
        f.generate(column, QStringLiteral("6"));
        const QString first = c.copyFirst->tag();
        const QString second = c.copySecond->tag();
        if (winCheck) {
            // Typing the first bet must report a win, so the clear below is seen to undo a real
            // win-check result.
            c.win->setText(typedForFirstBet(lottery, c.result->text()));
            QCOMPARE(c.winLabel->text(), QStringLiteral("中奖了:)"));
        }

        c.clear->click();
        TextBox *result = c.result;
        // The cleared box shows exactly its tag.
        QCOMPARE(result->text(), result->tag());
        // resultPlaceholder ends in "\r\n", which the cleared box leaves out.
        QCOMPARE(result->text(), LotteryPage::resultPlaceholder(c.play->maxCount).chopped(2));
        QCOMPARE(result->foreColor(), colors::silver);
        // The count box is emptied, not set to "0".
        QCOMPARE(c.count->text(), QString());
        if (winCheck) {
            QCOMPARE(c.win->text(), QString());
            QCOMPARE(c.winLabel->text(), QStringLiteral("中奖查询"));
        } else {
            QCOMPARE(c.win->text(), QStringLiteral("不支持"));
        }
        QCOMPARE(c.firstCount->text(), QStringLiteral("0"));
        QCOMPARE(c.secondCount->text(), QStringLiteral("0"));
        // The model: the placeholder, sizes zeroed, the last halves kept.
        const ColumnState &state = f.state(column);
        QVERIFY(state.placeholder);
        QVERIFY(!state.holdsGeneration());
        QCOMPARE(state.firstCount, 0);
        QCOMPARE(state.secondCount, 0);
        QCOMPARE(state.firstHalf, first);
        QCOMPARE(state.secondHalf, second);
        QCOMPARE(c.copyFirst->tag(), first);
        // The last halves still copy after the clear.
        QCOMPARE(f.copied(c.copyFirst), first);
        QCOMPARE(f.copied(c.copySecond), second);
        for (int other = 0; other < f.columnCount(); ++other) {
            if (other == column)
                continue;
            TextBox *box = f.column(other).result;
            // Columns never cleared still show their tag followed by "\r\n", in a grey that
            // differs on SSC.
            QCOMPARE(box->text(), box->tag() + QStringLiteral("\r\n"));
            QCOMPARE(box->foreColor(), lottery == 0 ? colors::placeholderGrey : colors::silver);
        }
        QVERIFY(f.messages.shown.isEmpty());
    }

    // Either button of a separator pair turns green and its partner grey,
    // clicked once or twice; no other button changes colour.
    void separatorPairs_data()
    {
        // Rows: each lottery's big base (-1) and every column.
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("column"); // -1 the big base
        for (int lottery = 0; lottery < 3; ++lottery) {
            QTest::addRow("%s big base", lottery_name(lottery)) << lottery << -1;
            for (std::size_t c = 0; c < page_layout_of(lottery).columns.size(); ++c)
                QTest::addRow("%s column %zu", lottery_name(lottery), c) << lottery << int(c);
        }
    }
    void separatorPairs()
    {
        QFETCH(int, lottery);
        QFETCH(int, column);
        PageFixture f(lottery);
        // A second page left untouched gives the colour each other button must keep.
        PageFixture fresh(lottery, false);
        VbButton *first = column < 0 ? f.bigBase().space : f.column(column).space;
        VbButton *second = column < 0 ? f.bigBase().comma : f.column(column).comma;
        // The pair's choice in the model.
        const auto comma = [&] { return column < 0 ? f.bigBaseState().comma : f.state(column).comma; };
        const auto othersUnchanged = [&] {
            const QList<VbButton *> all = f.shown()->findChildren<VbButton *>();
            // More than forty buttons shows the search reached the page's buttons, not an empty
            // set.
            QVERIFY(all.size() > 40);
            for (VbButton *b : all) {
                if (b == first || b == second)
                    continue;
                // Buttons are matched by name on the untouched page.
                VbButton *same = fresh.shown()->findChild<VbButton *>(b->objectName());
                QVERIFY2(same, qPrintable(b->objectName()));
                QCOMPARE(b->backColor(), same->backColor());
            }
        };
        // The first button's caption comes from the layout; the comma button reads "逗号" on every
        // page.
        QCOMPARE(first->text(), f.layout.firstSeparatorCaption.toString());
        QCOMPARE(second->text(), u"逗号"_s);
        QCOMPARE(first->backColor(), colors::green);
        QCOMPARE(second->backColor(), colors::grey);
        QVERIFY(!comma());
        // A second click on the chosen button changes nothing.
        for (int twice = 0; twice < 2; ++twice) {
            second->click();
            QCOMPARE(second->backColor(), colors::green);
            QCOMPARE(first->backColor(), colors::grey);
            QVERIFY(comma());
            othersUnchanged();
        }
        for (int twice = 0; twice < 2; ++twice) {
            first->click();
            QCOMPARE(first->backColor(), colors::green);
            QCOMPARE(second->backColor(), colors::grey);
            QVERIFY(!comma());
            othersUnchanged();
        }
        QVERIFY(f.messages.shown.isEmpty());
    }

    // "全部复制" copies the result box as it stands, the half copies their
    // halves; with the signature ticked every copy appends it. Each copy
    // shows the toast.
    void copyButtons_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("allBets");
        QTest::addColumn<int>("firstBets");
        QTest::addColumn<int>("secondBets");
        QTest::addColumn<int>("lines"); // of the whole list
        // SSC five-star with 9: 45 digits, a space after each bet of the two full lines of four
        // (8), two CR LF (4) and a bare last bet: 57 characters on 3 lines, halves of 5 and 4.
        QTest::addColumn<int>("size");  // characters of the whole list
        // SSC five-star: four bets and a space a line, the last line bare.
        QTest::addRow("SSC five-star") << 0 << 3 << "9" << 9 << 5 << 4 << 3 << 9 * 5 + 8 + 2 * 2;
        // Each line "01 02 03 04" plus CR LF is 13 characters, the last line included: 7 lines,
        // 91.
        QTest::addRow("11x5 任选四") << 1 << 3 << "7" << 7 << 4 << 3 << 7 << 7 * 13;
        // PK10 前六 at its maximum: six two-digit entries and five spaces are 17, plus CR LF 19;
        // halves of 75600 and 75599.
        QTest::addRow("PK10 前六 largest") << 2 << 4 << "151199" << 151199 << 75600 << 75599 << 151199 << 151199 * 19;
    }
    void copyButtons()
    {
        QFETCH(int, lottery);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, allBets);
        QFETCH(int, firstBets);
        QFETCH(int, secondBets);
        QFETCH(int, lines);
        QFETCH(int, size);
        PageFixture f(lottery);
        // Toasts are counted from here, so the three copies must add exactly three.
        const int toasts = f.toast.shown;
        const ColumnControls c = f.column(column);
        f.generate(column, typed);
        const QString all = c.result->text();
        const QString first = c.copyFirst->tag();
        const QString second = c.copySecond->tag();
        // "全部复制" copies the result box's text as it stands.
        QCOMPARE(f.copied(c.copyAll), all);
        QCOMPARE(betsIn(lottery, all).size(), allBets);
        QCOMPARE(all.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), lines);
        QCOMPARE(all.size(), qsizetype(size));
        QCOMPARE(f.copied(c.copyFirst), first);
        QCOMPARE(betsIn(lottery, first).size(), firstBets);
        QCOMPARE(f.copied(c.copySecond), second);
        QCOMPARE(betsIn(lottery, second).size(), secondBets);
        QCOMPARE(f.toast.shown, toasts + 3);
        // The model holds what the labels show and the half copies copy.
        const ColumnState &state = f.state(column);
        QVERIFY(state.holdsGeneration());
        // The model's written text is the list the box shows.
        QCOMPARE(state.written, all);
        QCOMPARE(state.firstCount, firstBets);
        QCOMPARE(state.secondCount, secondBets);
        QCOMPARE(c.firstCount->text(), QString::number(state.firstCount));
        QCOMPARE(c.secondCount->text(), QString::number(state.secondCount));
        QCOMPARE(state.firstHalf, first);
        QCOMPARE(state.secondHalf, second);

        // Ticking "Check_sx_0" with "S" in "T_canshu_0" makes each copy append "\r\nS"; three more
        // copies, three more toasts.
        f.window->findChild<VbCheck *>(QStringLiteral("Check_sx_0"))->setValue(1);
        f.box(QStringLiteral("T_canshu_0"))->setText(QStringLiteral("S"));
        QCOMPARE(f.copied(c.copyAll), all + QStringLiteral("\r\nS"));
        QCOMPARE(f.copied(c.copyFirst), first + QStringLiteral("\r\nS"));
        QCOMPARE(f.copied(c.copySecond), second + QStringLiteral("\r\nS"));
        QCOMPARE(f.toast.shown, toasts + 6);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // "导出" writes the result box as it stands to a
    // new file on the desktop named after the play type and the count, GBK,
    // spaces at the ends removed, one CR LF more, and says where it went.
    void exports_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileEnd");
        // Rows: lottery, column, typed count, the start of the file name (export name, count and
        // "注 ") and how the decoded file must end. SSC ends its last line bare, so the one added
        // CR LF ends it; 11x5 and PK10 end every line with CR LF, so their files end with two.
        const QString lineEnd = QStringLiteral("\r\n");
        // A list that ends its last line gains a second break.
        const QString twoBreaks = QStringLiteral("\r\n\r\n");
        QTest::addRow("SSC two-star") << 0 << 0 << "7"
                                      << "二星直选7注 " << lineEnd;
        QTest::addRow("SSC three-star") << 0 << 1 << "3"
                                        << "三星直选3注 " << lineEnd;
        QTest::addRow("SSC four-star") << 0 << 2 << "2"
                                       << "四星直选2注 " << lineEnd;
        QTest::addRow("SSC five-star wrapped") << 0 << 3 << "9"
                                               << "五星直选9注 " << lineEnd;
        QTest::addRow("11x5 前二") << 1 << 0 << "100"
                                   << "11x5前二直选100注 " << twoBreaks;
        QTest::addRow("11x5 前三") << 1 << 1 << "7"
                                   << "11x5前三直选7注 " << twoBreaks;
        QTest::addRow("11x5 组选") << 1 << 2 << "164"
                                   << "11x5任三星组选164注 " << twoBreaks;
        QTest::addRow("11x5 任选四") << 1 << 3 << "2"
                                     << "11x5任四星组选2注 " << twoBreaks;
        QTest::addRow("11x5 任选五") << 1 << 4 << "5"
                                     << "11x5任五星组选5注 " << twoBreaks;
        const char *pk[] = {"前二", "前三", "前四", "前五", "前六"};
        for (int j = 0; j < 5; ++j)
            QTest::addRow("PK10 %s", pk[j])
                << 2 << j << "7" << QString::fromUtf8(pk[j]) + QStringLiteral("直选7注 ") << twoBreaks;
    }
    void exports()
    {
        QFETCH(int, lottery);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, fileEnd);
        PageFixture f(lottery);
        // The test stops here if the fixture gives no desktop folder.
        QVERIFY(f.useDesk());
        const ColumnControls c = f.column(column);
        f.generate(column, typed);
        const QString shown = c.result->text();
        c.exportList->click();

        const QStringList files = QDir(f.desktop.folder).entryList(QDir::Files);
        // Exactly one file, so the export wrote once and nothing else.
        QCOMPARE(files.size(), 1);
        const QString file = files[0];
        // Only the start and the ".txt" end are fixed; the part between may differ from run to
        // run.
        QVERIFY2(file.startsWith(name) && file.endsWith(QLatin1String(".txt")), qPrintable(file));
        // No ':' in the name, since Windows file names cannot hold one.
        QVERIFY2(!file.contains(QLatin1Char(':')), qPrintable(file));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        // The message ends with the bare file name.
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("导出成功\r\n\r\n位于桌面\r\n\r\n文件名称:") + file);
        const QByteArray bytes = bytesOf(f.desktop.folder + u'/' + file);
        // GBK of the shown text with spaces trimmed from both ends, plus one CR LF.
        QCOMPARE(bytes, gbk::encode(trim_spaces(shown)) + QByteArray("\r\n"));
        QVERIFY(gbk::decode(bytes).endsWith(fileEnd));
    }

    // An export never replaces an earlier file of the same name: it takes
    // the next free number.
    void exportNeverReplacesAnEarlierFile_data() { lotteryRows(); }
    void exportNeverReplacesAnEarlierFile()
    {
        QFETCH(int, lottery);
        PageFixture f(lottery);
        QVERIFY(f.useDesk());
        const ColumnControls c = f.column(0);
        f.generate(0, QStringLiteral("4"));
        const QString stem = c.play->exportName.toString();
        // Earlier exports for this second and the next few.
        const QTime now = QTime::currentTime();
        // Files for the current second and the four after, so a click landing anywhere in that
        // span finds its plain name taken.
        for (int s = 0; s < 5; ++s) {
            QFile earlier(f.desktop.folder + u'/' + export_file_name(stem, 4, now.addSecs(s)));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        c.exportList->click();
        QCOMPARE(f.messages.shown.size(), 1);
        const QString text = f.messages.shown[0].text;
        // "文件名称:" is five characters; the file name follows it.
        const QString name = text.mid(text.indexOf(QStringLiteral("文件名称:")) + 5);
        // The count 4 in the name and " (2).txt" at its end: the first free number after the taken
        // name.
        QVERIFY2(name.startsWith(stem + QStringLiteral("4注 ")) && name.endsWith(QLatin1String(" (2).txt")),
                 qPrintable(name));
        // The five earlier files and the new one.
        QCOMPARE(QDir(f.desktop.folder).entryList(QDir::Files).size(), 6);
        QVERIFY(bytesOf(f.desktop.folder + u'/' + name).startsWith(c.result->text().toLatin1()));
        // Every earlier file keeps its "earlier" bytes.
        for (const QString &other : QDir(f.desktop.folder).entryList(QDir::Files)) {
            if (other != name)
                QCOMPARE(bytesOf(f.desktop.folder + u'/' + other), QByteArray("earlier"));
        }
    }

    // Without a desktop to write to, the export says so and writes nothing.
    void exportFailuresAreReported_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("desktop"); // relative to the fixture's folder; "" for unknown
        QTest::addColumn<bool>("makeFile");
        for (int lottery = 0; lottery < 3; ++lottery) {
            QTest::addRow("%s unknown desktop", lottery_name(lottery)) << lottery << "" << false;
            QTest::addRow("%s missing folder", lottery_name(lottery)) << lottery << "no-such-desk" << false;
            QTest::addRow("%s desktop is a file", lottery_name(lottery)) << lottery << "desk-file" << true;
        }
    }
    void exportFailuresAreReported()
    {
        QFETCH(int, lottery);
        QFETCH(QString, desktop);
        QFETCH(bool, makeFile);
        PageFixture f(lottery);
        // An empty row leaves the folder null, a desktop not known; the others name a path inside
        // the fixture's folder.
        f.desktop.folder = desktop.isEmpty() ? QString() : f.dir.filePath(desktop);
        if (makeFile) {
            // An empty file stands where the desktop folder should be.
            QFile file(f.desktop.folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Everything in the fixture's folder before the export, compared afterwards to show
        // nothing was written.
        const QStringList before = QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const int last = f.columnCount() - 1;
        f.generate(last, QStringLiteral("5"));
        f.column(last).exportList->click();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        QVERIFY2(!f.messages.shown[0].text.contains(QStringLiteral("导出成功")), qPrintable(f.messages.shown[0].text));
        // When a desktop path is known, the message names it with native separators.
        if (!desktop.isEmpty())
            QVERIFY(f.messages.shown[0].text.contains(QDir::toNativeSeparators(f.desktop.folder)));
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // "出胆" writes k different entries of the lottery's pool in ascending
    // order into its row's box, after one yield and touching nothing else;
    // its "复制" copies the box.
    void dansRows_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("separator"); // between two entries
        // Rows: lottery, row, entries drawn, the pool's lowest and highest entry, and the text
        // between entries. SSC draws five one-digit entries written together.
        for (int row = 0; row < 4; ++row)
            QTest::addRow("SSC row %d", row) << 0 << row << 5 << 0 << 9 << "";
        // The last row draws five though its caption says four.
        for (int row = 0; row < 4; ++row)
            QTest::addRow("11x5 row %d", row) << 1 << row << 5 << 1 << 11 << " ";
        // PK10's five rows draw 5, 5, 5, 4 and 3.
        const int pk[] = {5, 5, 5, 4, 3};
        for (int row = 0; row < 5; ++row)
            QTest::addRow("PK10 row %d", row) << 2 << row << pk[row] << 1 << 10 << " ";
    }
    void dansRows()
    {
        QFETCH(int, lottery);
        QFETCH(int, row);
        QFETCH(int, k);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, separator);
        PageFixture f(lottery);
        QCOMPARE(f.dansCount(), lottery == 2 ? 5 : 4);
        const DansControls r = f.dans(row);
        QCOMPARE(r.row->k, k);
        // Pools reaching 10 or more write two digits an entry, smaller pools one.
        const int width = high < 10 ? 1 : 2;
        QSet<QString> picks;
        QSet<int> seen;
        for (int press = 0; press < 60; ++press) {
            QMap<QString, QString> before = f.snapshot();
            const int yields = f.loop.yields;
            const QString previous = r.box->text();
            QString shownAtYield;
            // Records the box at the yield, where it must still show the previous pick.
            f.loop.onYield = [&] { shownAtYield = r.box->text(); };
            r.pick->click();
            f.loop.onYield = nullptr;
            // One yield, before the pick is written.
            QCOMPARE(f.loop.yields, yields + 1);
            QCOMPARE(shownAtYield, previous);
            const QString pick = r.box->text();
            // k entries plus k - 1 separators: PK10 row 3 gives 4 × 2 + 3 = 11, SSC 5 × 1 = 5.
            QCOMPARE(pick.size(), qsizetype(k * width + (k - 1) * separator.size()));
            for (int i = 0; i < k; ++i) {
                // Entry i starts at i × (width + separator length).
                const QString entry = pick.mid(i * (width + separator.size()), width);
                if (i > 0)
                    QCOMPARE(pick.mid(i * (width + separator.size()) - separator.size(), separator.size()), separator);
                bool ok = false;
                const int v = entry.toInt(&ok);
                QVERIFY2(ok && entry.size() == width && v >= low && v <= high, qPrintable(pick));
                // Each entry above the one before, so the entries rise and are all different.
                QVERIFY2(i == 0 || pick.mid((i - 1) * (width + separator.size()), width).toInt() < v, qPrintable(pick));
                seen.insert(v);
            }
            picks.insert(pick);
            // Nothing but the row's own box changes.
            const QString boxName = r.box->widget()->objectName();
            QVERIFY(before.contains(boxName));
            // The expected snapshot: the row box's old text replaced by the new pick.
            before[boxName].replace(0, previous.size(), pick);
            QCOMPARE(f.snapshot(), before);
        }
        // The picks are not all the same.
        QVERIFY(picks.size() > 1);
        // Sixty picks leave no entry of the pool out.
        QCOMPARE(seen.size(), high - low + 1);
        // The other rows' boxes stay empty.
        for (int other = 0; other < f.dansCount(); ++other) {
            if (other != row)
                QCOMPARE(f.dans(other).box->text(), QString());
        }
        const int toasts = f.toast.shown;
        QCOMPARE(f.copied(r.copy), r.box->text());
        // A dans copy shows one toast.
        QCOMPARE(f.toast.shown, toasts + 1);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The big base's "清空" puts its placeholder back in silver and empties
    // the halves and their counts; the dans rows and the play-type columns
    // keep theirs, and a paste fills it again.
    void bigBaseClear_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("all"); // the big base after the paste
        // Rows: lottery, the paste, whether comma is chosen, the big base after pasting, and the
        // notices each paste shows; "PK10 lone LF" is told at both pastes, two in all.
        QTest::addColumn<int>("notices"); // of the cleaning, one a paste
        QTest::addRow("SSC") << 0 << "1 2 3" << false << "1 2 3" << 0;
        const QString three = QStringLiteral("01 02 03\r\n04 05 06\r\n07 08 09");
        QTest::addRow("11x5") << 1 << three << false << three << 0;
        QTest::addRow("PK10 lines") << 2 << "01 02\r\n03 04\r\n05 06\r\n07 08" << false
                                    << "01 02\r\n03 04\r\n05 06\r\n07 08" << 0;
        // Comma mode ends each kept line with ","; the line already ending with "," gets a second.
        QTest::addRow("PK10 comma") << 2 << "01 02\r\n03 04,\r\n05 06" << true << "01 02,\r\n03 04,,\r\n05 06," << 0;
        // "1234" and the empty line go, "01.02.03" becomes "01 02 03" and the text before "10" is
        // dropped, all without a notice.
        QTest::addRow("PK10 short lines and noise dropped") << 2 << "1234\r\n\r\n01.02.03\r\n前六 10 09 08 07 06 05\r\n"
                                                            << false << "01 02 03\r\n10 09 08 07 06 05" << 0;
        // Only one bet stays, which fills nothing.
        QTest::addRow("PK10 one entry") << 2 << "01 02 03\r\n12" << false << "" << 0;
        // Lines ended by LF alone are one line, which is no bet: the user is told.
        QTest::addRow("PK10 lone LF") << 2 << "01 02\n03 04\n05 06" << false << "" << 1;
    }
    void bigBaseClear()
    {
        QFETCH(int, lottery);
        QFETCH(QString, pasted);
        QFETCH(bool, comma);
        QFETCH(QString, all);
        QFETCH(int, notices);
        PageFixture f(lottery);
        const BigBaseControls big = f.bigBase();
        const ColumnControls c = f.column(0);
        TextBox *dansBox = f.dans(0).box;
        // A dans box and column 0 are filled first, to show below that the big base's clear leaves
        // them.
        dansBox->setText(QStringLiteral("01234"));
        // Five bets give halves of 3 and 2.
        f.generate(0, QStringLiteral("5"));
        const QString results = c.result->text();
        if (comma)
            big.comma->click();
        QCOMPARE(f.bigBaseState().comma, comma);
        f.clipboard.content = pasted;
        big.paste->click();

        big.clear->click();
        TextBox *box = big.box;
        QCOMPARE(box->text(), f.layout.bigBase.placeholder.toString());
        QCOMPARE(box->foreColor(), colors::silver);
        QCOMPARE(big.first->text(), QString());
        QCOMPARE(big.second->text(), QString());
        for (VbLabel *l : {big.count, big.firstCount, big.secondCount})
            QCOMPARE(l->text(), QStringLiteral("0"));
        QCOMPARE(f.bigBaseState().count, 0);
        QCOMPARE(f.bigBaseState().firstCount, 0);
        QCOMPARE(f.bigBaseState().secondCount, 0);
        QCOMPARE(dansBox->text(), QStringLiteral("01234"));
        QCOMPARE(c.result->text(), results);
        QCOMPARE(c.firstCount->text(), QStringLiteral("3"));
        QCOMPARE(f.state(0).firstCount, 3);
        QVERIFY(f.state(0).holdsGeneration());

        // The same clipboard content is pasted again after the clear.
        big.paste->click();
        QCOMPARE(box->text(), all);
        QCOMPARE(box->foreColor(), colors::content);
        // The model counts what the label shows.
        QCOMPARE(big.count->text(), QString::number(f.bigBaseState().count));
        QCOMPARE(f.bigBaseState().comma, comma);
        // One notice per paste for the rows that have one.
        QCOMPARE(f.messages.shown.size(), 2 * notices);
    }

    // A paste that reads no text (a picture, white space, a clipboard that
    // fails or is never let go) leaves the big base the user had, and says
    // so once.
    void bigBaseKeptWhenThePasteReadsNoText_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<bool>("failReads");
        // Rows: lottery, an earlier accepted paste, then the new clipboard content and how the
        // test clipboard misbehaves: no text, failing reads, or busyReads -1 for one that stays
        // busy.
        QTest::addColumn<int>("busyReads");
        const QString c11x5 = QStringLiteral("01 02 03\r\n04 05 06\r\n07 08 09");
        const QString pk10 = QStringLiteral("01 02\r\n03 04\r\n05 06\r\n07 08");
        for (const auto &[lottery, before] : {std::pair{1, c11x5}, std::pair{2, pk10}}) {
            const char *name = lottery == 1 ? "11x5" : "PK10";
            QTest::addRow("%s picture", name) << lottery << before << "01 02" << false << false << 0;
            QTest::addRow("%s white space", name) << lottery << before << " \r\n " << true << false << 0;
            QTest::addRow("%s read fails", name) << lottery << before << "01 02" << true << true << 0;
            QTest::addRow("%s held for ever", name) << lottery << before << "01 02" << true << false << -1;
        }
    }
    void bigBaseKeptWhenThePasteReadsNoText()
    {
        QFETCH(int, lottery);
        QFETCH(QString, before);
        QFETCH(QString, content);
        QFETCH(bool, hasText);
        QFETCH(bool, failReads);
        QFETCH(int, busyReads);
        PageFixture f(lottery);
        const BigBaseControls big = f.bigBase();
        f.clipboard.content = before;
        big.paste->click();
        const QString all = big.box->text();
        const QString first = big.first->text();
        const int count = f.bigBaseState().count;
        // The earlier paste must have dealt more than one bet, so keeping it is visible.
        QVERIFY(count > 1);
        QVERIFY(f.messages.shown.isEmpty());

        // Set after the accepted paste, so only the second read misbehaves.
        f.clipboard.content = content;
        f.clipboard.hasText = hasText;
        f.clipboard.failReads = failReads;
        f.clipboard.busyReads = busyReads;
        big.paste->click();
        QCOMPARE(big.box->text(), all);
        QCOMPARE(big.first->text(), first);
        QCOMPARE(big.count->text(), QString::number(count));
        QCOMPARE(f.bigBaseState().count, count);
        QCOMPARE(f.messages.shown.size(), 1);
        // Exactly one message that is not empty; its wording is not fixed here.
        QVERIFY(!f.messages.shown[0].text.isEmpty());
    }

    // A paste with too many entries, or so long that laying it out would
    // freeze the window, is refused whole with a notice: the big base, its
    // halves and their counts are left empty.
    void bigBaseRefusal_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("before"); // an accepted paste first
        QTest::addColumn<int>("beforeCount");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("notice");
        const QString ssc = QStringLiteral("1 2 3");
        // SSC refuses more than 200000 entries; one over is refused as surely as a million.
        QTest::addRow("SSC 200001 one-digit")
            << 0 << ssc << 3 << numberedEntries(200001, 1) << "大底共有200001注，超过了200000注的上限，请分批粘贴";
        QTest::addRow("SSC 1000000") << 0 << ssc << 3 << numberedEntries(1000000, 5)
                                     << "大底共有1000000注，超过了200000注的上限，请分批粘贴";
        // The character limit holds on its own: 30000 entries of forty digits come to 1229999
        // characters, past 1200000, though far under the entry limit.
        QTest::addRow("SSC 30000 forty-digit") << 0 << ssc << 3 << numberedEntries(30000, 40)
                                               << "大底共有1229999个字符，超过了1200000个字符的上限，请分批粘贴";
        // Line pages refuse more than 100000 entries: kLineBigBaseCapacity + 1 lines is 100001.
        QTest::addRow("11x5 too many entries")
            << 1 << "01 02 03\r\n04 05 06" << 2 << QStringLiteral("01,02,03\r\n").repeated(kLineBigBaseCapacity + 1)
            << "大底共有100001注，超过了100000注的上限，请分批粘贴";
        const QString pk = QStringLiteral("01 02\r\n03 04\r\n05 06");
        QTest::addRow("PK10 too many entries") << 2 << pk << 3 << QStringLiteral("01 02\r\n").repeated(100001)
                                               << "大底共有100001注，超过了100000注的上限，请分批粘贴";
        // Two lines of 1500000 characters and the CR LF between make 3000002, over PK10's 2400000.
        const QString longLine(1500000, QLatin1Char('7'));
        QTest::addRow("PK10 two long lines") << 2 << pk << 3 << longLine + QStringLiteral("\r\n") + longLine
                                             << "大底共有3000002个字符，超过了2400000个字符的上限，请分批粘贴";
    }
    void bigBaseRefusal()
    {
        QFETCH(int, lottery);
        QFETCH(QString, before);
        QFETCH(int, beforeCount);
        QFETCH(QString, pasted);
        QFETCH(QString, notice);
        PageFixture f(lottery);
        const BigBaseControls big = f.bigBase();
        f.clipboard.content = before;
        big.paste->click();
        // The accepted paste's count, so its loss on refusal is visible.
        QCOMPARE(big.count->text(), QString::number(beforeCount));
        QCOMPARE(f.bigBaseState().count, beforeCount);

        f.clipboard.content = pasted;
        big.paste->click();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(f.messages.shown[0].text, notice);
        // The refused paste leaves all three boxes empty rather than keeping the earlier paste.
        for (TextBox *t : {big.box, big.first, big.second})
            QCOMPARE(t->text(), QString());
        for (VbLabel *l : {big.count, big.firstCount, big.secondCount})
            QCOMPARE(l->text(), QStringLiteral("0"));
        QCOMPARE(f.bigBaseState().count, 0);
        QCOMPARE(f.bigBaseState().firstCount, 0);
        QCOMPARE(f.bigBaseState().secondCount, 0);
        // Paste stays usable after a refusal.
        QVERIFY(big.paste->isEnabled());
    }

    // A copy of a list that holds no bets (the placeholder, nothing, white
    // space alone) leaves the clipboard as it was and says so once, with no
    // "复制成功": every copy button of a page.
    void copiesOfNoBets_data()
    {
        // Rows: lottery, the copy button pressed and what is done first.
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before"); // what is done first
        const char *rows[][2] = {
            {"copyAll", "never used"},   {"copyAll", "refused start"}, {"copyAll", "blank typed"},
            {"copyAll", "cleared"},      {"copyFirst", "never used"},  {"copySecond", "never used"},
            {"dans", "never used"},      {"dans", "blank typed"},      {"bigFirst", "never used"},
            {"bigSecond", "never used"}, {"bigFirst", "short paste"},  {"bigSecond", "short paste"},
        };
        for (int lottery = 0; lottery < 3; ++lottery) {
            for (const auto &row : rows)
                QTest::addRow("%s %s %s", lottery_name(lottery), row[0], row[1])
                    << lottery << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
        }
    }
    void copiesOfNoBets()
    {
        QFETCH(int, lottery);
        QFETCH(QString, button);
        QFETCH(QString, before);
        PageFixture f(lottery);
        const int last = f.columnCount() - 1;
        const ColumnControls c = f.column(last);
        const DansControls d = f.dans(0);
        const BigBaseControls big = f.bigBase();
        if (before == u"refused start"_s) {
            // A count of 1 makes the start refuse and empty the result box.
            c.count->setText(QStringLiteral("1"));
            c.start->click();
        } else if (before == u"blank typed"_s) {
            (button == u"dans"_s ? d.box : c.result)->setText(u" \r\n\t\u3000 "_s);
        } else if (before == u"cleared"_s) {
            // A generation and then "清空", so the box shows the placeholder again.
            f.generate(last, QStringLiteral("4"));
            c.clear->click();
        } else if (before == u"short paste"_s) {
            // SSC shows two entries without dealing them; a line page shows
            // nothing of one.
            f.clipboard.content = lottery == 0 ? u"12345 23456"_s : u"01 02 03"_s;
            // SSC counts two entries without dealing them; a line page counts 0 for a single line.
            big.paste->click();
            QCOMPARE(f.bigBaseState().count, lottery == 0 ? 2 : 0);
        }
        const QHash<QString, VbButton *> buttons{{u"copyAll"_s, c.copyAll},       {u"copyFirst"_s, c.copyFirst},
                                                 {u"copySecond"_s, c.copySecond}, {u"dans"_s, d.copy},
                                                 {u"bigFirst"_s, big.copyFirst},  {u"bigSecond"_s, big.copySecond}};
        f.messages.shown.clear();
        const int toasts = f.toast.shown;
        // writeAttempts shows the clipboard was never written, not merely written with its old
        // content.
        const int writes = f.clipboard.writeAttempts;
        QCOMPARE(f.copied(buttons.value(button)), u"<untouched>"_s);
        QCOMPARE(f.clipboard.writeAttempts, writes);
        QCOMPARE(f.toast.shown, toasts);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, u"还没有号码，请先出号"_s);
        QCOMPARE(f.messages.shown[0].title, u"提示"_s);
    }

    // "导出" of a column that holds no bets writes no file and says so, with
    // no "导出成功".
    void exportsOfNoBets_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("before");
        for (int lottery = 0; lottery < 3; ++lottery) {
            for (const char *before : {"never used", "refused start", "blank typed", "cleared"})
                QTest::addRow("%s %s", lottery_name(lottery), before) << lottery << QString::fromLatin1(before);
        }
    }
    void exportsOfNoBets()
    {
        QFETCH(int, lottery);
        QFETCH(QString, before);
        PageFixture f(lottery);
        QVERIFY(f.useDesk());
        const int last = f.columnCount() - 1;
        const ColumnControls c = f.column(last);
        if (before == u"refused start"_s) {
            // A count of "0" makes the start refuse.
            c.count->setText(QStringLiteral("0"));
            c.start->click();
        } else if (before == u"blank typed"_s) {
            c.result->setText(u"  \r\n  "_s);
        } else if (before == u"cleared"_s) {
            f.generate(last, QStringLiteral("4"));
            c.clear->click();
        }
        f.messages.shown.clear();
        c.exportList->click();
        // The desktop holds no file.
        QCOMPARE(QDir(f.desktop.folder).entryList(QDir::Files), QStringList());
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, u"还没有号码，请先出号"_s);
        QCOMPARE(f.messages.shown[0].title, u"提示"_s);
        QCOMPARE(f.toast.shown, 0);
    }

    // A paste loses its repeats and its entries that are no bet of the page
    // before the split, so no bet is dealt into both halves; one notice
    // names what went, before the halves are shown.
    void bigBaseCleaning_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("duplicates");
        QTest::addColumn<int>("malformed");
        // Rows: lottery, the paste, the big base and halves shown, the model's count, repeat and
        // malformed tallies, and the notice.
        QTest::addColumn<QString>("notice"); // empty: none
        // "12345" again is one repeat, "1234" and "99" are short of five digits; the one bet left
        // is shown but not dealt.
        QTest::addRow("SSC repeat and short entries")
            << 0 << "12345,12345,1234,99"
            << "12345"
            << ""
            << "" << 1 << 1 << 2
            << "大底已去掉以下号码，剩下1注：\r\n重复的号码1注\r\n格式不对的号码2注（应为5位）：1234、99";
        // 12345 and 23456 each come twice, two repeats; the four kept bets are dealt alternately,
        // 12345 and 34567 first, 23456 and 45678 second.
        QTest::addRow("SSC dealt without repeats")
            << 0 << "12345,23456,12345\r\n34567 45678 1234 23456"
            << "12345 23456 34567 45678"
            << "12345 34567"
            << "23456 45678" << 4 << 2 << 1
            << "大底已去掉以下号码，剩下4注：\r\n重复的号码2注\r\n格式不对的号码1注（应为5位）：1234";
        QTest::addRow("SSC clean paste") << 0 << "12345 23456 34567"
                                         << "12345 23456 34567"
                                         << "12345 34567"
                                         << "23456" << 3 << 0 << 0 << "";
        // "03 02 01" is kept beside "01 02 03" while "01,02,03" is a repeat; "12 13 14" is no 11x5
        // bet.
        QTest::addRow("11x5 repeat and a line of no bet")
            << 1 << "01 02 03\r\n03 02 01\r\n01,02,03\r\n12 13 14\r\n04 05 06"
            << "01 02 03\r\n03 02 01\r\n04 05 06"
            << "01 02 03\r\n04 05 06"
            << "03 02 01" << 3 << 1 << 1
            << "大底已去掉以下号码，剩下3注：\r\n重复的号码1注\r\n格式不对的号码1注：12 13 14";
        QTest::addRow("PK10 repeat and a line of no bet")
            << 2 << "01 02\r\n03 04\r\n01 02\r\n11 12\r\n05 06"
            << "01 02\r\n03 04\r\n05 06"
            << "01 02\r\n05 06"
            << "03 04" << 3 << 1 << 1 << "大底已去掉以下号码，剩下3注：\r\n重复的号码1注\r\n格式不对的号码1注：11 12";
        // The notice says one bet remains, but a single bet deals nothing, so box and count stay
        // empty.
        QTest::addRow("PK10 only repeats: nothing dealt")
            << 2 << "01 02\r\n01 02"
            << ""
            << ""
            << "" << 0 << 1 << 0 << "大底已去掉以下号码，剩下1注：\r\n重复的号码1注";
    }
    void bigBaseCleaning()
    {
        QFETCH(int, lottery);
        QFETCH(QString, pasted);
        QFETCH(QString, all);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, count);
        QFETCH(int, duplicates);
        QFETCH(int, malformed);
        QFETCH(QString, notice);
        PageFixture f(lottery);
        const BigBaseControls big = f.bigBase();
        f.clipboard.content = pasted;
        // Stays as it is if no message is ever shown.
        QString firstWhenTold = u"<not told>"_s;
        // Captures the first half's text when the notice appears; it must still be empty then.
        f.messages.onShow = [&](const RecordingMessages::Box &) { firstWhenTold = big.first->text(); };
        big.paste->click();
        f.messages.onShow = nullptr;

        QCOMPARE(big.box->text(), all);
        QCOMPARE(big.first->text(), first);
        QCOMPARE(big.second->text(), second);
        QCOMPARE(big.count->text(), QString::number(count));
        const BigBaseState &state = f.bigBaseState();
        QCOMPARE(state.count, count);
        QCOMPARE(state.duplicates, duplicates);
        QCOMPARE(state.malformed, malformed);
        if (notice.isEmpty()) {
            QVERIFY(f.messages.shown.isEmpty());
        } else {
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].text, notice);
            QCOMPARE(f.messages.shown[0].title, u"提示"_s);
            // Told before the halves are shown.
            QCOMPARE(firstWhenTold, QString());
        }
        // A big base's lines end without a break after the last.
        const auto entries = [lottery](const QString &t) {
            // SSC is split by entry, the line pages on CR LF dropping empty parts.
            return lottery == 0 ? betsOf(t) : t.split(u"\r\n"_s, Qt::SkipEmptyParts);
        };
        const QStringList firstBets = entries(big.first->text());
        const QSet<QString> inFirst(firstBets.begin(), firstBets.end());
        // No bet may be dealt into both halves.
        for (const QString &bet : entries(big.second->text()))
            QVERIFY2(!inFirst.contains(bet), qPrintable(bet));

        // The big base's "清空" forgets what the paste dropped.
        big.clear->click();
        // The big base's clear zeroes the repeat and malformed tallies.
        QCOMPARE(f.bigBaseState().duplicates, 0);
        QCOMPARE(f.bigBaseState().malformed, 0);
    }
};

QTEST_MAIN(TestLotteryPage)
#include "test_lottery_page.moc"
