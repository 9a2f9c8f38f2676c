// What every lottery page shares: the list operations, exercised on the
// SSC page, and the layout tables with the behaviours the shared page runs
// for all three (clear, separators, start, copies, export, dans, big-base
// clear and refusal), one data row a lottery, driven through the window's
// buttons and boxes over the test doubles.
#include "bet_lists.h"
#include "window_fixture.h"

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
    void generate(const ColumnLayout &c, const QString &typed) const
    {
        canshu(c.countBox)->setText(typed);
        press(c.startButton);
    }
    LotteryPage *shown() const { return page(a.page); }
    // What a press of a copy button leaves on the clipboard; a button that
    // copies nothing leaves the marker.
    QString copied(int i)
    {
        clipboard.content = QStringLiteral("<untouched>");
        press(i);
        return clipboard.content;
    }
    // A desktop folder of its own, so that only the exports stand in it.
    bool useDesk()
    {
        desktop.folder = dir.filePath(QStringLiteral("desk"));
        return QDir().mkpath(desktop.folder);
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

const PageLayout &layoutOf(int lottery)
{
    return lottery == 0 ? ssc_layout() : lottery == 1 ? c11x5_layout() : pk10_layout();
}
const char *nameOf(int lottery)
{
    return lottery == 0 ? "SSC" : lottery == 1 ? "11x5" : "PK10";
}

// The bets of a list as the lottery writes it: SSC on one (wrapped) line,
// 11x5 and PK10 one bet a line.
QStringList betsIn(int lottery, const QString &text)
{
    return lottery == 0 ? betsOf(text) : linesOf(text);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Every text, caption, tag and colour the page shows, by element.
QMap<QString, QString> snapshot(const LotteryPage *page)
{
    QMap<QString, QString> s;
    for (int i = 0; i < 100; ++i) {
        if (const TextBox *t = page->canshu(i))
            s.insert(QStringLiteral("box %1").arg(i), t->text() + QString::number(t->foreColor()));
        if (const VbLabel *l = page->zhushu(i))
            s.insert(QStringLiteral("count %1").arg(i), l->text());
        if (const VbLabel *l = page->dj(i))
            s.insert(QStringLiteral("win %1").arg(i), l->text());
        if (const VbButton *b = page->gn(i))
            s.insert(QStringLiteral("button %1").arg(i), b->tag() + QString::number(b->backColor()));
    }
    return s;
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
        QTest::addRow("grey tag and break") << colors::placeholderGrey << tag + u"\r\n" << true;
        QTest::addRow("bets colour") << colors::content << tag << false;
        QTest::addRow("silver, typed over") << colors::silver << QStringLiteral("98") << false;
        QTest::addRow("silver, tag and more") << colors::silver << tag + u"\r\n98" << false;
        QTest::addRow("silver, tag and a space") << colors::silver << tag + u" " << false;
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
        QCOMPARE(page->showsPlaceholder(7), placeholder);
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

    // "全部复制" copies the result box as it stands, the half copies their
    // halves; never used, the placeholder and nothing; with the signature
    // ticked every copy appends it. Each copy shows the toast.
    void copyButtons_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("unused"); // column copied before any start
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("allBets");
        QTest::addColumn<int>("firstBets");
        QTest::addColumn<int>("secondBets");
        QTest::addColumn<int>("lines"); // of the whole list
        QTest::addColumn<int>("size");  // characters of the whole list
        // SSC five-star: four bets and a space a line, the last line bare.
        QTest::addRow("SSC five-star") << 0 << 0 << "设置出号注数范围\r\n2---98注\r\n"
                                       << 3 << "9" << 9 << 5 << 4 << 3 << 9 * 5 + 8 + 2 * 2;
        QTest::addRow("11x5 任选四") << 1 << 2 << "设置出号注数范围\r\n2---164注\r\n"
                                     << 3 << "7" << 7 << 4 << 3 << 7 << 7 * 13;
        QTest::addRow("PK10 前六 largest") << 2 << 4 << "设置出号注数范围\r\n2---151199注\r\n"
                                           << 4 << "151199" << 151199 << 75600 << 75599 << 151199 << 151199 * 19;
    }
    void copyButtons()
    {
        QFETCH(int, lottery);
        QFETCH(int, unused);
        QFETCH(QString, placeholder);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, allBets);
        QFETCH(int, firstBets);
        QFETCH(int, secondBets);
        QFETCH(int, lines);
        QFETCH(int, size);
        PageFixture f(lottery);
        const PageLayout &layout = layoutOf(lottery);
        const int toasts = f.toast.shown;
        const ColumnLayout &u = layout.columns[std::size_t(unused)];
        QCOMPARE(f.copied(u.copyAllButton), placeholder);
        QCOMPARE(f.copied(u.copyFirstButton), QString());
        QCOMPARE(f.copied(u.copySecondButton), QString());
        QCOMPARE(f.toast.shown, toasts + 3);

        const ColumnLayout &c = layout.columns[std::size_t(column)];
        f.generate(c, typed);
        const QString all = f.canshu(c.resultBox)->text();
        const QString first = f.gn(c.copyFirstButton)->tag();
        const QString second = f.gn(c.copySecondButton)->tag();
        QCOMPARE(f.copied(c.copyAllButton), all);
        QCOMPARE(betsIn(lottery, all).size(), allBets);
        QCOMPARE(all.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), lines);
        QCOMPARE(all.size(), qsizetype(size));
        QCOMPARE(f.copied(c.copyFirstButton), first);
        QCOMPARE(betsIn(lottery, first).size(), firstBets);
        QCOMPARE(f.copied(c.copySecondButton), second);
        QCOMPARE(betsIn(lottery, second).size(), secondBets);
        QCOMPARE(f.toast.shown, toasts + 6);

        f.window->findChild<VbCheck *>(QStringLiteral("Check_sx_0"))->setValue(1);
        f.box(QStringLiteral("T_canshu_0"))->setText(QStringLiteral("S"));
        QCOMPARE(f.copied(c.copyAllButton), all + QStringLiteral("\r\nS"));
        QCOMPARE(f.copied(c.copyFirstButton), first + QStringLiteral("\r\nS"));
        QCOMPARE(f.copied(c.copySecondButton), second + QStringLiteral("\r\nS"));
        QCOMPARE(f.toast.shown, toasts + 9);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // "导出" writes the result box as it stands (placeholder included) to a
    // new file on the desktop named after the play type and the count, GBK,
    // spaces at the ends removed, one CR LF more, and says where it went.
    void exports_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed"); // empty: never started
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileEnd");
        const QString lineEnd = QStringLiteral("\r\n");
        // A list that ends its last line, and the placeholder, gain a second break.
        const QString twoBreaks = QStringLiteral("\r\n\r\n");
        QTest::addRow("SSC two-star") << 0 << 0 << "7"
                                      << "二星直选7注 " << lineEnd;
        QTest::addRow("SSC three-star") << 0 << 1 << "3"
                                        << "三星直选3注 " << lineEnd;
        QTest::addRow("SSC four-star") << 0 << 2 << "2"
                                       << "四星直选2注 " << lineEnd;
        QTest::addRow("SSC five-star wrapped") << 0 << 3 << "9"
                                               << "五星直选9注 " << lineEnd;
        QTest::addRow("SSC never generated") << 0 << 3 << ""
                                             << "五星直选0注 " << twoBreaks;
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
        QTest::addRow("11x5 never generated") << 1 << 4 << ""
                                              << "11x5任五星组选0注 " << twoBreaks;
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
        QVERIFY(f.useDesk());
        const ColumnLayout &c = layoutOf(lottery).columns[std::size_t(column)];
        if (!typed.isEmpty())
            f.generate(c, typed);
        const QString shown = f.canshu(c.resultBox)->text();
        f.press(c.exportButton);

        const QStringList files = QDir(f.desktop.folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = files[0];
        QVERIFY2(file.startsWith(name) && file.endsWith(QLatin1String(".txt")), qPrintable(file));
        QVERIFY2(!file.contains(QLatin1Char(':')), qPrintable(file));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("导出成功\r\n\r\n位于桌面\r\n\r\n文件名称:") + file);
        const QByteArray bytes = bytesOf(f.desktop.folder + u'/' + file);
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
        const ColumnLayout &c = layoutOf(lottery).columns[0];
        f.generate(c, QStringLiteral("4"));
        const QString stem = c.exportName.toString();
        // Earlier exports for this second and the next few.
        const QTime now = QTime::currentTime();
        for (int s = 0; s < 5; ++s) {
            QFile earlier(f.desktop.folder + u'/' + export_file_name(stem, 4, now.addSecs(s)));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        f.press(c.exportButton);
        QCOMPARE(f.messages.shown.size(), 1);
        const QString text = f.messages.shown[0].text;
        const QString name = text.mid(text.indexOf(QStringLiteral("文件名称:")) + 5);
        QVERIFY2(name.startsWith(stem + QStringLiteral("4注 ")) && name.endsWith(QLatin1String(" (2).txt")),
                 qPrintable(name));
        QCOMPARE(QDir(f.desktop.folder).entryList(QDir::Files).size(), 6);
        QVERIFY(bytesOf(f.desktop.folder + u'/' + name).startsWith(f.canshu(c.resultBox)->text().toLatin1()));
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
            QTest::addRow("%s unknown desktop", nameOf(lottery)) << lottery << "" << false;
            QTest::addRow("%s missing folder", nameOf(lottery)) << lottery << "no-such-desk" << false;
            QTest::addRow("%s desktop is a file", nameOf(lottery)) << lottery << "desk-file" << true;
        }
    }
    void exportFailuresAreReported()
    {
        QFETCH(int, lottery);
        QFETCH(QString, desktop);
        QFETCH(bool, makeFile);
        PageFixture f(lottery);
        f.desktop.folder = desktop.isEmpty() ? QString() : f.dir.filePath(desktop);
        if (makeFile) {
            QFile file(f.desktop.folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList before = QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const ColumnLayout &c = layoutOf(lottery).columns.back();
        f.generate(c, QStringLiteral("5"));
        f.press(c.exportButton);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        QVERIFY2(!f.messages.shown[0].text.contains(QStringLiteral("导出成功")), qPrintable(f.messages.shown[0].text));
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
        for (int row = 0; row < 4; ++row)
            QTest::addRow("SSC row %d", row) << 0 << row << 5 << 0 << 9 << "";
        // The last row draws five though its caption says four.
        for (int row = 0; row < 4; ++row)
            QTest::addRow("11x5 row %d", row) << 1 << row << 5 << 1 << 11 << " ";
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
        const DansLayout &dans = layoutOf(lottery).dans;
        QCOMPARE(dans.rows.size(), std::size_t(lottery == 2 ? 5 : 4));
        const DansRow &r = dans.rows[std::size_t(row)];
        const int width = high < 10 ? 1 : 2;
        QSet<QString> picks;
        QSet<int> seen;
        for (int press = 0; press < 60; ++press) {
            QMap<QString, QString> before = snapshot(f.shown());
            const int yields = f.loop.yields;
            const QString previous = f.canshu(r.box)->text();
            QString shownAtYield;
            f.loop.onYield = [&] { shownAtYield = f.canshu(r.box)->text(); };
            f.press(r.pickButton);
            f.loop.onYield = nullptr;
            // One yield, before the pick is written.
            QCOMPARE(f.loop.yields, yields + 1);
            QCOMPARE(shownAtYield, previous);
            const QString pick = f.canshu(r.box)->text();
            QCOMPARE(pick.size(), qsizetype(k * width + (k - 1) * separator.size()));
            for (int i = 0; i < k; ++i) {
                const QString entry = pick.mid(i * (width + separator.size()), width);
                if (i > 0)
                    QCOMPARE(pick.mid(i * (width + separator.size()) - separator.size(), separator.size()), separator);
                bool ok = false;
                const int v = entry.toInt(&ok);
                QVERIFY2(ok && entry.size() == width && v >= low && v <= high, qPrintable(pick));
                QVERIFY2(i == 0 || pick.mid((i - 1) * (width + separator.size()), width).toInt() < v, qPrintable(pick));
                seen.insert(v);
            }
            picks.insert(pick);
            // Nothing but the row's own box changes.
            before[QStringLiteral("box %1").arg(r.box)] = pick + QString::number(f.canshu(r.box)->foreColor());
            QCOMPARE(snapshot(f.shown()), before);
        }
        QVERIFY(picks.size() > 1);
        // Sixty picks leave no entry of the pool out.
        QCOMPARE(seen.size(), high - low + 1);
        for (const DansRow &other : dans.rows) {
            if (other.box != r.box)
                QCOMPARE(f.canshu(other.box)->text(), QString());
        }
        const int toasts = f.toast.shown;
        QCOMPARE(f.copied(r.copyButton), f.canshu(r.box)->text());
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
        QTest::addRow("SSC") << 0 << "1 2 3" << false << "1 2 3";
        const QString three = QStringLiteral("01 02 03\r\n04 05 06\r\n07 08 09");
        QTest::addRow("11x5") << 1 << three << false << three;
        QTest::addRow("PK10 lines") << 2 << "01 02\r\n03 04\r\n05 06\r\n07 08" << false
                                    << "01 02\r\n03 04\r\n05 06\r\n07 08";
        QTest::addRow("PK10 comma") << 2 << "01 02\r\n03 04,\r\n05 06" << true << "01 02,\r\n03 04,,\r\n05 06,";
        QTest::addRow("PK10 short lines and noise dropped") << 2 << "1234\r\n\r\n01.02.03\r\n前六 10 09 08 07 06 05\r\n"
                                                            << false << "01 02 03\r\n10 09 08 07 06 05";
        QTest::addRow("PK10 one entry") << 2 << "01 02 03\r\n12" << false << "";
        QTest::addRow("PK10 lone LF") << 2 << "01 02\n03 04\n05 06" << false << "";
    }
    void bigBaseClear()
    {
        QFETCH(int, lottery);
        QFETCH(QString, pasted);
        QFETCH(bool, comma);
        QFETCH(QString, all);
        PageFixture f(lottery);
        const PageLayout &layout = layoutOf(lottery);
        const BigBaseLayout &big = layout.bigBase;
        const ColumnLayout &c = layout.columns[0];
        const int dansBox = layout.dans.rows[0].box;
        f.canshu(dansBox)->setText(QStringLiteral("01234"));
        f.generate(c, QStringLiteral("5"));
        const QString results = f.canshu(c.resultBox)->text();
        if (comma)
            f.press(big.commaSeparator);
        f.clipboard.content = pasted;
        f.press(big.pasteButton);

        f.press(big.clearButton);
        TextBox *box = f.canshu(big.box);
        QCOMPARE(box->text(), big.placeholder.toString());
        QCOMPARE(box->foreColor(), colors::silver);
        QCOMPARE(f.canshu(big.firstBox)->text(), QString());
        QCOMPARE(f.canshu(big.secondBox)->text(), QString());
        for (int i : {big.countLabel, big.firstLabel, big.secondLabel})
            QCOMPARE(f.zhushu(i)->text(), QStringLiteral("0"));
        QCOMPARE(f.canshu(dansBox)->text(), QStringLiteral("01234"));
        QCOMPARE(f.canshu(c.resultBox)->text(), results);
        QCOMPARE(f.zhushu(c.firstLabel)->text(), QStringLiteral("3"));

        f.press(big.pasteButton);
        QCOMPARE(box->text(), all);
        QCOMPARE(box->foreColor(), colors::content);
        QVERIFY(f.messages.shown.isEmpty());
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
        QTest::addRow("SSC 200001 one-digit")
            << 0 << ssc << 3 << numberedEntries(200001, 1) << "大底共有200001注，超过了200000注的上限，请分批粘贴";
        QTest::addRow("SSC 1000000") << 0 << ssc << 3 << numberedEntries(1000000, 5)
                                     << "大底共有1000000注，超过了200000注的上限，请分批粘贴";
        QTest::addRow("SSC 30000 forty-digit") << 0 << ssc << 3 << numberedEntries(30000, 40)
                                               << "大底共有1229999个字符，超过了1200000个字符的上限，请分批粘贴";
        QTest::addRow("11x5 too many entries")
            << 1 << "01 02 03\r\n04 05 06" << 2 << QStringLiteral("01,02,03\r\n").repeated(kLineBigBaseCapacity + 1)
            << line_big_base_too_many_message(kLineBigBaseCapacity + 1);
        const QString pk = QStringLiteral("01 02\r\n03 04\r\n05 06");
        QTest::addRow("PK10 too many entries")
            << 2 << pk << 3 << QStringLiteral("01 02\r\n").repeated(100001) << line_big_base_too_many_message(100001);
        const QString longLine(1500000, QLatin1Char('7'));
        QTest::addRow("PK10 two long lines")
            << 2 << pk << 3 << longLine + QStringLiteral("\r\n") + longLine << line_big_base_too_long_message(3000002);
    }
    void bigBaseRefusal()
    {
        QFETCH(int, lottery);
        QFETCH(QString, before);
        QFETCH(int, beforeCount);
        QFETCH(QString, pasted);
        QFETCH(QString, notice);
        PageFixture f(lottery);
        const BigBaseLayout &big = layoutOf(lottery).bigBase;
        f.clipboard.content = before;
        f.press(big.pasteButton);
        QCOMPARE(f.zhushu(big.countLabel)->text(), QString::number(beforeCount));

        f.clipboard.content = pasted;
        f.press(big.pasteButton);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(f.messages.shown[0].text, notice);
        for (int i : {big.box, big.firstBox, big.secondBox})
            QCOMPARE(f.canshu(i)->text(), QString());
        for (int i : {big.countLabel, big.firstLabel, big.secondLabel})
            QCOMPARE(f.zhushu(i)->text(), QStringLiteral("0"));
        QVERIFY(f.gn(big.pasteButton)->isEnabled());
    }
};

QTEST_MAIN(TestLotteryPage)
#include "test_lottery_page.moc"
