// The start-up contender: the least a Qt Widgets program does to show a
// window. It prints "qimora: painted" the way the program does with
// --startup-markers (the first paint event let through, the line as soon as
// the event loop is back), then ends.
#include <QApplication>
#include <QEvent>
#include <QWidget>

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
    QWidget window;
    window.resize(1185, 620);
    FirstPaintMarker painted;
    window.installEventFilter(&painted);
    window.show();
    return app.exec();
}
