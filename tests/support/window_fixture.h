#pragma once
// The main window built over test doubles, with its settings file in a
// fresh temporary folder. Tests reach its controls, timers and panels by
// their object names.
#include "fakes.h"

#include "panels/lottery_page.h"
#include "panels/mycode.h"
#include "panels/signature_panel.h"
#include "widgets/controls.h"
#include "window/fmain.h"
#include "window/startup.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

struct WindowFixture : FakeServiceSet {
    std::unique_ptr<fmain> window;

    explicit WindowFixture(bool show = true)
    {
        window = std::make_unique<fmain>(services);
        if (show) {
            window->show();
            // Let the one-shot start-up run before the test acts.
            QTRY_VERIFY_WITH_TIMEOUT(!timer(QStringLiteral("Timer_load"))->isActive(), 5000);
        }
    }

    // The window's object of that name, null when it has none.
    template <class T> T *find(const QString &name) const { return window->findChild<T *>(name); }
    // An element of a control array: find<VbButton>("Czdy", 1) is "Czdy_1".
    template <class T> T *find(const QString &array, int index) const { return find<T>(elementName(array, index)); }

    VbButton *button(const QString &name) const { return find<VbButton>(name); }
    VbButton *button(const QString &array, int index) const { return find<VbButton>(array, index); }
    TextBox *box(const QString &name) const { return dynamic_cast<TextBox *>(find<QWidget>(name)); }
    VbLabel *label(const QString &name) const { return find<VbLabel>(name); }
    VbLabel *label(const QString &array, int index) const { return find<VbLabel>(array, index); }
    VbPicture *picture(const QString &name) const { return find<VbPicture>(name); }
    VbPicture *picture(const QString &array, int index) const { return find<VbPicture>(array, index); }
    QTimer *timer(const QString &name) const { return find<QTimer>(name); }
    QTimer *timer(const QString &array, int index) const { return find<QTimer>(array, index); }
    SignaturePanel *signature() const { return find<SignaturePanel>(QStringLiteral("Pic_qmd")); }
    // Page 0 SSC, 1 11x5, 2 PK10: the panels Pic_di_0 to Pic_di_2.
    LotteryPage *page(int index) const { return find<LotteryPage>(QStringLiteral("Pic_di"), index); }
    Startup &startup() const { return *find<Startup>(QStringLiteral("startup")); }
    // The utility class over this window and its services; it keeps nothing
    // between calls, so a fresh one acts as the window's own.
    mycode code() { return mycode(services, window.get()); }

    void click(const QString &name) const
    {
        VbButton *b = button(name);
        QVERIFY2(b, qPrintable(name));
        b->click();
    }
    void type(const QString &name, const QString &text) const
    {
        TextBox *b = box(name);
        QVERIFY2(b, qPrintable(name));
        b->setText(text);
    }
};
