#include "page_fixture.h"
#include "window_fixture.h"

#include "panels/lottery_page.h"
#include "panels/signature_panel.h"
#include "panels/ssc_page.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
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
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void linksShowTheirWholeCaption();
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
        PageFixture f(0);
        const auto isList = [](TextBox *box) { return qobject_cast<VbListBox *>(box->widget()) != nullptr; };
        const auto isLine = [](TextBox *box) { return qobject_cast<QLineEdit *>(box->widget()) != nullptr; };
        // Every column's strip, counts at "0", win labels waiting for a draw.
        for (int c = 0; c < f.columnCount(); ++c) {
            const ColumnControls k = f.column(c);
            QCOMPARE(k.firstCount->text(), QStringLiteral("0"));
            QCOMPARE(k.secondCount->text(), QStringLiteral("0"));
            QCOMPARE(k.winLabel->text(), QStringLiteral("中奖查询"));
            // The strip's buttons, captions and colours in order; SSC has no "说明".
            QVERIFY(!k.help);
            const VbButton *strip[] = {k.clear,   k.space,      k.comma,     k.start,
                                       k.copyAll, k.exportList, k.copyFirst, k.copySecond};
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
            for (int b = 0; b < 8; ++b) {
                QVERIFY(strip[b]);
                QCOMPARE(strip[b]->text(), eight[b]);
                QCOMPARE(strip[b]->backColor(), colours[b]);
            }
            // The hint in the start-up grey, its text also in the box's tag.
            const QString shown = QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(k.play->maxCount);
            QCOMPARE(k.result->text(), shown);
            QCOMPARE(k.result->tag(), shown.chopped(2));
            QCOMPARE(k.result->foreColor(), colors::placeholderGrey);
            QVERIFY(f.state(c).placeholder);
            // Multi-line boxes are the ones that hold lists.
            QVERIFY(isList(k.result));
            QVERIFY(isLine(k.count));
            QVERIFY(isLine(k.win));
        }
        for (int r = 0; r < f.dansCount(); ++r) {
            QCOMPARE(f.dans(r).pick->text(), QStringLiteral("出胆"));
            QCOMPARE(f.dans(r).copy->text(), QStringLiteral("复制"));
            QVERIFY(isLine(f.dans(r).box));
        }
        const BigBaseControls big = f.bigBase();
        QCOMPARE(big.copyFirst->text(), QStringLiteral("复制"));
        QCOMPARE(big.copySecond->text(), QStringLiteral("复制"));
        QCOMPARE(big.clear->text(), QStringLiteral("清空"));
        QCOMPARE(big.paste->text(), QStringLiteral("粘贴大底"));
        QCOMPARE(big.space->backColor(), colors::green);
        QCOMPARE(big.comma->backColor(), colors::grey);
        for (VbLabel *count : {big.count, big.firstCount, big.secondCount})
            QCOMPARE(count->text(), QStringLiteral("0"));
        QCOMPARE(big.box->text(), QStringLiteral("大底格式支持空格,逗号或者换行隔开\r\n"));
        QCOMPARE(big.box->tag(), QStringLiteral("大底格式支持空格,逗号或者换行隔开"));
        QCOMPARE(big.box->foreColor(), colors::silver);
        for (TextBox *box : {big.box, big.first, big.second})
            QVERIFY(isList(box));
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
        PageFixture f(0);
        const ColumnControls two = f.column(0);
        two.count->setText(QStringLiteral("10"));
        two.comma->click();
        two.start->click();
        const QString bets = two.result->text();
        const QString firstHalf = f.state(0).firstHalf;
        f.click(QStringLiteral("Cding_1"));
        f.click(QStringLiteral("Cding_0"));
        QCOMPARE(two.result->text(), bets);
        QCOMPARE(f.state(0).firstHalf, firstHalf);
        QCOMPARE(two.copyFirst->tag(), firstHalf);
        QCOMPARE(two.secondCount->text(), QStringLiteral("5"));
        QCOMPARE(f.state(0).secondCount, 5);
        QVERIFY(f.state(0).comma);
        QCOMPARE(two.comma->backColor(), colors::green);
        QCOMPARE(two.space->backColor(), colors::grey);
    }

    void buttonEntryDisablesDuringTheActionThenGivesTheFocusBack()
    {
        WindowFixture f;
        fmain &w = *f.window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const ColumnControls two = column_controls(*f.page(0), 0);
        VbButton *start = two.start;
        bool disabledDuringAction = false;
        bool parkedDuringAction = false;
        bool busyDuringAction = false;
        f.loop.onYield = [&] {
            disabledDuringAction = !start->isEnabled();
            parkedDuringAction = QApplication::focusWidget() == f.button(QStringLiteral("Cf"));
            const QCursor *cursor = QGuiApplication::overrideCursor();
            busyDuringAction = cursor && cursor->shape() == Qt::WaitCursor;
        };
        two.count->setText(QStringLiteral("5"));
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
        column_controls(*f.page(1), 0).count->widget()->setFocus();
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
            for (QObject *o : w->findChild<QWidget *>(QStringLiteral("Canvas"))->children()) {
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

// The screens of the common scale settings, as logical free areas (a 40 px
// task bar taken off) and title bars (30 device pixels).
void TestFmain::windowFitsTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("titleBar");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("1366x768 at 125 %") << QRect(0, 0, 1093, 582) << 24 << true;
    QTest::newRow("1280x720 at 100 %") << QRect(0, 0, 1280, 680) << 30 << true;
    QTest::newRow("1920x1080 at 150 %") << QRect(0, 0, 1280, 693) << 20 << false;
    QTest::newRow("second screen at 1920,0") << QRect(1920, 0, 1920, 1040) << 30 << false;
}

void TestFmain::windowFitsTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(int, titleBar);
    QFETCH(bool, scrolls);
    for (int lottery = 0; lottery < 3; ++lottery) {
        PageFixture f(lottery);
        fmain &w = *f.window;
        w.fitTo(available, QMargins(0, titleBar, 0, 0));
        QApplication::processEvents();
        auto *area = w.findChild<QScrollArea *>(QStringLiteral("CanvasScroll"));
        QVERIFY(area);
        QCOMPARE(area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible(), scrolls);
        if (!scrolls) {
            // The whole window, as drawn, and no larger or smaller.
            QCOMPARE(w.size(), QSize(1186, 651));
            QCOMPARE(w.minimumSize(), w.maximumSize());
            // Nothing of the scroll area shows: the window is its drawing.
            const QImage window = w.grab().toImage();
            QCOMPARE(window, w.findChild<QWidget *>(QStringLiteral("Canvas"))->grab().toImage());
            continue;
        }
        QVERIFY(w.width() <= available.width());
        QVERIFY(w.height() <= available.height() - titleBar);
        QVERIFY(w.y() >= available.y() + titleBar);
        // Every control of the page comes into sight when it takes the
        // focus: the last column's bottom button, then the first control.
        const ColumnControls last = f.column(f.columnCount() - 1);
        const ColumnControls first = f.column(0);
        for (QWidget *control : {static_cast<QWidget *>(last.copySecond), first.count->widget()}) {
            control->setFocus();
            QApplication::processEvents();
            const QRect at(control->mapTo(&w, QPoint(0, 0)), control->size());
            QVERIFY2(area->viewport()->geometry().contains(at), qPrintable(control->objectName()));
        }
    }
}

// A caption from the server longer than the link's drawn width shows whole
// ("最新版本下载" lost its last character), never past the window's edge.
void TestFmain::linksShowTheirWholeCaption()
{
    WindowFixture f;
    VbLabel *link = f.label(QStringLiteral("Lad"), 0);
    const int drawn = link->width();
    link->setCaption(QStringLiteral("最新版本下载"));
    QVERIFY(link->width() > drawn);
    QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->caption()));
    link->setCaption(QString(400, QChar(u'长')));
    QCOMPARE(link->geometry().right(), link->parentWidget()->width() - 1);
    // A short caption leaves the drawn width as it is.
    VbLabel *other = f.label(QStringLiteral("Lad"), 1);
    other->setCaption(QStringLiteral("说明"));
    QCOMPARE(other->width(), drawn);
}

QTEST_MAIN(TestFmain)
#include "test_fmain.moc"
