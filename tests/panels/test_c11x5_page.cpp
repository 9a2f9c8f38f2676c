/*
 * Checks the 11x5 lottery page control by control and by behaviour: where each button, text box
 * and label stands, what it shows, and what generation, the big-base paste, the help buttons and
 * inert inputs do to the page and to the fixture's model. Each test builds a fresh Page, which
 * selects lottery 1 through PageFixture, finds the C11x5Page named "Pic_di_1" and zeroes the
 * loop's yield count, so later yield counts cover only what the test itself does. Expected
 * positions are chains of twip offsets that at() turns into pixels. buttonAt and boxAt turn a data
 * row's place, index and role into the control the row describes. Generated lists are checked
 * against c11x5_bet_table, whose order is the order the bets must keep.
 */
#include "bet_lists.h"
#include "page_fixture.h"

#include "c11x5/c11x5_bets.h"
#include "online/help_text.h"
#include "panels/c11x5_page.h"
#include "panels/page_layout.h"

#include <QHash>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The left edge, in twips, of each of the five play-type columns; it starts every column's offset
// chain below and must equal the table row's left in labelsAndPanels. Neighbouring columns stand
// 2670 or 2700 twips apart (4290 to 6960, then steps of 2700), and each column panel is 2655 wide.
const int kColumnLeft[] = {4290, 6960, 9660, 12360, 15060};

// A twips offset chain from the page down to a control, in pixels as the
// builders round each step.
QPoint at(std::initializer_list<QPoint> chain)
{
    // Starts at (0, 0). Each step is converted on its own and then added, so {{30, 1230}, {2850,
    // 30}} gives twips(30) + twips(2850) across, which can differ by a pixel from converting the
    // sum 2880 once.
    QPoint p;
    for (const QPoint &step : chain)
        p += QPoint(twips(step.x()), twips(step.y()));
    return p;
}

// The 11x5 page brought to the front, as the selector does it.
struct Page : PageFixture {
    C11x5Page *page = nullptr;
    Page() : PageFixture(1)
    {
        // The page every lookup, position and isAncestorOf check below is measured against.
        page = find<C11x5Page>(QStringLiteral("Pic_di_1"));
        // Zeroed once the page is built, so checks such as generation's yields == 1 count only the
        // test's own actions, whatever building and showing the page cost.
        loop.yields = 0;
    }
    // mapTo adds the offsets of every parent between the widget and the page, so nested panels are
    // summed the way at() sums its chain.
    QPoint posInPage(QWidget *w) const { return w->mapTo(page, QPoint()); }

    // A control by where it stands and its role: "dans" row n's "pick" and
    // "copy"; the "big" base's; column n's.
    VbButton *buttonAt(const QString &where, int n, const QString &role) const
    {
        // On a dans row any role but "pick" gives the copy button.
        if (where == u"dans"_s)
            return role == u"pick"_s ? dans(n).pick : dans(n).copy;
        if (where == u"big"_s) {
            const BigBaseControls b = bigBase();
            // value() gives nullptr for a role not in the hash, which the callers' QVERIFY then
            // reports.
            const QHash<QString, VbButton *> byRole{{u"clear"_s, b.clear},         {u"paste"_s, b.paste},
                                                    {u"space"_s, b.space},         {u"comma"_s, b.comma},
                                                    {u"copyFirst"_s, b.copyFirst}, {u"copySecond"_s, b.copySecond}};
            return byRole.value(role);
        }
        // Any place other than "dans" or "big" is read as a column, with n its index.
        const ColumnControls c = column(n);
        const QHash<QString, VbButton *> byRole{
            {u"clear"_s, c.clear},       {u"help"_s, c.help},           {u"space"_s, c.space},
            {u"comma"_s, c.comma},       {u"start"_s, c.start},         {u"copyAll"_s, c.copyAll},
            {u"export"_s, c.exportList}, {u"copyFirst"_s, c.copyFirst}, {u"copySecond"_s, c.copySecond}};
        return byRole.value(role);
    }
    TextBox *boxAt(const QString &where, int n, const QString &role) const
    {
        if (where == u"dans"_s)
            return dans(n).box;
        if (where == u"big"_s) {
            const BigBaseControls b = bigBase();
            // For the big base, a role other than "box" or "first" gives the second half box.
            return role == u"box"_s ? b.box : role == u"first"_s ? b.first : b.second;
        }
        const ColumnControls c = column(n);
        // For a column, a role other than "result" or "count" gives the win box.
        return role == u"result"_s ? c.result : role == u"count"_s ? c.count : c.win;
    }
};

} // namespace

class TestC11x5Page : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per button: the four dans rows' two each, the big base's six and nine for each of
    // the five columns, each with its caption, back colour and expected position in page pixels.
    void buttons_data()
    {
        QTest::addColumn<QString>("where"); // "dans", "big" or "column"
        QTest::addColumn<int>("n");         // the dans row or the column
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QPoint>("position"); // within the page, pixels

        for (int r = 0; r < 4; ++r) {
            // Dans rows stand 360 twips apart from 30, inside the dans panel at (30, 1230): row
            // 2's top is 30 + 720 = 750.
            const int top = 30 + 360 * r;
            QTest::addRow("dans %d 出胆", r) << "dans" << r << "pick"
                                             << "出胆" << colors::grey << at({{30, 1230}, {2850, top}});
            QTest::addRow("dans %d 复制", r) << "dans" << r << "copy"
                                             << "复制" << colors::grey << at({{30, 1230}, {3540, top}});
        }
        // The big base panel is at (30, 3600); the two half panels holding the copy buttons are at
        // (30, 6090) and (2160, 6090), the same rectangles labelsAndPanels checks.
        QTest::addRow("big 清空") << "big" << 0 << "clear"
                                  << "清空" << colors::grey << at({{30, 3600}, {3420, 30}});
        QTest::addRow("big 粘贴大底") << "big" << 0 << "paste"
                                      << "粘贴大底" << colors::grey << at({{30, 3600}, {30, 2100}});
        QTest::addRow("big 换行") << "big" << 0 << "space"
                                  << "换行" << colors::green << at({{30, 3600}, {3030, 2130}});
        QTest::addRow("big 逗号") << "big" << 0 << "comma"
                                  << "逗号" << colors::grey << at({{30, 3600}, {3630, 2130}});
        QTest::addRow("big 复制 first") << "big" << 0 << "copyFirst"
                                        << "复制" << colors::grey << at({{30, 6090}, {30, 2190}});
        QTest::addRow("big 复制 second") << "big" << 0 << "copySecond"
                                         << "复制" << colors::grey << at({{2160, 6090}, {30, 2190}});

        // Each column's nine buttons with their offsets inside the column's button panel, which
        // sits at (30, 6540) within the column.
        const struct {
            const char *role;
            const char *caption;
            quint32 color;
            int left, top;
        } strip[] = {{"clear", "清空", colors::grey, 1890, 30},
                     {"help", "说明", colors::grey, 1920, 330},
                     {"space", "换行", colors::green, 810, 660},
                     {"comma", "逗号", colors::grey, 1410, 660},
                     {"start", "开始出号", colors::green, 60, 1020},
                     {"copyAll", "全部复制", colors::lightBlue, 990, 1020},
                     {"export", "导出", colors::lightYellow, 1920, 1020},
                     {"copyFirst", "复制前一半.注数=", colors::grey, 60, 1380},
                     {"copySecond", "复制后一半.注数=", colors::grey, 60, 1710}};
        for (int c = 0; c < 5; ++c) {
            for (int k = 0; k < 9; ++k) {
                // Copies, so the first column's two exceptions below never alter strip for the
                // later columns.
                int left = strip[k].left, top = strip[k].top;
                // The first column's "清空" sits at the top and its "说明" under it.
                if (c == 0 && k == 0)
                    top = 0;
                if (c == 0 && k == 1)
                    left = 1890;
                // Rows are named by caption, which is unique within a column since the two copy
                // buttons' captions differ.
                QTest::addRow("column %d %s", c, strip[k].caption)
                    << "column" << c << QString::fromLatin1(strip[k].role) << QString::fromUtf8(strip[k].caption)
                    << strip[k].color << at({{kColumnLeft[c], 30}, {30, 6540}, {left, top}});
            }
        }
    }
    void buttons()
    {
        QFETCH(QString, where);
        QFETCH(int, n);
        QFETCH(QString, role);
        QFETCH(QString, caption);
        QFETCH(quint32, color);
        QFETCH(QPoint, position);
        Page f;
        // A new fixture per row, so each row sees the page as freshly shown.
        VbButton *b = f.buttonAt(where, n, role);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->backColor(), color);
        QCOMPARE(f.posInPage(b), position);
        // A fresh page's buttons carry no tag; the half copy buttons' tags fill only when a
        // generation writes its halves.
        QVERIFY(b->tag().isEmpty());
        // The control must belong to this page, not to a control of the same name on another
        // lottery's page.
        QVERIFY(f.page->isAncestorOf(b));
    }

    // One row per text box, with its text, its tag and, for placeholder boxes only, its fore
    // colour.
    void textBoxes_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<quint32>("foreColor"); // 0: not a placeholder box
        QTest::addColumn<QPoint>("position");

        // Dans boxes sit at 1200 across in their row, at the same tops as the row's buttons.
        for (int r = 0; r < 4; ++r)
            QTest::addRow("dans %d", r) << "dans" << r << "box"
                                        << ""
                                        << "" << 0u << at({{30, 1230}, {1200, 30 + 360 * r}});
        // The big base shows its placeholder followed by CR LF, while its tag holds it without.
        QTest::addRow("big base") << "big" << 0 << "box"
                                  << "大底格式支持逗号或者换行隔开\r\n"
                                  << "大底格式支持逗号或者换行隔开" << colors::silver << at({{30, 3600}, {30, 810}});
        QTest::addRow("first half") << "big" << 0 << "first"
                                    << ""
                                    << "" << 0u << at({{30, 6090}, {30, 30}});
        QTest::addRow("second half") << "big" << 0 << "second"
                                     << ""
                                     << "" << 0u << at({{2160, 6090}, {30, 30}});
        // The largest count each column accepts; it appears in the column's placeholder and is
        // what larger typed counts clamp to in generation_data.
        const int maxima[] = {109, 989, 164, 329, 461};
        for (int c = 0; c < 5; ++c) {
            const QString placeholder = QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(maxima[c]);
            // The tag is the placeholder without its final "\r\n": for column 0, the text ending
            // "2---109注".
            QTest::addRow("result %d", c) << "column" << c << "result" << placeholder << placeholder.chopped(2)
                                          << colors::silver << at({{kColumnLeft[c], 30}, {30, 300}});
            QTest::addRow("count %d", c) << "column" << c << "count"
                                         << ""
                                         << "" << 0u << at({{kColumnLeft[c], 30}, {30, 6540}, {810, 60}});
            // The 11x5 page has no win check, so each win box starts with "不支持".
            QTest::addRow("不支持 %d", c) << "column" << c << "win"
                                          << "不支持"
                                          << "" << 0u << at({{kColumnLeft[c], 30}, {30, 6540}, {810, 360}});
        }
    }
    void textBoxes()
    {
        QFETCH(QString, where);
        QFETCH(int, n);
        QFETCH(QString, role);
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(quint32, foreColor);
        QFETCH(QPoint, position);
        Page f;
        TextBox *t = f.boxAt(where, n, role);
        QVERIFY(t);
        QCOMPARE(t->text(), text);
        QCOMPARE(t->tag(), tag);
        // A zero in the data means the box's colour is not checked.
        if (foreColor != 0)
            QCOMPARE(t->foreColor(), foreColor);
        // TextBox wraps a widget; position and parentage are read from that widget.
        QCOMPARE(f.posInPage(t->widget()), position);
        QVERIFY(f.page->isAncestorOf(t->widget()));
    }

    void labelsAndPanels()
    {
        Page f;
        // The page's rectangle in twips, starting 458 twips from the top of its parent.
        QCOMPARE(f.page->geometry(), twipRect(0, 458, 17775, 8775));
        const BigBaseControls big = f.bigBase();
        // Eleven labels in all: the big base's three and each column's two half counts, each of
        // which must start at "0".
        QList<VbLabel *> counts{big.count, big.firstCount, big.secondCount};
        // Pins the column count the loops below rely on.
        QCOMPARE(f.columnCount(), 5);
        for (int c = 0; c < 5; ++c)
            counts << f.column(c).firstCount << f.column(c).secondCount;
        for (VbLabel *l : counts) {
            QVERIFY(l);
            QCOMPARE(l->text(), QStringLiteral("0"));
        }
        // The page's elements end where its table does.
        QVERIFY(!f.gn(f.buttonsEnd()));

        for (int c = 0; c < 5; ++c) {
            const ColumnControls k = f.column(c);
            // The layout table's left must agree with kColumnLeft, from which every expected
            // column position here is built.
            QCOMPARE(k.row->left, kColumnLeft[c]);
            VbLabel *win = k.winLabel;
            QVERIFY(win);
            QCOMPARE(win->text(), QStringLiteral("中奖查询"));
            QCOMPARE(f.posInPage(win), at({{kColumnLeft[c], 30}, {30, 6540}, {60, 390}}));
            QCOMPARE(f.posInPage(k.firstCount), at({{kColumnLeft[c], 30}, {30, 6540}, {1860, 1410}}));
            QCOMPARE(f.posInPage(k.secondCount), at({{kColumnLeft[c], 30}, {30, 6540}, {1860, 1770}}));

            // The column's title stands in its own column.
            const QString title = c11x5_layout().columns[std::size_t(c)].play->columnTitle.toString();
            QLabel *titleLabel = nullptr;
            // Every label under the page is searched by text; if two carried the title, the last
            // found would be kept.
            for (QLabel *l : f.page->findChildren<QLabel *>()) {
                if (l->text() == title)
                    titleLabel = l;
            }
            QVERIFY2(titleLabel, qPrintable(title));
            // The title's parent is the column panel: 2655 by 8685 twips at the column's left, so
            // it stands inside its own column and clear of the next, which begins 15 or 45 twips
            // further on.
            QCOMPARE(titleLabel->parentWidget()->geometry(), twipRect(kColumnLeft[c], 30, 2655, 8685));
        }
        // The SSC page keeps its own four win-check labels, though the
        // arrays share a name.
        QCOMPARE(ssc_layout().winLabels, c11x5_layout().winLabels);
        // Both pages use the same stem, so an SSC column's win-label index reused here would give
        // an 11x5 label the same name; none of those names may occur under this page.
        for (const ColumnLayout &ssc : ssc_layout().columns) {
            const QString name = elementName(ssc_layout().winLabels.toString(), ssc.winLabel);
            QVERIFY2(!f.page->findChild<VbLabel *>(name), qPrintable(name));
        }

        auto *dans = f.find<VbPicture>(QStringLiteral("Pic_k_1"));
        QVERIFY(dans);
        QCOMPARE(dans->parentWidget(), f.page);
        QCOMPARE(dans->geometry(), twipRect(30, 1230, 4245, 1515));
        QStringList captions;
        // Direct children only, so labels inside nested widgets are not counted; the list follows
        // child order, which fixes the order of the four captions too.
        for (QLabel *l : dans->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            captions << l->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("二星随机五胆"), QStringLiteral("三星随机五胆"),
                                        QStringLiteral("四星随机五胆"), QStringLiteral("五星随机四胆")}));

        // The half panels' captions and counts stand clear of their box and
        // their "复制" button.
        for (int half : {0, 1}) {
            // The copy button's parent is the half panel whose labels and box are checked.
            QWidget *copy = half == 0 ? big.copyFirst : big.copySecond;
            QWidget *panel = copy->parentWidget();
            QCOMPARE(panel->geometry(), twipRect(half == 0 ? 30 : 2160, 6090, 2115, 2625));
            const QRect boxRect = (half == 0 ? big.first : big.second)->widget()->geometry();
            QCOMPARE((half == 0 ? big.firstCount : big.secondCount)->parentWidget(), panel);
            const QList<QLabel *> labels = panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
            // Exactly two labels per half panel: its caption and its count.
            QCOMPARE(labels.size(), 2);
            for (QLabel *l : labels) {
                // The labels are the panel's direct children, so their geometries are in the
                // panel's coordinates.
                QVERIFY2(!l->geometry().intersects(boxRect), qPrintable(l->text()));
                QVERIFY2(!l->geometry().intersects(copy->geometry()), qPrintable(l->text()));
            }
        }

        QStringList texts;
        // Captions are matched anywhere under the page, not by where they stand.
        for (QLabel *l : f.page->findChildren<QLabel *>())
            texts << l->text();
        for (const char *caption : {"把大底号码平均分为2份", "注意：在软件顶部选择对应的玩法再【粘贴】大底",
                                    "注数:", "输出格式:", "前一半注数:", "后一半注数:", "设置注数", "输出格式"})
            QVERIFY2(texts.contains(QString::fromUtf8(caption)), caption);
    }

    // Rows: the column, the text typed as its count, the count the page should use, and whether
    // the comma separator is chosen first. Counts above a column's top clamp to it (500 becomes
    // 109 in column 0, "1e9" becomes 164 in column 2), and " 3 " with spaces is read as 3.
    void generation_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("comma");
        QTest::addRow("前二 2") << 0 << "2" << 2 << false;
        QTest::addRow("前二 above the top, comma") << 0 << "500" << 109 << true;
        QTest::addRow("前三 largest") << 1 << "989" << 989 << false;
        QTest::addRow("前三 5 comma") << 1 << "5" << 5 << true;
        QTest::addRow("组选 exponent clamps") << 2 << "1e9" << 164 << false;
        QTest::addRow("任选四 largest comma") << 3 << "329" << 329 << true;
        QTest::addRow("任选五 above the top") << 4 << "500" << 461 << false;
        QTest::addRow("任选五 3 comma") << 4 << " 3 " << 3 << true;
    }
    void generation()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        QFETCH(bool, comma);
        Page f;
        const ColumnControls c = f.column(column);
        // Every bet of the column's play in a fixed order; a line's index in this list serves as
        // its bet number. Arrangement plays count the order within a bet, the others do not.
        const QList<QString> table = c11x5_bet_table(c.play->shape.k, c.play->shape.kind == ShapeKind::Arrangement);
        if (comma)
            c.comma->click();
        // The click must have reached the model before the generation reads the separator.
        QCOMPARE(f.state(column).comma, comma);
        QCOMPARE(c.result->foreColor(), colors::silver);

        f.generate(column, typed);

        QVERIFY(f.messages.shown.isEmpty());
        // A generation yields exactly once.
        QCOMPARE(f.loop.yields, 1);
        QCOMPARE(c.count->text(), QString::number(expected));
        TextBox *output = c.result;
        QCOMPARE(output->foreColor(), colors::content);
        // The first half takes the odd bet: 109 gives 55 and 54.
        QCOMPARE(c.firstCount->text(), QString::number((expected + 1) / 2));
        QCOMPARE(c.secondCount->text(), QString::number(expected / 2));
        QCOMPARE(c.win->text(), QStringLiteral("不支持"));
        // The model: the sizes the labels show, the halves the copies copy.
        f.verifyGenerated(column, expected);

        // Every list: bets of the play type, one a line, "," before the
        // break exactly in comma mode, strictly in bet-number order.
        auto numbersOf = [&](const QString &text) {
            // Gives {-1} when a line's trailing comma disagrees with the mode; indexOf gives -1
            // for a line that is no bet of the play. Either fails the >= 0 check below.
            QList<qsizetype> numbers;
            for (QString line : linesOf(text)) {
                if (comma != line.endsWith(QLatin1Char(',')))
                    return QList<qsizetype>{-1};
                if (comma)
                    line.chop(1);
                numbers << table.indexOf(line);
            }
            return numbers;
        };
        const QList<qsizetype> all = numbersOf(output->text());
        // The half copy buttons keep their halves in their tags.
        const QList<qsizetype> first = numbersOf(c.copyFirst->tag());
        const QList<qsizetype> second = numbersOf(c.copySecond->tag());
        QCOMPARE(all.size(), expected);
        QCOMPARE(first.size(), (expected + 1) / 2);
        QCOMPARE(second.size(), expected / 2);
        for (const QList<qsizetype> *list : {&all, &first, &second}) {
            for (qsizetype i = 0; i < list->size(); ++i) {
                QVERIFY(list->at(i) >= 0);
                // Strictly rising numbers mean no bet appears twice and each list keeps table
                // order.
                QVERIFY(i == 0 || list->at(i - 1) < list->at(i));
            }
        }
        QList<qsizetype> merged = first + second;
        std::sort(merged.begin(), merged.end());
        // Sorted together, the halves hold each bet of the whole list exactly once.
        QCOMPARE(merged, all);
        // The other columns are untouched.
        for (int other = 0; other < f.columnCount(); ++other) {
            if (other != column) {
                // Every other column keeps its silver placeholder and its model's placeholder
                // flag.
                QCOMPARE(f.column(other).result->foreColor(), colors::silver);
                QVERIFY(f.state(other).placeholder);
            }
        }
    }

    // The separator is read once the window has had its turn, so a switch
    // made during the generation's yield shapes its lists.
    void separatorReadAfterTheYield()
    {
        Page f;
        const ColumnControls c = f.column(1);
        // Runs inside the generation's single yield: start must be disabled by then, and the comma
        // click lands after the generation has begun.
        f.loop.onYield = [&f, &c] {
            QVERIFY(!c.start->isEnabled());
            c.comma->click();
        };
        f.generate(1, QStringLiteral("4"));
        f.loop.onYield = nullptr;
        QCOMPARE(f.loop.yields, 1);
        // The click took effect: comma green, its partner grey.
        QCOMPARE(c.comma->backColor(), colors::green);
        QCOMPARE(c.space->backColor(), colors::grey);
        QVERIFY(f.state(1).comma);
        for (const QString &text : {c.result->text(), c.copyFirst->tag(), c.copySecond->tag()}) {
            const QStringList lines = linesOf(text);
            // Four bets give four lines in the result and two in each half; only the whole list
            // equals the result's text.
            QCOMPARE(lines.size(), text == c.result->text() ? 4 : 2);
            for (const QString &line : lines)
                QVERIFY2(line.endsWith(QLatin1Char(',')), qPrintable(line));
        }
        // The model's first half is the very text the copy button holds.
        QCOMPARE(f.state(1).firstHalf, c.copyFirst->tag());
        // Start is enabled again once the generation ends.
        QVERIFY(c.start->isEnabled());
    }

    void bigBaseSplit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("notice"); // of what the paste dropped; empty: none

        const QString three = QStringLiteral("01 02 03\r\n04 05 06\r\n07 08 09");
        QTest::addRow("three lines") << three << false << three << "01 02 03\r\n07 08 09"
                                     << "04 05 06"
                                     << "";
        // Comma mode ends every kept line with ","; a line pasted with one already gets a second.
        QTest::addRow("three lines, comma") << three << true << "01 02 03,\r\n04 05 06,\r\n07 08 09,"
                                            << "01 02 03,\r\n07 08 09,"
                                            << "04 05 06,"
                                            << "";
        QTest::addRow("trailing comma doubles") << "01 02 03,\r\n04 05 06" << true << "01 02 03,,\r\n04 05 06,"
                                                << "01 02 03,,"
                                                << "04 05 06,"
                                                << "";
        // "、" and "，" become spaces, and tabs and runs of spaces shrink to one space, with the
        // ends trimmed.
        QTest::addRow("chinese separators")
            << "01、02、03\r\n04，05，06\r\n  07\t08  09  " << false << "01 02 03\r\n04 05 06\r\n07 08 09"
            << "01 02 03\r\n07 08 09"
            << "04 05 06"
            << "";
        // "01 2", the empty line and "12" go without a notice; "1,2,3" is kept in its pasted form.
        QTest::addRow("short lines dropped") << "01 2\r\n1,2,3\r\n\r\n 04 05 06 \r\n12" << false << "1,2,3\r\n04 05 06"
                                             << "1,2,3"
                                             << "04 05 06"
                                             << "";
        // Bets keep the form they were pasted in; lines that are no 11x5 bet go, named.
        QTest::addRow("bets kept as pasted, no bets named")
            << "1 2 3 4 5 6\r\n01 02 03\r\n99 88 77\r\n4 5 6" << false << "01 02 03\r\n4 5 6"
            << "01 02 03"
            << "4 5 6"
            << "大底已去掉以下号码，剩下2注：\r\n格式不对的号码2注：1 2 3 4 5 6、99 88 77";
        // "01,02,03" is the same bet as "01 02 03", so it and the second "04 05 06" are the two
        // repeats the notice counts.
        QTest::addRow("repeats go") << "01 02 03\r\n04 05 06\r\n01,02,03\r\n04 05 06" << false << "01 02 03\r\n04 05 06"
                                    << "01 02 03"
                                    << "04 05 06"
                                    << "大底已去掉以下号码，剩下2注：\r\n重复的号码2注";
        // A single kept line gives an empty box, no halves and no notice.
        QTest::addRow("one line") << "01 02 03" << false << ""
                                  << ""
                                  << ""
                                  << "";
        // With LF alone the whole paste is one line, which is no bet; the notice names it cut
        // short with "…".
        QTest::addRow("LF only is one line, no bet")
            << "01 02 03\n04 05 06\n07 08 09" << false << ""
            << ""
            << ""
            << "大底已去掉以下号码，剩下0注：\r\n格式不对的号码1注：01 02 03 04 05 06 07…";
        QTest::addRow("nothing acceptable") << "abc\r\n一二三四五六" << false << ""
                                            << ""
                                            << ""
                                            << "";
    }
    void bigBaseSplit()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, comma);
        QFETCH(QString, all);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, notice);
        Page f;
        const BigBaseControls b = f.bigBase();
        if (comma)
            b.comma->click();
        QCOMPARE(f.bigBaseState().comma, comma);
        // An earlier split is replaced whole.
        f.clipboard.content = QStringLiteral("01 02 03\r\n04 05 06\r\n07 08 09\r\n09 10 11");
        // This first paste of four lines sets the count to 4, so every row also checks that its
        // paste replaces an earlier one whole.
        b.paste->click();
        QCOMPARE(b.count->text(), QStringLiteral("4"));
        // Only the second paste's yields are counted.
        f.loop.yields = 0;

        f.clipboard.content = pasted;
        b.paste->click();
        // Lines of the expected box: its CR LF count plus one, or 0 when empty; "three lines"
        // gives 3, halves of 2 and 1.
        const int n = all.isEmpty() ? 0 : int(all.count(QStringLiteral("\r\n"))) + 1;
        QCOMPARE(b.box->text(), all);
        QCOMPARE(b.first->text(), first);
        QCOMPARE(b.second->text(), second);
        QCOMPARE(b.box->foreColor(), colors::content);
        QCOMPARE(b.count->text(), QString::number(n));
        QCOMPARE(b.firstCount->text(), QString::number((n + 1) / 2));
        QCOMPARE(b.secondCount->text(), QString::number(n / 2));
        QCOMPARE(f.bigBaseState().count, n);
        QCOMPARE(f.bigBaseState().firstCount, (n + 1) / 2);
        QCOMPARE(f.bigBaseState().secondCount, n / 2);
        // A paste that keeps nothing yields once, one that keeps a list five times.
        QCOMPARE(f.loop.yields, n == 0 ? 1 : 5);
        QCOMPARE(f.messages.shown.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty())
            QCOMPARE(f.messages.shown[0].text, notice);

        // The halves' copy buttons copy what the half boxes show; empty
        // halves copy nothing.
        f.messages.shown.clear();
        // copied() gives "<untouched>" when a click leaves the clipboard alone.
        QCOMPARE(f.copied(b.copyFirst), first.isEmpty() ? QStringLiteral("<untouched>") : first);
        QCOMPARE(f.copied(b.copySecond), second.isEmpty() ? QStringLiteral("<untouched>") : second);
        // In these rows the first half is empty only when both are, and each empty half's copy
        // shows one message: two in all.
        QCOMPARE(f.messages.shown.size(), first.isEmpty() ? 2 : 0);
    }

    void helpButtons_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("entry");
        QTest::addRow("前二") << 0 << "11选5前二直选说明";
        QTest::addRow("前三") << 1 << "11选5前三直选说明";
        QTest::addRow("组选") << 2 << "11选5前三/任选三组选说明";
        QTest::addRow("任选四") << 3 << "11选5任选四说明";
        QTest::addRow("任选五") << 4 << "11选5任选五说明";
    }
    void helpButtons()
    {
        QFETCH(int, column);
        QFETCH(QString, entry);
        Page f;
        // The real help text, so each message can be compared with help_message for the entry.
        f.services.helpText = help_text_load();
        // The page's controls before the click; comparing afterwards shows the help button changes
        // none of them.
        const QMap<QString, QString> before = f.snapshot();
        QVERIFY(f.column(column).help);
        f.column(column).help->click();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("温馨提示"));
        const QString text = f.messages.shown[0].text;
        QCOMPARE(text, help_message(f.services.helpText, entry));
        // Each message opens with the entry's name between "[*" and "*]" and a blank line.
        QVERIFY2(text.startsWith(QStringLiteral("[*") + entry + QStringLiteral("*]\r\n\r\n")), qPrintable(text));
        // The entry is the column's own: it names the column's count range.
        QVERIFY2(
            text.contains(QStringLiteral("2---%1注").arg(c11x5_layout().columns[std::size_t(column)].play->maxCount)),
            qPrintable(text));
        QCOMPARE(f.snapshot(), before);
    }

    // The "不支持" boxes have no handler, and indexes beyond the page's
    // buttons do nothing.
    void inertInputs()
    {
        Page f;
        // A generation first, so the win boxes stand beside real lists.
        f.generate(0, QStringLiteral("9"));
        f.loop.yields = 0;
        for (int c = 0; c < f.columnCount(); ++c) {
            QMap<QString, QString> before = f.snapshot();
            TextBox *win = f.column(c).win;
            const QString name = win->widget()->objectName();
            QVERIFY(before.contains(name));
            // The expected snapshot: the win box's entry with its leading text replaced by "0102",
            // as setText does; every other entry must stay as it was.
            before[name].replace(0, win->text().size(), QStringLiteral("0102"));
            win->setText(QStringLiteral("0102"));
            QCOMPARE(f.snapshot(), before);
        }
        const QMap<QString, QString> before = f.snapshot();
        // buttonsEnd() is the first index past the page's buttons and -1 lies before them; neither
        // dispatch may do anything.
        f.page->c11x5_gn_dispatch(f.buttonsEnd());
        f.page->c11x5_gn_dispatch(-1);
        QCOMPARE(f.snapshot(), before);
        QVERIFY(f.messages.shown.isEmpty());
        // No yield, toast or message from any of the typing or dispatching.
        QCOMPARE(f.loop.yields, 0);
        QCOMPARE(f.toast.shown, 0);
    }
};

QTEST_MAIN(TestC11x5Page)
#include "test_c11x5_page.moc"
