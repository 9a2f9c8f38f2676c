#include "bet_lists.h"
#include "window_fixture.h"

#include "c11x5/c11x5_bets.h"
#include "online/help_text.h"
#include "panels/c11x5_page.h"
#include "panels/page_layout.h"

#include <QLabel>
#include <QTest>

namespace {

QString gnName(int i)
{
    return QStringLiteral("C_11x5_gn_%1").arg(i);
}
QString boxName(int i)
{
    return QStringLiteral("T_11x5_canshu_%1").arg(i);
}
QString countName(int i)
{
    return QStringLiteral("L_11x5_zhushu_%1").arg(i);
}

const int kColumnLeft[] = {4290, 6960, 9660, 12360, 15060};

// Column c's elements: buttons from 14 + 9c, boxes from 7 + 3c, half labels 3 + 2c.
int columnButton(int c, int offset)
{
    return 14 + 9 * c + offset;
}
int resultBox(int c)
{
    return 7 + 3 * c;
}
int countBox(int c)
{
    return 8 + 3 * c;
}
int firstLabel(int c)
{
    return 3 + 2 * c;
}

// A twips offset chain from the page down to a control, in pixels as the
// builders round each step.
QPoint at(std::initializer_list<QPoint> chain)
{
    QPoint p;
    for (const QPoint &step : chain)
        p += QPoint(twips(step.x()), twips(step.y()));
    return p;
}

// The 11x5 page brought to the front, as the selector does it.
struct PageFixture : WindowFixture {
    C11x5Page *page = nullptr;
    PageFixture()
    {
        click(QStringLiteral("Cding_1"));
        page = find<C11x5Page>(QStringLiteral("Pic_di_1"));
        loop.yields = 0;
    }
    QPoint posInPage(QWidget *w) const { return w->mapTo(page, QPoint()); }
    // Every text and caption the page shows, by object name.
    QMap<QString, QString> snapshot() const
    {
        QMap<QString, QString> s;
        for (int i = 0; i <= 21; ++i)
            s.insert(boxName(i), this->box(boxName(i))->text());
        for (int i = 0; i <= 12; ++i)
            s.insert(countName(i), this->label(countName(i))->text());
        for (int i = 0; i <= 58; ++i)
            s.insert(gnName(i), this->button(gnName(i))->tag() + QString::number(this->button(gnName(i))->backColor()));
        return s;
    }
    void generate(int column, const QString &typed)
    {
        type(boxName(countBox(column)), typed);
        click(gnName(columnButton(column, 4)));
    }
};

} // namespace

class TestC11x5Page : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QPoint>("position"); // within the page, pixels

        for (int r = 0; r < 4; ++r) {
            const int top = 30 + 360 * r;
            QTest::addRow("%d 出胆", 2 * r) << 2 * r << "出胆" << colors::grey << at({{30, 1230}, {2850, top}});
            QTest::addRow("%d 复制", 2 * r + 1) << 2 * r + 1 << "复制" << colors::grey << at({{30, 1230}, {3540, top}});
        }
        QTest::addRow("8 清空") << 8 << "清空" << colors::grey << at({{30, 3600}, {3420, 30}});
        QTest::addRow("9 粘贴大底") << 9 << "粘贴大底" << colors::grey << at({{30, 3600}, {30, 2100}});
        QTest::addRow("10 换行") << 10 << "换行" << colors::green << at({{30, 3600}, {3030, 2130}});
        QTest::addRow("11 逗号") << 11 << "逗号" << colors::grey << at({{30, 3600}, {3630, 2130}});
        QTest::addRow("12 复制") << 12 << "复制" << colors::grey << at({{30, 6090}, {30, 2190}});
        QTest::addRow("13 复制") << 13 << "复制" << colors::grey << at({{2160, 6090}, {30, 2190}});

        const struct {
            const char *caption;
            quint32 color;
            int left, top;
        } strip[] = {{"清空", colors::grey, 1890, 30},
                     {"说明", colors::grey, 1920, 330},
                     {"换行", colors::green, 810, 660},
                     {"逗号", colors::grey, 1410, 660},
                     {"开始出号", colors::green, 60, 1020},
                     {"全部复制", colors::lightBlue, 990, 1020},
                     {"导出", colors::lightYellow, 1920, 1020},
                     {"复制前一半.注数=", colors::grey, 60, 1380},
                     {"复制后一半.注数=", colors::grey, 60, 1710}};
        for (int c = 0; c < 5; ++c) {
            for (int k = 0; k < 9; ++k) {
                int left = strip[k].left, top = strip[k].top;
                // The first column's "清空" sits at the top and its "说明" under it.
                if (c == 0 && k == 0)
                    top = 0;
                if (c == 0 && k == 1)
                    left = 1890;
                const int i = columnButton(c, k);
                QTest::addRow("%d %s", i, strip[k].caption)
                    << i << QString::fromUtf8(strip[k].caption) << strip[k].color
                    << at({{kColumnLeft[c], 30}, {30, 6540}, {left, top}});
            }
        }
    }
    void buttons()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(quint32, color);
        QFETCH(QPoint, position);
        PageFixture f;
        VbButton *b = f.button(gnName(index));
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->backColor(), color);
        QCOMPARE(f.posInPage(b), position);
        QVERIFY(b->tag().isEmpty());
        QCOMPARE(f.page->gn(index), b);
    }

    void textBoxes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<quint32>("foreColor"); // 0: not a placeholder box
        QTest::addColumn<QPoint>("position");

        for (int r = 0; r < 4; ++r)
            QTest::addRow("dans %d", r) << r << ""
                                        << "" << 0u << at({{30, 1230}, {1200, 30 + 360 * r}});
        QTest::addRow("big base") << 4 << "大底格式支持逗号或者换行隔开\r\n"
                                  << "大底格式支持逗号或者换行隔开" << colors::silver << at({{30, 3600}, {30, 810}});
        QTest::addRow("first half") << 5 << ""
                                    << "" << 0u << at({{30, 6090}, {30, 30}});
        QTest::addRow("second half") << 6 << ""
                                     << "" << 0u << at({{2160, 6090}, {30, 30}});
        const int maxima[] = {109, 989, 164, 329, 461};
        for (int c = 0; c < 5; ++c) {
            const QString placeholder = QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(maxima[c]);
            QTest::addRow("result %d", c) << resultBox(c) << placeholder << placeholder.chopped(2) << colors::silver
                                          << at({{kColumnLeft[c], 30}, {30, 300}});
            QTest::addRow("count %d", c) << countBox(c) << ""
                                         << "" << 0u << at({{kColumnLeft[c], 30}, {30, 6540}, {810, 60}});
            QTest::addRow("不支持 %d", c) << countBox(c) + 1 << "不支持"
                                          << "" << 0u << at({{kColumnLeft[c], 30}, {30, 6540}, {810, 360}});
        }
    }
    void textBoxes()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(quint32, foreColor);
        QFETCH(QPoint, position);
        PageFixture f;
        TextBox *t = f.box(boxName(index));
        QVERIFY(t);
        QCOMPARE(t->text(), text);
        QCOMPARE(t->tag(), tag);
        if (foreColor != 0)
            QCOMPARE(t->foreColor(), foreColor);
        QCOMPARE(f.posInPage(t->widget()), position);
        QCOMPARE(f.page->canshu(index), t);
    }

    void labelsAndPanels()
    {
        PageFixture f;
        QCOMPARE(f.page->geometry(), twipRect(0, 458, 17775, 8775));
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(f.label(countName(i))->text(), QStringLiteral("0"));
        QVERIFY(!f.label(countName(13)));
        QVERIFY(!f.button(gnName(59)));
        QVERIFY(!f.box(boxName(22)));

        const int winLabels[] = {7, 6, 5, 4, 8};
        for (int c = 0; c < 5; ++c) {
            VbLabel *win = f.label(QStringLiteral("Lssc_dj_%1").arg(winLabels[c]));
            QVERIFY(win);
            QCOMPARE(win->text(), QStringLiteral("中奖查询"));
            QCOMPARE(f.posInPage(win), at({{kColumnLeft[c], 30}, {30, 6540}, {60, 390}}));
            QCOMPARE(f.posInPage(f.label(countName(firstLabel(c)))),
                     at({{kColumnLeft[c], 30}, {30, 6540}, {1860, 1410}}));
            QCOMPARE(f.posInPage(f.label(countName(firstLabel(c) + 1))),
                     at({{kColumnLeft[c], 30}, {30, 6540}, {1860, 1770}}));

            // The column's title stands in its own column.
            const QString title = c11x5_layout().columns[std::size_t(c)].play->columnTitle.toString();
            QLabel *titleLabel = nullptr;
            for (QLabel *l : f.page->findChildren<QLabel *>()) {
                if (l->text() == title)
                    titleLabel = l;
            }
            QVERIFY2(titleLabel, qPrintable(title));
            QCOMPARE(titleLabel->parentWidget()->geometry(), twipRect(kColumnLeft[c], 30, 2655, 8685));
        }
        // The SSC page keeps its own four win-check labels.
        for (int i = 0; i <= 3; ++i)
            QVERIFY(!f.page->findChild<VbLabel *>(QStringLiteral("Lssc_dj_%1").arg(i)));

        auto *dans = f.find<VbPicture>(QStringLiteral("Pic_k_1"));
        QVERIFY(dans);
        QCOMPARE(dans->parentWidget(), f.page);
        QCOMPARE(dans->geometry(), twipRect(30, 1230, 4245, 1515));
        QStringList captions;
        for (QLabel *l : dans->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            captions << l->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("二星随机五胆"), QStringLiteral("三星随机五胆"),
                                        QStringLiteral("四星随机五胆"), QStringLiteral("五星随机四胆")}));

        // The half panels' captions and counts stand clear of their box and
        // their "复制" button.
        for (int half : {0, 1}) {
            QWidget *copy = f.button(gnName(12 + half));
            QWidget *panel = copy->parentWidget();
            QCOMPARE(panel->geometry(), twipRect(half == 0 ? 30 : 2160, 6090, 2115, 2625));
            const QRect boxRect = f.box(boxName(5 + half))->widget()->geometry();
            QCOMPARE(f.label(countName(1 + half))->parentWidget(), panel);
            const QList<QLabel *> labels = panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
            QCOMPARE(labels.size(), 2);
            for (QLabel *l : labels) {
                QVERIFY2(!l->geometry().intersects(boxRect), qPrintable(l->text()));
                QVERIFY2(!l->geometry().intersects(copy->geometry()), qPrintable(l->text()));
            }
        }

        QStringList texts;
        for (QLabel *l : f.page->findChildren<QLabel *>())
            texts << l->text();
        for (const char *caption : {"把大底号码平均分为2份", "注意：在软件顶部选择对应的玩法再【粘贴】大底",
                                    "注数:", "输出格式:", "前一半注数:", "后一半注数:", "设置注数", "输出格式"})
            QVERIFY2(texts.contains(QString::fromUtf8(caption)), caption);
    }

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
        PageFixture f;
        const ColumnLayout *play = &c11x5_layout().columns[std::size_t(column)];
        const QList<QString> table =
            c11x5_bet_table(play->play->shape.k, play->play->shape.kind == ShapeKind::Arrangement);
        if (comma)
            f.click(gnName(play->commaSeparator));
        QCOMPARE(f.box(boxName(play->resultBox))->foreColor(), colors::silver);

        f.generate(column, typed);

        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.loop.yields, 1);
        QCOMPARE(f.box(boxName(play->countBox))->text(), QString::number(expected));
        TextBox *output = f.box(boxName(play->resultBox));
        QCOMPARE(output->foreColor(), colors::content);
        QCOMPARE(f.label(countName(play->firstLabel))->text(), QString::number((expected + 1) / 2));
        QCOMPARE(f.label(countName(play->secondLabel))->text(), QString::number(expected / 2));
        QCOMPARE(f.box(boxName(countBox(column) + 1))->text(), QStringLiteral("不支持"));

        // Every list: bets of the play type, one a line, "," before the
        // break exactly in comma mode, strictly in bet-number order.
        auto numbersOf = [&](const QString &text) {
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
        const QList<qsizetype> first = numbersOf(f.button(gnName(play->copyFirstButton))->tag());
        const QList<qsizetype> second = numbersOf(f.button(gnName(play->copySecondButton))->tag());
        QCOMPARE(all.size(), expected);
        QCOMPARE(first.size(), (expected + 1) / 2);
        QCOMPARE(second.size(), expected / 2);
        for (const QList<qsizetype> *list : {&all, &first, &second}) {
            for (qsizetype i = 0; i < list->size(); ++i) {
                QVERIFY(list->at(i) >= 0);
                QVERIFY(i == 0 || list->at(i - 1) < list->at(i));
            }
        }
        QList<qsizetype> merged = first + second;
        std::sort(merged.begin(), merged.end());
        QCOMPARE(merged, all);
        // The other columns are untouched.
        for (int c = 0; c < 5; ++c) {
            if (c != column)
                QCOMPARE(f.box(boxName(resultBox(c)))->foreColor(), colors::silver);
        }
    }

    // The separator is read once the window has had its turn, so a switch
    // made during the generation's yield shapes its lists.
    void separatorReadAfterTheYield()
    {
        PageFixture f;
        f.loop.onYield = [&f] {
            QVERIFY(!f.button(gnName(27))->isEnabled());
            f.click(gnName(26));
        };
        f.generate(1, QStringLiteral("4"));
        f.loop.onYield = nullptr;
        QCOMPARE(f.loop.yields, 1);
        QCOMPARE(f.button(gnName(26))->backColor(), colors::green);
        QCOMPARE(f.button(gnName(25))->backColor(), colors::grey);
        for (const QString &text :
             {f.box(boxName(10))->text(), f.button(gnName(30))->tag(), f.button(gnName(31))->tag()}) {
            const QStringList lines = linesOf(text);
            QCOMPARE(lines.size(), text == f.box(boxName(10))->text() ? 4 : 2);
            for (const QString &line : lines)
                QVERIFY2(line.endsWith(QLatin1Char(',')), qPrintable(line));
        }
        QVERIFY(f.button(gnName(27))->isEnabled());
    }

    void bigBaseSplit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        const QString three = QStringLiteral("01 02 03\r\n04 05 06\r\n07 08 09");
        QTest::addRow("three lines") << three << false << three << "01 02 03\r\n07 08 09"
                                     << "04 05 06";
        QTest::addRow("three lines, comma") << three << true << "01 02 03,\r\n04 05 06,\r\n07 08 09,"
                                            << "01 02 03,\r\n07 08 09,"
                                            << "04 05 06,";
        QTest::addRow("trailing comma doubles") << "01 02 03,\r\n04 05 06" << true << "01 02 03,,\r\n04 05 06,"
                                                << "01 02 03,,"
                                                << "04 05 06,";
        QTest::addRow("chinese separators")
            << "01、02、03\r\n04，05，06\r\n  07\t08  09  " << false << "01 02 03\r\n04 05 06\r\n07 08 09"
            << "01 02 03\r\n07 08 09"
            << "04 05 06";
        QTest::addRow("short lines dropped") << "01 2\r\n1,2,3\r\n\r\n 04 05 06 \r\n12" << false << "1,2,3\r\n04 05 06"
                                             << "1,2,3"
                                             << "04 05 06";
        QTest::addRow("numbers kept as pasted") << "1 2 3 4 5 6\r\n99 88 77" << false << "1 2 3 4 5 6\r\n99 88 77"
                                                << "1 2 3 4 5 6"
                                                << "99 88 77";
        QTest::addRow("one line") << "01 02 03" << false << ""
                                  << ""
                                  << "";
        QTest::addRow("LF only is one line") << "01 02 03\n04 05 06\n07 08 09" << false << ""
                                             << ""
                                             << "";
        QTest::addRow("nothing acceptable") << "abc\r\n一二三四五六" << false << ""
                                            << ""
                                            << "";
        QTest::addRow("empty clipboard") << "" << false << ""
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
        PageFixture f;
        if (comma)
            f.click(gnName(11));
        // An earlier split is replaced whole.
        f.clipboard.content = QStringLiteral("11 11 11\r\n22 22 22\r\n33 33 33\r\n44 44 44");
        f.click(gnName(9));
        QCOMPARE(f.label(countName(0))->text(), QStringLiteral("4"));
        f.loop.yields = 0;

        f.clipboard.content = pasted;
        f.click(gnName(9));
        const qsizetype n = all.isEmpty() ? 0 : all.count(QStringLiteral("\r\n")) + 1;
        QCOMPARE(f.box(boxName(4))->text(), all);
        QCOMPARE(f.box(boxName(5))->text(), first);
        QCOMPARE(f.box(boxName(6))->text(), second);
        QCOMPARE(f.box(boxName(4))->foreColor(), colors::content);
        QCOMPARE(f.label(countName(0))->text(), QString::number(n));
        QCOMPARE(f.label(countName(1))->text(), QString::number((n + 1) / 2));
        QCOMPARE(f.label(countName(2))->text(), QString::number(n / 2));
        QCOMPARE(f.loop.yields, n == 0 ? 1 : 5);
        QVERIFY(f.messages.shown.isEmpty());

        // The halves' copy buttons copy what the half boxes show.
        f.click(gnName(12));
        QCOMPARE(f.clipboard.content, first);
        f.click(gnName(13));
        QCOMPARE(f.clipboard.content, second);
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
        PageFixture f;
        f.services.helpText = help_text_load();
        const QMap<QString, QString> before = f.snapshot();
        f.click(gnName(columnButton(column, 1)));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QStringLiteral("温馨提示"));
        const QString text = f.messages.shown[0].text;
        QCOMPARE(text, help_message(f.services.helpText, entry));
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
        PageFixture f;
        f.generate(0, QStringLiteral("9"));
        f.loop.yields = 0;
        for (int c = 0; c < 5; ++c) {
            QMap<QString, QString> before = f.snapshot();
            f.type(boxName(countBox(c) + 1), QStringLiteral("0102"));
            before[boxName(countBox(c) + 1)] = QStringLiteral("0102");
            QCOMPARE(f.snapshot(), before);
        }
        const QMap<QString, QString> before = f.snapshot();
        f.page->c11x5_gn_dispatch(59);
        f.page->c11x5_gn_dispatch(-1);
        QCOMPARE(f.snapshot(), before);
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.loop.yields, 0);
        QCOMPARE(f.toast.shown, 0);
    }
};

QTEST_MAIN(TestC11x5Page)
#include "test_c11x5_page.moc"
