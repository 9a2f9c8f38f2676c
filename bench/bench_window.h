#pragma once
// The main window for the page benchmarks, over services that never block:
// a real event-loop yield, recording message boxes and toast, the test
// clipboard by default (`qtClipboard` is there to swap in), no network.
#include "fakes.h"
#include "platform_qt/qt_services.h"
#include "window/fmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

// The services alone, wired together, for benchmarks that build the window
// or its pages themselves.
struct BenchServices {
    FakeClipboard fakeClipboard;
    QtClipboard qtClipboard;
    RecordingMessages messages;
    QtEventLoop loop;
    RecordingToast toast;
    FakeUrlOpener urls;
    FakeDesktop desktop;
    FakeHttpClient http;
    FakeSettingsStore store;
    QTemporaryDir dir;
    Services services;

    BenchServices()
    {
        services.clipboard = &fakeClipboard;
        services.messages = &messages;
        services.loop = &loop;
        services.toast = &toast;
        services.urls = &urls;
        services.desktop = &desktop;
        services.http = &http;
        services.store = &store;
        services.settingsPath = dir.filePath(QStringLiteral("mydata.ini"));
        desktop.folder = dir.path();
    }
};

struct BenchWindow : BenchServices {
    std::unique_ptr<fmain> window;

    // Builds and shows the window and lets its one-shot start-up run.
    BenchWindow()
    {
        window = std::make_unique<fmain>(services);
        window->show();
        QElapsedTimer wait;
        wait.start();
        while (window->Timer_load()->isActive() && wait.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};
