/*
 * Drives the PK10 page Pic_di_2 through PageFixture and WindowFixture to check its layout, random
 * bet generation, the big-base paste and split, the help texts and the win check. Small helpers
 * build one data row per play column, check the format of a generated line, turn a bet into the
 * digits a user would type, list every front-two bet and map a control's rectangle onto the page.
 * Generation tests call generate on a column and then compare the result box, the count and half
 * labels and the copy buttons' tags with one another and with the fixture's state model. Win-check
 * tests write the result box directly, type into the win box and read only that column's win
 * label.
 */
#include "bet_lists.h"
#include "page_fixture.h"

#include "online/help_text.h"
#include "panels/pk10_page.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// One data row a play-type column: its number and its play ("前二" ...).
void playColumns()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("play");
    // The row names double as the play text, in column order 0 to 4.
    const char *plays[] = {"前二", "前三", "前四", "前五", "前六"};
    for (int j = 0; j < 5; ++j)
        QTest::newRow(plays[j]) << j << QString::fromUtf8(plays[j]);
}

// k different numbers 01-10 joined by single spaces, then "," in comma mode.
bool wellFormed(QString line, int k, bool comma)
{
    // In comma mode the line must end in ","; in line mode it must not.
    if (comma != line.endsWith(QLatin1Char(',')))
        return false;
    if (comma)
        line.chop(1);
    // Each number takes two digits and a space, except the last, which has no space: for k = 3,
    // "01 02 03" is 3 * 3 - 1 = 8 characters.
    if (line.size() != 3 * k - 1)
        return false;
    QSet<int> seen;
    for (const QString &n : line.split(QLatin1Char(' '))) {
        bool ok = false;
        const int v = n.toInt(&ok);
        // A piece is rejected if it is not two characters, not a number, outside 1 to 10, or a
        // repeat within the line.
        if (n.size() != 2 || !ok || v < 1 || v > 10 || seen.contains(v))
            return false;
        seen.insert(v);
    }
    return seen.size() == k;
}

// What a user types for a bet: each number by its last digit.
QString typedFor(const QString &bet)
{
    QString typed;
    // The numbers start at positions 0, 3, 6 and so on, so their last digits sit at 1, 4, 7: "10
    // 09 08" is typed as "098", with 10 entered as 0.
    for (qsizetype i = 1; i < bet.size(); i += 3)
        typed += bet[i];
    return typed;
}

// Every 前二直选 bet.
QStringList allFrontTwo()
{
    QStringList out;
    // These are ordered pairs of two different numbers, 10 * 9 = 90 bets, produced in ascending
    // text order.
    for (int a = 1; a <= 10; ++a) {
        for (int b = 1; b <= 10; ++b) {
            if (a != b)
                out << QStringLiteral("%1 %2").arg(a, 2, 10, QLatin1Char('0')).arg(b, 2, 10, QLatin1Char('0'));
        }
    }
    return out;
}

// Where a control sits on the page; labels by the room their text takes.
QRect onPage(QWidget *w, QWidget *page)
{
    QRect r = w->geometry();
    // A label is measured by its sizeHint, so only the room its text takes counts towards overlap.
    if (auto *label = qobject_cast<QLabel *>(w))
        r.setSize(label->sizeHint());
    // The rectangle is mapped from the parent onto the page, so controls in nested containers are
    // compared in the same coordinates.
    return QRect(w->parentWidget()->mapTo(page, r.topLeft()), r.size());
}
} // namespace

class TestPk10Page : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- layout ----
    void buttonsByRole_data()
    {
        QTest::addColumn<int>("column"); // -1 a dans row, -2 the big base
        QTest::addColumn<int>("k");      // the row, or the button within the strip
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("color");
        // Each of the five dans rows has two buttons: an even k picks the row's pick button and an
        // odd k its copy button.
        for (int r = 0; r < 5; ++r) {
            QTest::addRow("dans %d", r) << -1 << 2 * r << "出胆" << colors::grey;
            QTest::addRow("dans copy %d", r) << -1 << 2 * r + 1 << "复制" << colors::grey;
        }
        QTest::addRow("big clear") << -2 << 0 << "清空" << colors::grey;
        QTest::addRow("paste") << -2 << 1 << "粘贴大底" << colors::grey;
        QTest::addRow("big line") << -2 << 2 << "换行" << colors::green;
        QTest::addRow("big comma") << -2 << 3 << "逗号" << colors::grey;
        QTest::addRow("half copy 1") << -2 << 4 << "复制" << colors::grey;
        QTest::addRow("half copy 2") << -2 << 5 << "复制" << colors::grey;
        // The nine captions and shades of a column strip follow the same order as the array of
        // buttons used in buttonsByRole.
        const char *captions[] = {
            "清空", "说明", "换行", "逗号", "开始出号", "全部复制", "导出", "复制前一半.注数=", "复制后一半.注数="};
        const quint32 shades[] = {colors::grey,      colors::grey,        colors::green, colors::grey, colors::green,
                                  colors::lightBlue, colors::lightYellow, colors::grey,  colors::grey};
        for (int j = 0; j < 5; ++j) {
            for (int o = 0; o < 9; ++o)
                QTest::addRow("column %d %s", j, captions[o]) << j << o << captions[o] << shades[o];
        }
    }
    void buttonsByRole()
    {
        QFETCH(int, column);
        QFETCH(int, k);
        QFETCH(QString, caption);
        QFETCH(quint32, color);
        PageFixture f(2, false);
        VbButton *b = nullptr;
        if (column == -1) {
            const DansControls d = f.dans(k / 2);
            b = k % 2 == 0 ? d.pick : d.copy;
        } else if (column == -2) {
            const BigBaseControls big = f.bigBase();
            // k selects a button by its position in this array, in the same order as the big-base
            // data rows.
            b = std::array{big.clear, big.paste, big.space, big.comma, big.copyFirst, big.copySecond}[std::size_t(k)];
        } else {
            const ColumnControls c = f.column(column);
            b = std::array{c.clear,   c.help,       c.space,     c.comma,     c.start,
                           c.copyAll, c.exportList, c.copyFirst, c.copySecond}[std::size_t(k)];
        }
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->backColor(), color);
        // Every button checked must lie inside the page widget Pic_di_2.
        QVERIFY(f.find<Pk10Page>(QStringLiteral("Pic_di_2"))->isAncestorOf(b));
    }

    void boxesAndLabelsAtStart()
    {
        PageFixture f(2, false);
        QVERIFY(!f.gn(f.buttonsEnd()));
        // Each column's maximum is one less than its number of possible bets, 10!/(10-k)!: for k =
        // 2 that is 90 - 1 = 89, and for k = 6 it is 151200 - 1.
        const int maxima[] = {89, 719, 5039, 30239, 151199};
        QCOMPARE(f.columnCount(), 5);
        QList<TextBox *> empty;
        QList<VbLabel *> counts;
        for (int j = 0; j < 5; ++j) {
            const ColumnControls c = f.column(j);
            TextBox *r = c.result;
            QVERIFY(qobject_cast<VbListBox *>(r->widget()));
            const QString hint = QStringLiteral("设置出号注数范围\r\n2---%1注").arg(maxima[j]);
            // The hint is stored as the box's tag and is also shown as the box's text with a CRLF
            // added, in silver, while the column's state marks it as a placeholder.
            QCOMPARE(r->tag(), hint);
            QCOMPARE(r->text(), hint + QStringLiteral("\r\n"));
            QCOMPARE(r->foreColor(), colors::silver);
            QCOMPARE(c.winLabel->text(), QStringLiteral("中奖查询"));
            QVERIFY(f.state(j).placeholder);
            empty << c.count << c.win;
            counts << c.firstCount << c.secondCount;
        }
        const BigBaseControls b = f.bigBase();
        TextBox *big = b.box;
        QVERIFY(qobject_cast<VbListBox *>(big->widget()));
        QCOMPARE(big->text(), QStringLiteral("大底格式支持逗号或者换行隔开\r\n"));
        QCOMPARE(big->tag(), QStringLiteral("大底格式支持逗号或者换行隔开"));
        QCOMPARE(big->foreColor(), colors::silver);
        empty << b.first << b.second;
        for (int r = 0; r < f.dansCount(); ++r)
            empty << f.dans(r).box;
        for (TextBox *t : empty) {
            QVERIFY(t);
            QVERIFY2(t->text().isEmpty(), qPrintable(t->widget()->objectName()));
        }
        counts << b.count << b.firstCount << b.secondCount;
        // There are 13 count labels: two half counts for each of the five columns, plus the big
        // base's count and its two half counts.
        QCOMPARE(counts.size(), 13);
        for (VbLabel *l : counts)
            QCOMPARE(l->text(), QStringLiteral("0"));

        // Captions of the dans rows, the column titles and the big base.
        QStringList captions;
        for (QLabel *l : f.find<Pk10Page>(QStringLiteral("Pic_di_2"))->findChildren<QLabel *>())
            captions << l->text();
        for (const char *c : {"前二随机五胆", "前三随机五胆", "前四随机五胆", "前五随机四胆", "前六随机三胆",
                              "前二直选随机出号", "前三直选随机出号", "前四直选随机出号", "前五直选随机出号",
                              "前六直选随机出号", "把大底号码平均分为2份", "前一半注数:", "后一半注数:"})
            QVERIFY2(captions.contains(QString::fromUtf8(c)), c);
        QVERIFY(f.find<QWidget>(QStringLiteral("Pic_k_2")));
        QVERIFY(f.find<Pk10Page>(QStringLiteral("Pic_di_2"))->isAncestorOf(f.find<QWidget>(QStringLiteral("Pic_k_2"))));
    }

    void controlsDoNotOverlap()
    {
        WindowFixture f;
        // Clicking Cding_2 shows the page, so the geometry the test measures is the laid-out
        // geometry.
        f.click(QStringLiteral("Cding_2"));
        QWidget *page = f.find<Pk10Page>(QStringLiteral("Pic_di_2"));
        QVERIFY(page->isVisible());
        QList<QWidget *> controls;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<VbListBox *>(w) ||
                qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w))
                controls << w;
        }
        // Requiring more than 100 controls keeps the test from passing on an empty or wrong
        // search.
        QVERIFY(controls.size() > 100);
        // Outside the first column, a strip's "说明" overlaps its "清空" by
        // 15 twips, as on the 11x5 page it lines up with.
        QSet<QPair<QString, QString>> sharedEdge;
        // A second PageFixture supplies the names of the overlapping pairs, and pairs are matched
        // by object name only.
        const PageFixture layout(2, false);
        for (int j = 1; j < layout.columnCount(); ++j) {
            const QString clear = layout.column(j).clear->objectName();
            const QString help = layout.column(j).help->objectName();
            // Both orders are stored, because the loop below meets the two controls in whatever
            // order findChildren returns.
            sharedEdge << qMakePair(clear, help) << qMakePair(help, clear);
        }
        const QRect pageRect(QPoint(0, 0), page->size());
        for (qsizetype a = 0; a < controls.size(); ++a) {
            const QRect ra = onPage(controls[a], page);
            // Every control must also fit inside the page's own rectangle.
            QVERIFY2(pageRect.contains(ra), qPrintable(controls[a]->objectName()));
            for (qsizetype b = a + 1; b < controls.size(); ++b) {
                if (sharedEdge.contains(qMakePair(controls[a]->objectName(), controls[b]->objectName())))
                    continue;
                const QRect rb = onPage(controls[b], page);
                QVERIFY2(!ra.intersects(rb),
                         qPrintable(controls[a]->objectName() + QLatin1Char('/') + controls[b]->objectName()));
            }
        }
    }

    void linesUpWithThe11x5Page()
    {
        WindowFixture f(false);
        LotteryPage *pk = f.find<LotteryPage>(QStringLiteral("Pic_di_2"));
        LotteryPage *c11x5 = f.find<LotteryPage>(QStringLiteral("Pic_di_1"));
        // The two pages must share geometry, and at() maps each widget to window coordinates, so
        // equal rectangles mean the controls sit in the same place on screen.
        QCOMPARE(pk->geometry(), c11x5->geometry());
        auto at = [](QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
        // Column j's buttons, boxes and half counts; then the big base.
        QCOMPARE(pk->layout().columns.size(), c11x5->layout().columns.size());
        for (int j = 0; j < int(pk->layout().columns.size()); ++j) {
            const ColumnControls p = column_controls(*pk, j);
            const ColumnControls c = column_controls(*c11x5, j);
            const std::array<QWidget *, 9> pb{p.clear,   p.help,       p.space,     p.comma,     p.start,
                                              p.copyAll, p.exportList, p.copyFirst, p.copySecond};
            const std::array<QWidget *, 9> cb{c.clear,   c.help,       c.space,     c.comma,     c.start,
                                              c.copyAll, c.exportList, c.copyFirst, c.copySecond};
            for (std::size_t o = 0; o < pb.size(); ++o)
                QCOMPARE(at(pb[o]), at(cb[o]));
            QCOMPARE(at(p.result->widget()), at(c.result->widget()));
            QCOMPARE(at(p.count->widget()), at(c.count->widget()));
            QCOMPARE(at(p.win->widget()), at(c.win->widget()));
            QCOMPARE(at(p.firstCount), at(c.firstCount));
            QCOMPARE(at(p.secondCount), at(c.secondCount));
        }
        const BigBaseControls p = big_base_controls(*pk);
        const BigBaseControls c = big_base_controls(*c11x5);
        const std::array<QWidget *, 9> pb{p.clear,         p.paste,           p.space,
                                          p.comma,         p.copyFirst,       p.copySecond,
                                          p.box->widget(), p.first->widget(), p.second->widget()};
        const std::array<QWidget *, 9> cb{c.clear,         c.paste,           c.space,
                                          c.comma,         c.copyFirst,       c.copySecond,
                                          c.box->widget(), c.first->widget(), c.second->widget()};
        for (std::size_t o = 0; o < pb.size(); ++o)
            QCOMPARE(at(pb[o]), at(cb[o]));
        QCOMPARE(at(p.count), at(c.count));
        QCOMPARE(at(p.firstCount), at(c.firstCount));
        QCOMPARE(at(p.secondCount), at(c.secondCount));
    }

    // ---- generation ----
    void everyColumnGenerates_data()
    {
        // typed is the count the user enters; expected is the count after clamping to the column's
        // maximum, so "90" on 前二 gives 89 and "9999999" on 前六 gives 151199.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("comma");
        QTest::addRow("前二 2") << 0 << "2" << 2 << false;
        QTest::addRow("前二 3") << 0 << "3" << 3 << false;
        QTest::addRow("前二 clamped") << 0 << "90" << 89 << false;
        QTest::addRow("前三 comma") << 1 << "7" << 7 << true;
        QTest::addRow("前三 largest") << 1 << "719" << 719 << false;
        QTest::addRow("前四") << 2 << "5039" << 5039 << true;
        QTest::addRow("前五") << 3 << "1000" << 1000 << false;
        QTest::addRow("前六 largest") << 4 << "151199" << 151199 << false;
        QTest::addRow("前六 clamped comma") << 4 << "9999999" << 151199 << true;
    }
    void everyColumnGenerates()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        QFETCH(bool, comma);
        PageFixture f(2);
        const ColumnControls c = f.column(column);
        const int k = c.play->shape.k;
        QCOMPARE(k, column + 2);
        if (comma)
            c.comma->click();
        QCOMPARE(f.state(column).comma, comma);
        // The yield count is reset so that it covers only this run, which must yield exactly once.
        f.loop.yields = 0;
        f.generate(column, typed);

        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.loop.yields, 1);
        QCOMPARE(c.count->text(), QString::number(expected));
        TextBox *r = c.result;
        QCOMPARE(r->foreColor(), colors::content);
        const QString all = r->text();
        const QStringList lines = linesOf(all);
        QCOMPARE(lines.size(), expected);
        // The whole text, without truncation: one fixed-length line a bet.
        QCOMPARE(all.size(), qsizetype(expected) * (3 * k + 1 + (comma ? 1 : 0)));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(wellFormed(lines[i], k, comma), qPrintable(lines[i]));
            if (i > 0)
                QVERIFY2(lines[i - 1] < lines[i], qPrintable(lines[i])); // ascending, no repeat
        }
        // The first half takes the odd bet: 7 bets split into 4 and 3.
        QCOMPARE(c.firstCount->text(), QString::number(expected - expected / 2));
        QCOMPARE(c.secondCount->text(), QString::number(expected / 2));
        // The model: the sizes the labels show, the halves the copies copy.
        f.verifyGenerated(column, expected);

        // The copy buttons keep their halves in their tags; the halves must not share a bet, and
        // together they must equal the shown lines.
        const QStringList first = linesOf(c.copyFirst->tag());
        const QStringList second = linesOf(c.copySecond->tag());
        QCOMPARE(first.size(), expected - expected / 2);
        QCOMPARE(second.size(), expected / 2);
        QVERIFY(std::is_sorted(first.begin(), first.end()));
        QVERIFY(std::is_sorted(second.begin(), second.end()));
        const QSet<QString> firstSet(first.begin(), first.end());
        const QSet<QString> secondSet(second.begin(), second.end());
        QVERIFY(!firstSet.intersects(secondSet));
        QCOMPARE(firstSet + secondSet, QSet<QString>(lines.begin(), lines.end()));

        // Only this column changed.
        for (int j = 0; j < f.columnCount(); ++j) {
            if (j != column)
                QCOMPARE(f.column(j).result->foreColor(), colors::silver);
        }
    }

    void largestFrontTwoLeavesOneBetOut()
    {
        PageFixture f(2);
        const ColumnControls c = f.columnOfType(2); // 前二直选
        QSet<QString> missing;
        // The largest 前二 count, 89 of the 90 bets, must leave out exactly one bet each run, and
        // over eight runs the bet left out must not always be the same one.
        for (int run = 0; run < 8; ++run) {
            f.generate(0, QStringLiteral("89"));
            const QStringList lines = linesOf(c.result->text());
            QCOMPARE(lines.size(), 89);
            QStringList left = allFrontTwo();
            for (const QString &l : lines)
                QVERIFY(left.removeOne(l));
            QCOMPARE(left.size(), 1);
            missing << left[0];
        }
        // Which bet stays out varies from run to run.
        QVERIFY(missing.size() > 1);
    }

    void separatorIsReadAfterTheYield()
    {
        PageFixture f(2);
        const ColumnControls c = f.column(2); // 前四直选
        QCOMPARE(c.play->shape.k, 4);
        // The half sizes are shown before the window works; a click on
        // "逗号" during that moment decides the format of all three texts.
        f.loop.onYield = [&] {
            QCOMPARE(c.firstCount->text(), QStringLiteral("5"));
            QCOMPARE(c.secondCount->text(), QStringLiteral("4"));
            QCOMPARE(f.state(2).firstCount, 5);
            f.loop.onYield = nullptr;
            c.comma->click();
        };
        f.generate(2, QStringLiteral("9"));
        // After the click, comma is green and space is grey, so the two separator buttons act as a
        // pair that excludes each other.
        QCOMPARE(c.comma->backColor(), colors::green);
        QCOMPARE(c.space->backColor(), colors::grey);
        QVERIFY(f.state(2).comma);
        for (const QString &text : {c.result->text(), c.copyFirst->tag(), c.copySecond->tag()}) {
            for (const QString &line : linesOf(text))
                QVERIFY2(wellFormed(line, 4, true), qPrintable(line));
        }
        // The state's first half must match the first copy button's tag exactly.
        QCOMPARE(f.state(2).firstHalf, c.copyFirst->tag());
        // Other columns keep line mode.
        QVERIFY(!f.state(1).comma);
        f.generate(1, QStringLiteral("4"));
        QVERIFY(!f.column(1).result->text().contains(QLatin1Char(',')));
    }

    // ---- dispatcher ----
    void togglingKeepsTheShownText()
    {
        PageFixture f(2);
        const ColumnControls c = f.column(0);
        f.generate(0, QStringLiteral("5"));
        const QString shown = c.result->text();
        // Switching the separator does not rewrite the text already shown; the next start then
        // writes every line ending in ",\r\n".
        c.comma->click();
        QVERIFY(f.state(0).comma);
        QCOMPARE(c.result->text(), shown);
        c.start->click();
        QCOMPARE(linesOf(c.result->text()).size(), 5);
        QVERIFY(c.result->text().contains(QStringLiteral(",\r\n")));
    }

    void helpButtons_data() { playColumns(); }
    void helpButtons()
    {
        QFETCH(int, column);
        QFETCH(QString, play);
        PageFixture f(2);
        // The fixture is given the loaded help text before the column's help button is clicked.
        f.services.helpText = help_text_load();
        QVERIFY(f.column(column).help);
        f.column(column).help->click();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("温馨提示"));
        const QString text = f.messages.shown[0].text;
        // The message opens with the section header for this column's play.
        QVERIFY2(text.startsWith(QStringLiteral("[*PK10%1直选中奖查询*]\r\n\r\n输入%1开奖号码").arg(play)),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("[*end*]")));
        // Only one "[*" marker may appear, so the text shown is one section with no end marker.
        QCOMPARE(text.count(QStringLiteral("[*")), 1);
    }

    // ---- big base ----
    void bigBaseSplit_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("notice"); // of what the paste dropped; empty: none
        // The halves take alternate lines: the 1st and 3rd lines go to the first half, the 2nd and
        // 4th to the second.
        QTest::addRow("lines") << "01 02\r\n03 04\r\n05 06\r\n07 08" << false << "01 02\r\n03 04\r\n05 06\r\n07 08"
                               << "01 02\r\n05 06"
                               << "03 04\r\n07 08" << 4 << "";
        // In comma mode every kept line gets a ",", even one that already ends in one: "03 04,"
        // becomes "03 04,,". Three kept bets split into 2 and 1.
        QTest::addRow("comma") << "01 02\r\n03 04,\r\n05 06" << true << "01 02,\r\n03 04,,\r\n05 06,"
                               << "01 02,\r\n05 06,"
                               << "03 04,," << 3 << "";
        // "1234" and the blank line are dropped with no notice; "01.02.03" is rebuilt with spaces,
        // and the text in front of the 前六 numbers is removed.
        QTest::addRow("short lines and noise dropped") << "1234\r\n\r\n01.02.03\r\n前六 10 09 08 07 06 05\r\n"
                                                       << false << "01 02 03\r\n10 09 08 07 06 05"
                                                       << "01 02 03"
                                                       << "10 09 08 07 06 05" << 2 << "";
        // Two repeated bets are removed, along with the bet with a repeated number, "01 01 03",
        // and the bet with an out-of-range number, "05 11". The notice counts the repeats and
        // lists the bad bets.
        QTest::addRow("repeats and no bets go")
            << "01 02\r\n03 04\r\n01 02\r\n01 01 03\r\n05 11\r\n03 04" << false << "01 02\r\n03 04"
            << "01 02"
            << "03 04" << 2 << "大底已去掉以下号码，剩下2注：\r\n重复的号码2注\r\n格式不对的号码2注：01 01 03、05 11";
        // Once "12" is dropped only one bet is left, and a single bet gives an empty box, zero
        // counts and no notice.
        QTest::addRow("one entry shows nothing") << "01 02 03\r\n12" << false << ""
                                                 << ""
                                                 << "" << 0 << "";
        // A bare LF does not split lines, so the paste is one line; it is reported as a bad bet
        // with its LFs shown as spaces, and nothing is kept.
        QTest::addRow("lone LF is one line, no bet")
            << "01 02\n03 04\n05 06" << false << ""
            << ""
            << "" << 0 << "大底已去掉以下号码，剩下0注：\r\n格式不对的号码1注：01 02 03 04 05 06";
    }
    void bigBaseSplit()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, comma);
        QFETCH(QString, all);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, kept);
        QFETCH(QString, notice);
        PageFixture f(2);
        const BigBaseControls b = f.bigBase();
        if (comma)
            b.comma->click();
        QCOMPARE(f.bigBaseState().comma, comma);
        // Text typed into the box by hand is replaced by the paste.
        b.box->setText(QStringLiteral("typed by hand 11 22 33 44"));
        f.clipboard.content = clipboard;
        f.loop.yields = 0;
        b.paste->click();
        QCOMPARE(f.messages.shown.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty())
            QCOMPARE(f.messages.shown[0].text, notice);
        QCOMPARE(b.box->text(), all);
        QCOMPARE(b.first->text(), first);
        QCOMPARE(b.second->text(), second);
        QCOMPARE(b.box->foreColor(), colors::content);
        QCOMPARE(b.count->text(), QString::number(kept));
        QCOMPARE(b.firstCount->text(), QString::number(kept - kept / 2));
        QCOMPARE(b.secondCount->text(), QString::number(kept / 2));
        QCOMPARE(f.bigBaseState().count, kept);
        QCOMPARE(f.bigBaseState().firstCount, kept - kept / 2);
        QCOMPARE(f.bigBaseState().secondCount, kept / 2);
        // A paste that keeps at least two bets yields 5 times; any other paste yields once.
        QCOMPARE(f.loop.yields, kept >= 2 ? 5 : 1);

        // Empty halves copy nothing.
        f.messages.shown.clear();
        // copied returns "<untouched>" when the clipboard was not written. Each empty half shows a
        // message instead, which gives 2 messages when both halves are empty.
        QCOMPARE(f.copied(b.copyFirst), first.isEmpty() ? QStringLiteral("<untouched>") : first);
        QCOMPARE(f.copied(b.copySecond), second.isEmpty() ? QStringLiteral("<untouched>") : second);
        QCOMPARE(f.messages.shown.size(), first.isEmpty() ? 2 : 0);
    }

    // ---- win check ----
    void winCheck_data()
    {
        // typed gives the last digit of each number in order, with 0 standing for 10. Only exactly
        // k ASCII digits give a hit or a miss; any other input leaves the neutral caption.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        const QString two = QStringLiteral("01 03\r\n02 10\r\n");
        QTest::addRow("incomplete") << 0 << two << "2"
                                    << "中奖查询";
        // "20" is typed for 02 then 10, so it matches the line "02 10".
        QTest::addRow("hit") << 0 << two << "20"
                             << "中奖了:)";
        QTest::addRow("miss") << 0 << two << "21"
                              << "不中:(";
        // Too many digits leaves the caption neutral rather than showing a miss.
        QTest::addRow("too long") << 0 << two << "201"
                                  << "中奖查询";
        QTest::addRow("0 is 10") << 0 << "01 10\r\n"
                                 << "10"
                                 << "中奖了:)";
        // The search works on the text in the box, so "11" finds "01 01" even though that line is
        // not a valid bet.
        QTest::addRow("repeated number") << 0 << "01 01\r\n"
                                         << "11"
                                         << "中奖了:)";
        QTest::addRow("repeated, real bets") << 0 << two << "11"
                                             << "不中:(";
        QTest::addRow("letter") << 0 << two << "2a"
                                << "中奖查询";
        QTest::addRow("letter first") << 0 << "10 01\r\n"
                                      << "a1"
                                      << "中奖查询";
        QTest::addRow("trailing space") << 0 << two << "2 "
                                        << "中奖查询";
        // A space inside the input is rejected even when the length is right.
        QTest::addRow("space, right length") << 1 << "01 02 10\r\n"
                                             << "1 0"
                                             << "中奖查询";
        QTest::addRow("plus sign") << 1 << "01 02 10\r\n"
                                   << "+20"
                                   << "中奖查询";
        QTest::addRow("full-width digits") << 0 << two << "２０"
                                           << "中奖查询";
        // A line break in the input, at the end or in the middle, also leaves the caption neutral.
        QTest::addRow("pasted line") << 2 << "02 10 01 03\r\n"
                                     << "20\r\n"
                                     << "中奖查询";
        QTest::addRow("pasted lines") << 2 << "02 10 01 03\r\n"
                                      << "2\r\n0"
                                      << "中奖查询";
        QTest::addRow("前三 108") << 1 << "01 10 08\r\n"
                                  << "108"
                                  << "中奖了:)";
        // Lines in comma mode are searched in the same way.
        QTest::addRow("comma mode") << 1 << "01 10 08,\r\n02 03 04,\r\n"
                                    << "108"
                                    << "中奖了:)";
        QTest::addRow("前四") << 2 << "01 02 10 08\r\n"
                              << "1208"
                              << "中奖了:)";
        QTest::addRow("前五") << 3 << "01 10 08 06 03\r\n"
                              << "10863"
                              << "中奖了:)";
        // The whole entry must match a line: "10864" shares its first digits with the line "01 10
        // 08 06 03" but is a miss.
        QTest::addRow("前五 prefix only") << 3 << "01 10 08 06 03\r\n"
                                          << "10864"
                                          << "不中:(";
        QTest::addRow("前六") << 4 << "10 09 08 07 06 05\r\n"
                              << "098765"
                              << "中奖了:)";
        // A complete entry against an empty result box is a miss.
        QTest::addRow("empty results") << 0 << ""
                                       << "20"
                                       << "不中:(";
    }
    void winCheck()
    {
        QFETCH(int, column);
        QFETCH(QString, results);
        QFETCH(QString, typed);
        QFETCH(QString, label);
        PageFixture f(2);
        const ColumnControls c = f.column(column);
        TextBox *r = c.result;
        // Setting the content colour makes the box count as holding bets rather than a hint.
        r->setForeColor(colors::content);
        r->setText(results);
        // A program change of the result box leaves the label alone.
        QCOMPARE(c.winLabel->text(), QStringLiteral("中奖查询"));
        // Setting the win box's text runs the check; only that column's label changes.
        c.win->setText(typed);
        QCOMPARE(c.win->text(), typed);
        QCOMPARE(c.winLabel->text(), label);
        // Only that column's label moved.
        for (int j = 0; j < f.columnCount(); ++j) {
            if (j != column)
                QCOMPARE(f.column(j).winLabel->text(), QStringLiteral("中奖查询"));
        }
    }

    void winCheckFollowsKeystrokes()
    {
        PageFixture f(2);
        const ColumnControls c = f.column(4); // 前六直选
        QCOMPARE(c.play->shape.k, 6);
        f.generate(4, QStringLiteral("151199"));
        const QStringList lines = linesOf(c.result->text());
        QCOMPARE(lines.size(), 151199);
        // Exactly one bet of the 151200 is missing: the first line that
        // differs from the bet of its ordinal, or the last bet.
        QString missing = QStringLiteral("10 09 08 07 06 05");
        // order steps through bets in ascending order. After next_permutation the last four places
        // are ascending; reversing them to descending makes the next call skip every arrangement
        // of that tail and move the first six numbers on to the next 6-number bet.
        QList<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (const QString &line : lines) {
            QStringList numbers;
            for (int i = 0; i < 6; ++i)
                numbers << QStringLiteral("%1").arg(order[i], 2, 10, QLatin1Char('0'));
            const QString expected = numbers.join(QLatin1Char(' '));
            if (line != expected) {
                missing = expected;
                break;
            }
            std::reverse(order.begin() + 6, order.end());
            std::next_permutation(order.begin(), order.end());
        }
        QVERIFY(!lines.contains(missing));

        auto *win = qobject_cast<QLineEdit *>(c.win->widget());
        QVERIFY(win);
        VbLabel *label = c.winLabel;
        win->setFocus();
        // The last line's digits are typed one key at a time, and the caption stays neutral until
        // the sixth key.
        const QString hit = typedFor(lines.last());
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(win, hit[i].toLatin1());
            QCOMPARE(label->text(), QStringLiteral("中奖查询"));
        }
        QTest::keyClick(win, hit[5].toLatin1());
        QCOMPARE(label->text(), QStringLiteral("中奖了:)"));
        // Backspace returns the entry to 5 digits, which is neutral again; retyping the sixth
        // digit restores the hit.
        QTest::keyClick(win, Qt::Key_Backspace);
        QCOMPARE(label->text(), QStringLiteral("中奖查询"));
        QTest::keyClick(win, hit[5].toLatin1());
        QCOMPARE(label->text(), QStringLiteral("中奖了:)"));
        win->clear();
        // The digits of the missing bet give a miss.
        QTest::keyClicks(win, typedFor(missing));
        QCOMPARE(label->text(), QStringLiteral("不中:("));

        // A new run empties the win-check box, which resets the label; the
        // other columns' labels keep theirs.
        const ColumnControls front2 = f.column(0);
        // Column 0 still shows its hint, so "12" is a miss there.
        front2.win->setText(QStringLiteral("12"));
        QCOMPARE(front2.winLabel->text(), QStringLiteral("不中:("));
        // Running column 4 again empties its win box and resets its caption, while column 0's miss
        // stays.
        f.generate(4, QStringLiteral("5"));
        QCOMPARE(c.win->text(), QString());
        QCOMPARE(label->text(), QStringLiteral("中奖查询"));
        QCOMPARE(front2.winLabel->text(), QStringLiteral("不中:("));
    }

    void placeholderHoldsNoBets()
    {
        PageFixture f(2);
        const ColumnControls c = f.column(0);
        // The hint's digits never match: "89" against "2---89注".
        c.win->setText(QStringLiteral("89"));
        QCOMPARE(c.winLabel->text(), QStringLiteral("不中:("));

        // A hint made of bet-like text is still a hint while it shows in
        // its hint colour, also after "清空" put it back.
        TextBox *r = c.result;
        // A new tag becomes the hint; clicking the clear button writes it back as the text without
        // a CRLF and marks the column as a placeholder again.
        r->setTag(QStringLiteral("02 10"));
        c.clear->click();
        QCOMPARE(r->text(), QStringLiteral("02 10"));
        QVERIFY(f.state(0).placeholder);
        c.win->setText(QStringLiteral("20"));
        QCOMPARE(c.winLabel->text(), QStringLiteral("不中:("));
        // Anything written there by another hand is searched, even the
        // hint's own text.
        r->setText(QStringLiteral("02 10\r\n"));
        // A program write clears the placeholder flag even though the box is still silver.
        QVERIFY(!f.state(0).placeholder);
        // The win box is emptied first so that setting "20" is a real change and the check runs
        // again.
        c.win->setText(QString());
        c.win->setText(QStringLiteral("20"));
        QCOMPARE(c.winLabel->text(), QStringLiteral("中奖了:)"));
        // Text other than the hint is searched, whatever its colour.
        r->setText(QStringLiteral("01 03\r\n02 10\r\n"));
        c.win->setText(QString());
        c.win->setText(QStringLiteral("20"));
        QCOMPARE(c.winLabel->text(), QStringLiteral("中奖了:)"));
        // Generated text is searched.
        r->setForeColor(colors::content);
        // Text in the content colour is searched even without a trailing CRLF.
        r->setText(QStringLiteral("02 10"));
        c.win->setText(QString());
        c.win->setText(QStringLiteral("20"));
        QCOMPARE(c.winLabel->text(), QStringLiteral("中奖了:)"));
    }
};

QTEST_MAIN(TestPk10Page)
#include "test_pk10_page.moc"
