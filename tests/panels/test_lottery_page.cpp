// The list operations every lottery page shares, exercised on the SSC page
// of a window built over the test doubles.
#include "window_fixture.h"

#include "panels/lottery_page.h"
#include "panels/ssc_page.h"
#include "lottery/line_big_base.h"

#include <QLabel>

#include <QSignalSpy>
#include <QTest>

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
        LotteryPage *page = f.window->sscPage();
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
        LotteryPage *page = f.window->sscPage();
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
        LotteryPage *page = f.window->sscPage();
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
        LotteryPage *page = f.window->sscPage();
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
        VbLabel *count = f.window->page(page)->zhushu(0);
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
};

QTEST_MAIN(TestLotteryPage)
#include "test_lottery_page.moc"
