// The start-up contenders. minimal_window is the least a Qt Widgets program
// does to show a window. captioned_window, built from this file with
// CAPTIONED_WINDOW, is the same window in the program's font with one
// Chinese caption, loading the libraries the program loads: the floor under
// any window of this program, since it pays for fontconfig, the font and the
// network libraries before it has a single control of its own. Both print
// "qimora: painted" the way the program does with --startup-markers (the
// first paint event let through, the line as soon as the event loop is
// back), then end.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#ifdef CAPTIONED_WINDOW
#include "widgets/program_font.h"

#include <QLabel>
#include <QNetworkAccessManager>
#endif

#include <cstdio>

namespace {

class FirstPaintMarker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fprintf(stdout, "qimora: painted\n");
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef CAPTIONED_WINDOW
    // Never true; it keeps the network library a real dependency, as it is
    // of the program, whatever the linker drops.
    if (argc > 99)
        QNetworkAccessManager unused;
    program_font::ensure_loaded();
    QApplication::setFont(program_font::window_font());
#endif
    QWidget window;
    window.resize(1185, 620);
#ifdef CAPTIONED_WINDOW
    QLabel caption(QStringLiteral("时时彩 开始出号 复制全部"), &window);
    caption.move(10, 10);
#endif
    FirstPaintMarker painted;
    window.installEventFilter(&painted);
    window.show();
    return app.exec();
}
