#include "window_fixture.h"

#include "panels/lottery_page.h"
#include "panels/signature_panel.h"
#include "panels/ssc_page.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <utility>

namespace {

// Every widget of the window in stacking order, each with what the user
// meets: name, shown, enabled.
QStringList widgetsOf(QWidget &window)
{
    QStringList out;
    for (QWidget *w : window.findChildren<QWidget *>())
        out << QStringLiteral("%1 %2 %3").arg(w->objectName()).arg(w->isVisible()).arg(w->isEnabled());
    return out;
}

// The Tab order from the window, by name, once round.
QStringList tabOrderOf(QWidget &window)
{
    QStringList out;
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        out << w->objectName();
    return out;
}

// No server answers; the first request first runs `during`, while start-up
// holds the window.
class HookedHttp : public HttpClient {
public:
    std::function<void()> during;
    HttpResult send(const HttpRequest &) override
    {
        if (during)
            std::exchange(during, nullptr)();
        return failure(Failure::Kind::Network, QStringLiteral("no answer"));
    }
};

} // namespace

class TestFmain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowAndTopBar()
    {
        WindowFixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Qimora随机出号软件"));
        QCOMPARE(f.window->size(), QSize(1186, 651));
        QCOMPARE(f.window->backColor(), colors::grey);
        const QStringList captions{QStringLiteral("时时彩号码随机出号"), QStringLiteral("11选5号码随机出号"),
                                   QStringLiteral("幸运飞~北京PK10号码随机出号")};
        for (int i = 0; i < 3; ++i) {
            VbButton *b = f.button(QStringLiteral("Cding_%1").arg(i));
            QVERIFY(b);
            QCOMPARE(b->text(), captions[i]);
            QCOMPARE(b->backColor(), i == 0 ? colors::green : colors::grey);
        }
        QCOMPARE(f.button(QStringLiteral("Czdy_0"))->text(), QStringLiteral("自定义按钮"));
        QCOMPARE(f.button(QStringLiteral("Czdy_1"))->text(), QStringLiteral("自定义按钮"));
        QCOMPARE(f.label(QStringLiteral("Lad_0"))->text(), QStringLiteral("自定义链接1"));
        QCOMPARE(f.label(QStringLiteral("Lad_1"))->text(), QStringLiteral("自定义链接1"));
        // The holder strip lies below the visible client area.
        QVERIFY(f.picture(QStringLiteral("Pic_bj_24"))->geometry().top() >= f.window->height());
        QVERIFY(f.button(QStringLiteral("Cf"))->isVisibleTo(f.window.get()));
    }

    void sscPageLayout()
    {
        WindowFixture f;
        for (int i = 0; i <= 45; ++i)
            QVERIFY2(f.button(QStringLiteral("C_ssc_gn_%1").arg(i)), qPrintable(QString::number(i)));
        for (int i = 0; i <= 18; ++i)
            QVERIFY(f.box(QStringLiteral("T_ssc_canshu_%1").arg(i)));
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(f.label(QStringLiteral("Lssc_zhushu_%1").arg(i))->text(), QStringLiteral("0"));
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(f.label(QStringLiteral("Lssc_dj_%1").arg(i))->text(), QStringLiteral("中奖查询"));

        const QStringList eight{QStringLiteral("清空"),
                                QStringLiteral("空格"),
                                QStringLiteral("逗号"),
                                QStringLiteral("开始出号"),
                                QStringLiteral("全部复制"),
                                QStringLiteral("导出"),
                                QStringLiteral("复制前一半.注数="),
                                QStringLiteral("复制后一半.注数=")};
        const quint32 colours[] = {colors::grey,      colors::green,       colors::grey, colors::green,
                                   colors::lightBlue, colors::lightYellow, colors::grey, colors::grey};
        for (int c = 0; c < 4; ++c) {
            for (int k = 0; k < 8; ++k) {
                VbButton *b = f.button(QStringLiteral("C_ssc_gn_%1").arg(14 + 8 * c + k));
                QCOMPARE(b->text(), eight[k]);
                QCOMPARE(b->backColor(), colours[k]);
            }
        }
        for (int i : {0, 2, 4, 6})
            QCOMPARE(f.button(QStringLiteral("C_ssc_gn_%1").arg(i))->text(), QStringLiteral("出胆"));
        for (int i : {1, 3, 5, 7, 12, 13})
            QCOMPARE(f.button(QStringLiteral("C_ssc_gn_%1").arg(i))->text(), QStringLiteral("复制"));
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_8"))->text(), QStringLiteral("清空"));
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_9"))->text(), QStringLiteral("粘贴大底"));
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_10"))->backColor(), colors::green);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_11"))->backColor(), colors::grey);

        const int maxima[] = {98, 998, 9998, 99998};
        for (int c = 0; c < 4; ++c) {
            TextBox *result = f.box(QStringLiteral("T_ssc_canshu_%1").arg(7 + 3 * c));
            const QString shown = QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(maxima[c]);
            QCOMPARE(result->text(), shown);
            QCOMPARE(result->tag(), shown.chopped(2));
            QCOMPARE(result->foreColor(), colors::placeholderGrey);
        }
        TextBox *big = f.box(QStringLiteral("T_ssc_canshu_4"));
        QCOMPARE(big->text(), QStringLiteral("大底格式支持空格,逗号或者换行隔开\r\n"));
        QCOMPARE(big->tag(), QStringLiteral("大底格式支持空格,逗号或者换行隔开"));
        QCOMPARE(big->foreColor(), colors::silver);
        // Multi-line boxes are the ones that hold lists.
        for (int i : {4, 5, 6, 7, 10, 13, 16})
            QVERIFY(qobject_cast<VbListBox *>(f.find<QWidget>(QStringLiteral("T_ssc_canshu_%1").arg(i))));
        for (int i : {0, 1, 2, 3, 8, 9, 11, 12, 14, 15, 17, 18})
            QVERIFY(qobject_cast<QLineEdit *>(f.find<QWidget>(QStringLiteral("T_ssc_canshu_%1").arg(i))));
    }

    void switchingLotteries()
    {
        WindowFixture f;
        fmain &w = *f.window;
        QCOMPARE(w.current_lottery(), 0);
        SignaturePanel *sig = f.signature();
        QCOMPARE(sig->parentWidget(), f.page(0));
        sig->Check_sx()->setValue(1);

        // The selected lottery again: nothing changes.
        f.click(QStringLiteral("Cding_0"));
        QCOMPARE(f.button(QStringLiteral("Cding"), 0)->backColor(), colors::green);
        QCOMPARE(sig->parentWidget(), f.page(0));

        f.click(QStringLiteral("Cding_1"));
        QCOMPARE(w.current_lottery(), 1);
        QCOMPARE(f.button(QStringLiteral("Cding"), 0)->backColor(), colors::grey);
        QCOMPARE(f.button(QStringLiteral("Cding"), 1)->backColor(), colors::green);
        QVERIFY(f.page(1)->isVisible());
        QVERIFY(!f.page(0)->isVisible());
        QCOMPARE(sig->parentWidget(), f.page(1));
        QCOMPARE(sig->pos(), QPoint(twips(30), twips(30)));
        QVERIFY(sig->isVisible());
        QCOMPARE(sig->Check_sx()->value(), 1);

        f.click(QStringLiteral("Cding_2"));
        QCOMPARE(w.current_lottery(), 2);
        QCOMPARE(sig->parentWidget(), f.page(2));
        f.click(QStringLiteral("Cding_0"));
        QCOMPARE(w.current_lottery(), 0);
        QVERIFY(f.page(0)->isVisible());
    }

    // The lottery in front is the window's own state: the selector shows
    // it (green and checked) and a colour painted on a button changes
    // nothing.
    void currentLotteryIsTheWindowsState()
    {
        WindowFixture f(false);
        fmain &w = *f.window;
        f.button(QStringLiteral("Cding"), 2)->setBackColor(colors::green);
        QCOMPARE(w.current_lottery(), 0);
        f.click(QStringLiteral("Cding_1"));
        QCOMPARE(w.current_lottery(), 1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.button(QStringLiteral("Cding"), i)->backColor(), i == 1 ? colors::green : colors::grey);
            QCOMPARE(f.button(QStringLiteral("Cding"), i)->isChecked(), i == 1);
        }
        // A second click on the chosen lottery keeps it chosen.
        f.click(QStringLiteral("Cding_1"));
        QCOMPARE(w.current_lottery(), 1);
        QVERIFY(f.button(QStringLiteral("Cding"), 1)->isChecked());
    }

    void switchingKeepsThePageState()
    {
        WindowFixture f;
        f.type(QStringLiteral("T_ssc_canshu_8"), QStringLiteral("10"));
        f.click(QStringLiteral("C_ssc_gn_16"));
        f.click(QStringLiteral("C_ssc_gn_17"));
        const QString bets = f.box(QStringLiteral("T_ssc_canshu_7"))->text();
        const QString firstHalf = f.button(QStringLiteral("C_ssc_gn_20"))->tag();
        f.click(QStringLiteral("Cding_1"));
        f.click(QStringLiteral("Cding_0"));
        QCOMPARE(f.box(QStringLiteral("T_ssc_canshu_7"))->text(), bets);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_20"))->tag(), firstHalf);
        QCOMPARE(f.label(QStringLiteral("Lssc_zhushu_3"))->text(), QStringLiteral("5"));
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_16"))->backColor(), colors::green);
        QCOMPARE(f.button(QStringLiteral("C_ssc_gn_15"))->backColor(), colors::grey);
    }

    void buttonEntryDisablesDuringTheActionThenGivesTheFocusBack()
    {
        WindowFixture f;
        fmain &w = *f.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        VbButton *start = f.button(QStringLiteral("C_ssc_gn_17"));
        bool disabledDuringAction = false;
        bool parkedDuringAction = false;
        bool busyDuringAction = false;
        f.loop.onYield = [&] {
            disabledDuringAction = !start->isEnabled();
            parkedDuringAction = QApplication::focusWidget() == f.button(QStringLiteral("Cf"));
            const QCursor *cursor = QGuiApplication::overrideCursor();
            busyDuringAction = cursor && cursor->shape() == Qt::WaitCursor;
        };
        f.type(QStringLiteral("T_ssc_canshu_8"), QStringLiteral("5"));
        start->setFocus();
        start->click();
        QVERIFY(disabledDuringAction);
        QVERIFY(parkedDuringAction);
        QVERIFY(busyDuringAction);
        QVERIFY(start->isEnabled());
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        // The selector and the signature buttons go the same way.
        f.signature()->Cgn(0)->setFocus();
        f.click(QStringLiteral("Cgn_0"));
        QCOMPARE(QApplication::focusWidget(), f.signature()->Cgn(0));
        QVERIFY(f.signature()->Cgn(0)->isEnabled());
        f.button(QStringLiteral("Cding"), 1)->setFocus();
        f.click(QStringLiteral("Cding_1"));
        QCOMPARE(QApplication::focusWidget(), f.button(QStringLiteral("Cding"), 1));
        QVERIFY(f.button(QStringLiteral("Cding"), 1)->isEnabled());

        // Focus left on a page that is now hidden goes to the pressed button.
        f.find<QWidget>(QStringLiteral("T_11x5_canshu_0"))->setFocus();
        f.click(QStringLiteral("Cding_2"));
        QCOMPARE(QApplication::focusWidget(), f.button(QStringLiteral("Cding"), 2));
    }

    // The program builds the pages not in front once the first frame is
    // painted; the window it ends up with is the one built all at once:
    // the same widgets in the same stacking, states and Tab order.
    void pagesBuiltAfterTheFirstFrameMatchTheWholeWindow()
    {
        WindowFixture whole;
        FakeServiceSet s;
        fmain later(s.services, nullptr, fmain::PageBuild::FrontFirst);
        QVERIFY(!later.findChild<LotteryPage *>(QStringLiteral("Pic_di_1")));
        later.show();
        QTRY_VERIFY(later.findChild<LotteryPage *>(QStringLiteral("Pic_di_2")));
        QTRY_VERIFY(!later.findChild<QTimer *>(QStringLiteral("Timer_load"))->isActive());
        QCOMPARE(widgetsOf(later), widgetsOf(*whole.window));
        QCOMPARE(tabOrderOf(later), tabOrderOf(*whole.window));
        // The pages lie under the one in front, the links over them, and
        // the connecting overlay (raised by start-up) over everything.
        const QStringList stack{QStringLiteral("Pic_ls_2"),  QStringLiteral("Pic_ls_0"), QStringLiteral("Cgjx"),
                                QStringLiteral("Pic_di_1"),  QStringLiteral("Pic_di_2"), QStringLiteral("Pic_di_0"),
                                QStringLiteral("Lad_0"),     QStringLiteral("Lad_1"),    QStringLiteral("Pic_bj_24"),
                                QStringLiteral("Piclogin_0")};
        for (QWidget *w : {static_cast<QWidget *>(&later), static_cast<QWidget *>(whole.window.get())}) {
            QStringList shown;
            for (QObject *o : w->children()) {
                if (o->isWidgetType())
                    shown << o->objectName();
            }
            QCOMPARE(shown, stack);
        }
    }

    // Brought to the front before they were built, the pages are built then;
    // built while start-up holds the window, they wait with the rest.
    void pagesBuiltOnDemandFollowTheStartUp()
    {
        FakeServiceSet s;
        HookedHttp http;
        s.services.http = &http;
        fmain later(s.services, nullptr, fmain::PageBuild::FrontFirst);
        LotteryPage *page = nullptr;
        bool heldDuringStartUp = false;
        http.during = [&] {
            later.switch_lottery(2);
            page = later.findChild<LotteryPage *>(QStringLiteral("Pic_di_2"));
            heldDuringStartUp = page && !page->isEnabled() && !page->isHidden();
        };
        QTRY_VERIFY(!later.findChild<QTimer *>(QStringLiteral("Timer_load"))->isActive());
        QVERIFY(heldDuringStartUp);
        QVERIFY(page->isEnabled());
        QCOMPARE(later.current_lottery(), 2);
        QVERIFY(later.findChild<LotteryPage *>(QStringLiteral("Pic_di_0"))->isHidden());
    }

    void startupRunsOnceAndLoadsTheSettings()
    {
        WindowFixture f(false);
        QFile ini(f.services.settingsPath);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[qianming]\r\nkg=1\r\nqm=hello[vbcrlf]world\r\n");
        ini.close();
        QVERIFY(f.timer(QStringLiteral("Timer_load"))->isActive());
        QCOMPARE(f.timer(QStringLiteral("Timer_load"))->interval(), 10);
        f.window->show();
        QTRY_VERIFY(!f.picture(QStringLiteral("Piclogin_0"))->isVisible());
        QCOMPARE(f.signature()->Check_sx()->value(), 1);
        QCOMPARE(f.signature()->T_canshu()->text(), QStringLiteral("hello\r\nworld"));
        QVERIFY(!f.timer(QStringLiteral("Timer_load"))->isActive());
    }
};

QTEST_MAIN(TestFmain)
#include "test_fmain.moc"
