// What every lottery page shares: the list operations, exercised on the
// SSC page, and the layout tables with the behaviours the shared page runs
// for all three, one data row a lottery, driven through the window's
// buttons and boxes over the test doubles.
#include "bet_lists.h"
#include "window_fixture.h"

#include "lottery/line_big_base.h"
#include "panels/lottery_page.h"
#include "panels/page_layout.h"
#include "panels/ssc_page.h"

#include <QLabel>

#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// The element names of one page's arrays.
struct Arrays {
    int page;
    const char *gn, *box, *count, *dj;
    QString name(const char *stem, int i) const { return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(i); }
};
const Arrays kArrays[] = {
    {0, "C_ssc_gn", "T_ssc_canshu", "Lssc_zhushu", "Lssc_dj"},
    {1, "C_11x5_gn", "T_11x5_canshu", "L_11x5_zhushu", "Lssc_dj"},
    {2, "C_pk_gn", "T_pk_canshu", "L_pk_zhushu", "Lpk_dj"},
};

// Play-type column c of a lottery, by element number, as the pages were
// drawn: SSC columns of eight buttons from 14, 11x5 of nine from 14 and PK10
// of nine from 16; boxes in threes from 7 (PK10 8), half labels in twos
// from 3.
struct Column {
    int result, countBox, win, winLabel;
    int clear, start, copyAll, firstButton, secondButton;
    int firstLabel, secondLabel;
    int maxCount;
    bool winCheck;
};
Column columnOf(int lottery, int c)
{
    static const int maxima[3][5] = {
        {98, 998, 9998, 99998, 0}, {109, 989, 164, 329, 461}, {89, 719, 5039, 30239, 151199}};
    const int max = maxima[lottery][c];
    switch (lottery) {
    case 0: {
        const int b = 14 + 8 * c;
        return {7 + 3 * c, 8 + 3 * c, 9 + 3 * c, c, b, b + 3, b + 4, b + 6, b + 7, 3 + 2 * c, 4 + 2 * c, max, true};
    }
    case 1: {
        const int b = 14 + 9 * c;
        return {7 + 3 * c, 8 + 3 * c, 9 + 3 * c, -1, b, b + 4, b + 5, b + 7, b + 8, 3 + 2 * c, 4 + 2 * c, max, false};
    }
    default: {
        const int b = 16 + 9 * c;
        return {8 + 3 * c, 9 + 3 * c, 10 + 3 * c, c, b, b + 4, b + 5, b + 7, b + 8, 3 + 2 * c, 4 + 2 * c, max, true};
    }
    }
}
int columnCount(int lottery)
{
    return lottery == 0 ? 4 : 5;
}

// The window with the lottery's page in front, as the selector does it.
struct PageFixture : WindowFixture {
    const Arrays &a;
    explicit PageFixture(int lottery) : a(kArrays[lottery]) { click(QStringLiteral("Cding_%1").arg(lottery)); }
    VbButton *gn(int i) const { return button(a.name(a.gn, i)); }
    TextBox *canshu(int i) const { return box(a.name(a.box, i)); }
    VbLabel *zhushu(int i) const { return label(a.name(a.count, i)); }
    VbLabel *dj(int i) const { return label(a.name(a.dj, i)); }
    void press(int i) const { click(a.name(a.gn, i)); }
    void generate(const Column &c, const QString &typed) const
    {
        canshu(c.countBox)->setText(typed);
        press(c.start);
    }
};

// What a user types into the win box for the first bet of a result box:
// SSC the bet's digits, PK10 each number by its last digit.
QString typedForFirstBet(int lottery, const QString &results)
{
    const QString bet = lottery == 0 ? betsOf(results).constFirst() : linesOf(results).constFirst();
    if (lottery == 0)
        return bet;
    QString typed;
    for (qsizetype i = 1; i < bet.size(); i += 3)
        typed += bet[i];
    return typed;
}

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
        auto *page = f.find<LotteryPage>(QStringLiteral("Pic_di_0"));
        for (int i = 0; i <= 18; ++i)
            page->canshu(i)->setText(QStringLiteral("x%1").arg(i));
        // Box 0 already empty: emptying it again raises nothing.
        page->canshu(0)->setText(QString());

        QSignalSpy changes(page, &LotteryPage::textChanged);
        page->clear_texts_by_list(QString(list + QStringLiteral(".00")));
        QList<int> order;
        for (const QList<QVariant> &args : changes)
            order.append(args.at(0).toInt());
        QCOMPARE(order, emptied);
        for (int i = 1; i <= 18; ++i)
            QCOMPARE(page->canshu(i)->text(), emptied.contains(i) ? QString() : QStringLiteral("x%1").arg(i));
    }

    void zeroCountsByList()
    {
        WindowFixture f(false);
        auto *page = f.find<LotteryPage>(QStringLiteral("Pic_di_0"));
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
        WindowFixture f(false);
        auto *page = f.find<LotteryPage>(QStringLiteral("Pic_di_0"));
        TextBox *box = page->canshu(7);
        box->setTag(tag);
        box->setForeColor(colors::content);
        box->setText(QStringLiteral("01 02"));
        page->result_box_reset(7);
        QCOMPARE(box->text(), tag);
        QCOMPARE(box->foreColor(), colors::silver);
        QCOMPARE(box->tag(), tag);
    }

    void showsPlaceholder_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("placeholder");
        const QString tag = QStringLiteral("设置出号注数范围\r\n2---98注");
        QTest::addRow("silver tag") << colors::silver << tag << true;
        QTest::addRow("grey tag and break") << colors::placeholderGrey << tag + "\r\n" << true;
        QTest::addRow("bets colour") << colors::content << tag << false;
        QTest::addRow("silver, typed over") << colors::silver << QStringLiteral("98") << false;
        QTest::addRow("silver, tag and more") << colors::silver << tag + "\r\n98" << false;
        QTest::addRow("silver, tag and a space") << colors::silver << tag + " " << false;
    }
    void showsPlaceholder()
    {
        QFETCH(quint32, color);
        QFETCH(QString, text);
        QFETCH(bool, placeholder);
        WindowFixture f(false);
        auto *page = f.find<LotteryPage>(QStringLiteral("Pic_di_0"));
        TextBox *box = page->canshu(7);
        box->setForeColor(color);
        box->setText(text);
        QCOMPARE(page->shows_placeholder(7), placeholder);
    }

    // The largest big base a page takes shows its count in full, with room
    // before the "输出格式:" caption that follows it.
    void bigBaseCountFitsBeforeTheNextCaption_data()
    {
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
        WindowFixture f;
        f.window->switch_lottery(page);
        VbLabel *count = f.find<LotteryPage>(QStringLiteral("Pic_di_%1").arg(page))->zhushu(0);
        count->setCaption(QString::number(largest));
        QLabel *next = nullptr;
        for (QLabel *l : count->parentWidget()->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("输出格式:"))
                next = l;
        QVERIFY(next);
        const int textWidth = count->fontMetrics().horizontalAdvance(count->text());
        QVERIFY2(textWidth <= count->width(), qPrintable(QString::number(textWidth)));
        QVERIFY2(count->x() + textWidth + 4 <= next->x(),
                 qPrintable(QStringLiteral("%1 + %2, %3").arg(count->x()).arg(textWidth).arg(next->x())));
    }

    // ---- the layout tables ----

    // Every element a table names exists on its page, no element is named
    // twice, and the columns stand where the pages were drawn.
    void layoutTable_data() { lotteryRows(); }
    void layoutTable()
    {
        QFETCH(int, lottery);
        const PageLayout &layout = lottery == 0 ? ssc_layout() : lottery == 1 ? c11x5_layout() : pk10_layout();
        WindowFixture f(false);
        const Arrays &a = kArrays[lottery];
        auto *page = f.find<LotteryPage>(QStringLiteral("Pic_di_%1").arg(lottery));
        QVERIFY(page);
        QCOMPARE(&page->layout(), &layout);
        QCOMPARE(layout.pageIndex, lottery);
        QCOMPARE(layout.buttons.toString(), QLatin1String(a.gn));
        QCOMPARE(layout.texts.toString(), QLatin1String(a.box));
        QCOMPARE(layout.counts.toString(), QLatin1String(a.count));
        QCOMPARE(layout.winLabels.toString(), QLatin1String(a.dj));

        QList<int> buttons, boxes, labels;
        for (const DansRow &row : layout.dans.rows) {
            buttons << row.pickButton << row.copyButton;
            boxes << row.box;
        }
        const BigBaseLayout &big = layout.bigBase;
        buttons << big.clearButton << big.pasteButton << big.firstSeparator << big.commaSeparator << big.copyFirst
                << big.copySecond;
        boxes << big.box << big.firstBox << big.secondBox;
        labels << big.countLabel << big.firstLabel << big.secondLabel;
        QCOMPARE(layout.columns.size(), std::size_t(columnCount(lottery)));
        for (int c = 0; c < columnCount(lottery); ++c) {
            const ColumnLayout &col = layout.columns[std::size_t(c)];
            const Column want = columnOf(lottery, c);
            QCOMPARE(col.type, c + 2);
            QCOMPARE(layout.columnOfType(c + 2), &col);
            QCOMPARE(layout.columnOfWinBox(want.win), &col);
            QCOMPARE(col.resultBox, want.result);
            QCOMPARE(col.countBox, want.countBox);
            QCOMPARE(col.winBox, want.win);
            if (want.winLabel >= 0)
                QCOMPARE(col.winLabel, want.winLabel);
            QCOMPARE(col.firstLabel, want.firstLabel);
            QCOMPARE(col.secondLabel, want.secondLabel);
            QCOMPARE(col.maxCount, want.maxCount);
            // The strip's buttons in order, "说明" after "清空" where there is one.
            const QList<int> strip{col.clearButton,    col.helpButton,      col.firstSeparator,
                                   col.commaSeparator, col.startButton,     col.copyAllButton,
                                   col.exportButton,   col.copyFirstButton, col.copySecondButton};
            int next = want.clear;
            for (int b : strip) {
                if (b < 0 && lottery == 0)
                    continue;
                QCOMPARE(b, next++);
                QCOMPARE(layout.columnOfButton(b), &col);
            }
            QCOMPARE(col.startButton, want.start);
            QCOMPARE(col.copyFirstButton, want.firstButton);
            buttons << strip;
            boxes << col.resultBox << col.countBox << col.winBox;
            labels << col.firstLabel << col.secondLabel;
        }
        buttons.removeAll(-1);
        const auto unique = [](const QList<int> &l) { return QSet<int>(l.begin(), l.end()).size() == l.size(); };
        QVERIFY(unique(buttons));
        QVERIFY(unique(boxes));
        QVERIFY(unique(labels));
        for (int b : buttons)
            QVERIFY2(page->gn(b) && f.button(a.name(a.gn, b)) == page->gn(b), qPrintable(a.name(a.gn, b)));
        for (int b : boxes)
            QVERIFY2(page->canshu(b), qPrintable(a.name(a.box, b)));
        for (int l : labels)
            QVERIFY2(page->zhushu(l), qPrintable(a.name(a.count, l)));
        // Nothing beyond the table: the page has exactly its elements.
        QCOMPARE(
            page->findChildren<VbButton *>(QRegularExpression(QStringLiteral("^%1_").arg(QLatin1String(a.gn)))).size(),
            buttons.size());
        QVERIFY(!layout.columnOfButton(-1));
        QVERIFY(!layout.columnOfType(1));
        QVERIFY(!layout.columnOfWinBox(big.box));
    }

    // Export names, titles and help entries of every column.
    void columnNames_data()
    {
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
        const PageLayout &layout = lottery == 0 ? ssc_layout() : lottery == 1 ? c11x5_layout() : pk10_layout();
        const ColumnLayout *col = layout.columnOfType(type);
        QVERIFY(col);
        QCOMPARE(col->title.toString(), title);
        QCOMPARE(col->exportName.toString(), exportName);
        QCOMPARE(col->helpEntry.toString(), help);
        QCOMPARE(col->helpButton >= 0, !help.isEmpty());
    }

    // ---- what the shared page does for every lottery ----

    // A start with fewer than two bets says so word for word, generates
    // nothing, empties the result (and win-check) box and keeps the halves
    // of the last generation.
    void rejectedCounts_data()
    {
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
            QTest::addRow("%s one", name) << lottery << columnCount(lottery) - 1 << "1"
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
        const Column c = columnOf(lottery, column);
        // An earlier generation leaves its halves; a rejected start keeps them.
        f.generate(c, QStringLiteral("6"));
        const QString oldFirst = f.gn(c.firstButton)->tag();
        const QString oldSecond = f.gn(c.secondButton)->tag();
        // SSC lists its bets on one line, 11x5 and PK10 one bet a line.
        QCOMPARE((lottery == 0 ? betsOf(oldFirst) : linesOf(oldFirst)).size(), 3);
        if (c.winCheck)
            f.canshu(c.win)->setText(QStringLiteral("123"));
        f.loop.yields = 0;

        f.generate(c, typed);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, message);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(f.loop.yields, 0);
        QCOMPARE(f.canshu(c.countBox)->text(), shownAfter);
        QCOMPARE(f.canshu(c.result)->text(), QString()); // emptied, not the placeholder
        if (c.winCheck) {
            QCOMPARE(f.canshu(c.win)->text(), QString());
            QCOMPARE(f.dj(c.winLabel)->text(), QStringLiteral("中奖查询"));
        } else {
            QCOMPARE(f.canshu(c.win)->text(), QStringLiteral("不支持"));
        }
        QCOMPARE(f.zhushu(c.firstLabel)->text(), QStringLiteral("0"));
        QCOMPARE(f.zhushu(c.secondLabel)->text(), QStringLiteral("0"));
        QCOMPARE(f.gn(c.firstButton)->tag(), oldFirst);
        QCOMPARE(f.gn(c.secondButton)->tag(), oldSecond);
    }

    // "清空" of a column: placeholder back in silver, count and win-check box
    // empty, half sizes 0, the last halves still copy, "全部复制" copies the
    // placeholder, and the other columns keep theirs.
    void columnClear_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("column");
        for (int lottery = 0; lottery < 3; ++lottery) {
            for (int c = 0; c < columnCount(lottery); ++c)
                QTest::addRow("%s column %d", lottery == 0 ? "SSC" : lottery == 1 ? "11x5" : "PK10", c) << lottery << c;
        }
    }
    void columnClear()
    {
        QFETCH(int, lottery);
        QFETCH(int, column);
        PageFixture f(lottery);
        const Column c = columnOf(lottery, column);
        f.generate(c, QStringLiteral("6"));
        const QString first = f.gn(c.firstButton)->tag();
        const QString second = f.gn(c.secondButton)->tag();
        if (c.winCheck) {
            f.canshu(c.win)->setText(typedForFirstBet(lottery, f.canshu(c.result)->text()));
            QCOMPARE(f.dj(c.winLabel)->text(), QStringLiteral("中奖了:)"));
        }

        f.press(c.clear);
        TextBox *result = f.canshu(c.result);
        QCOMPARE(result->text(), result->tag());
        QCOMPARE(result->text(), LotteryPage::resultPlaceholder(c.maxCount).chopped(2));
        QCOMPARE(result->foreColor(), colors::silver);
        QCOMPARE(f.canshu(c.countBox)->text(), QString());
        if (c.winCheck) {
            QCOMPARE(f.canshu(c.win)->text(), QString());
            QCOMPARE(f.dj(c.winLabel)->text(), QStringLiteral("中奖查询"));
        } else {
            QCOMPARE(f.canshu(c.win)->text(), QStringLiteral("不支持"));
        }
        QCOMPARE(f.zhushu(c.firstLabel)->text(), QStringLiteral("0"));
        QCOMPARE(f.zhushu(c.secondLabel)->text(), QStringLiteral("0"));
        QCOMPARE(f.gn(c.firstButton)->tag(), first);
        f.press(c.firstButton);
        QCOMPARE(f.clipboard.content, first);
        f.press(c.secondButton);
        QCOMPARE(f.clipboard.content, second);
        f.press(c.copyAll);
        QCOMPARE(f.clipboard.content, result->tag());
        for (int other = 0; other < columnCount(lottery); ++other) {
            if (other == column)
                continue;
            TextBox *box = f.canshu(columnOf(lottery, other).result);
            QCOMPARE(box->text(), box->tag() + QStringLiteral("\r\n"));
            QCOMPARE(box->foreColor(), lottery == 0 ? colors::placeholderGrey : colors::silver);
        }
        QVERIFY(f.messages.shown.isEmpty());
    }

    // Either button of a separator pair turns green and its partner grey,
    // clicked once or twice; no other button changes colour.
    void separatorPairs_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("first"); // the pair's first button; the comma button follows it
        QTest::addRow("SSC big base") << 0 << 10;
        QTest::addRow("11x5 big base") << 1 << 10;
        QTest::addRow("PK10 big base") << 2 << 12;
        for (int lottery = 0; lottery < 3; ++lottery) {
            for (int c = 0; c < columnCount(lottery); ++c) {
                const int first = lottery == 0 ? 15 + 8 * c : lottery == 1 ? 16 + 9 * c : 18 + 9 * c;
                QTest::addRow("%s column %d",
                              lottery == 0   ? "SSC"
                              : lottery == 1 ? "11x5"
                                             : "PK10",
                              c)
                    << lottery << first;
            }
        }
    }
    void separatorPairs()
    {
        QFETCH(int, lottery);
        QFETCH(int, first);
        PageFixture f(lottery);
        WindowFixture fresh(false);
        const Arrays &a = kArrays[lottery];
        const auto othersUnchanged = [&] {
            const int last = lottery == 0 ? 45 : lottery == 1 ? 58 : 60;
            for (int i = 0; i <= last; ++i) {
                if (i != first && i != first + 1)
                    QCOMPARE(f.gn(i)->backColor(), fresh.button(a.name(a.gn, i))->backColor());
            }
        };
        QCOMPARE(f.gn(first)->backColor(), colors::green);
        QCOMPARE(f.gn(first + 1)->backColor(), colors::grey);
        for (int twice = 0; twice < 2; ++twice) {
            f.press(first + 1);
            QCOMPARE(f.gn(first + 1)->backColor(), colors::green);
            QCOMPARE(f.gn(first)->backColor(), colors::grey);
            othersUnchanged();
        }
        for (int twice = 0; twice < 2; ++twice) {
            f.press(first);
            QCOMPARE(f.gn(first)->backColor(), colors::green);
            QCOMPARE(f.gn(first + 1)->backColor(), colors::grey);
            othersUnchanged();
        }
        QVERIFY(f.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestLotteryPage)
#include "test_lottery_page.moc"
