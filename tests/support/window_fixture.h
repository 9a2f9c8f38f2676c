#pragma once
// The main window built over test doubles, with its settings file in a
// fresh temporary folder.
#include "fakes.h"

#include "widgets/controls.h"
#include "window/fmain.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct WindowFixture {
    FakeClipboard clipboard;
    RecordingMessages messages;
    CountingLoop loop;
    RecordingToast toast;
    FakeUrlOpener urls;
    FakeDesktop desktop;
    QTemporaryDir dir;
    Services services;
    std::unique_ptr<fmain> window;

    explicit WindowFixture(bool show = true)
    {
        services.clipboard = &clipboard;
        services.messages = &messages;
        services.loop = &loop;
        services.toast = &toast;
        services.urls = &urls;
        services.desktop = &desktop;
        services.settingsPath = dir.filePath(QStringLiteral("mydata.ini"));
        desktop.folder = dir.path();
        window = std::make_unique<fmain>(services);
        if (show) {
            window->show();
            // Let the one-shot start-up run before the test acts.
            QTRY_VERIFY_WITH_TIMEOUT(!window->Timer_load()->isActive(), 5000);
        }
    }

    template <class T> T *find(const QString &name) const { return window->findChild<T *>(name); }
    VbButton *button(const QString &name) const { return find<VbButton>(name); }
    TextBox *box(const QString &name) const { return dynamic_cast<TextBox *>(find<QWidget>(name)); }
    VbLabel *label(const QString &name) const { return find<VbLabel>(name); }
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
