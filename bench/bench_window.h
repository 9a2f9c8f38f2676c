#pragma once
// The main window for the page benchmarks, over services that never block:
// a real event-loop yield, recording message boxes and toast, the test
// clipboard by default (`qtClipboard` is there to swap in), no network.
#include "fakes.h"
#include "platform_qt/qt_services.h"
#include "window/fmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

// The test doubles with the real event loop, for benchmarks that build the
// window or its pages themselves: a yield lets the window repaint, as it
// does for the user.
struct BenchServices : FakeServiceSet {
    QtClipboard qtClipboard;
    QtEventLoop qtLoop;

    BenchServices() { services.loop = &qtLoop; }
};

struct BenchWindow : BenchServices {
    std::unique_ptr<fmain> window;

    // Builds and shows the window and lets its one-shot start-up run.
    BenchWindow()
    {
        window = std::make_unique<fmain>(services);
        window->show();
        const QTimer *startup = window->findChild<QTimer *>(QStringLiteral("Timer_load"));
        QElapsedTimer wait;
        wait.start();
        while (startup && startup->isActive() && wait.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};
