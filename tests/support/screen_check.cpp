// Shows how the main window and the toolbox open on a screen of a given size
// and scale, without that screen: the offscreen platform is given the
// screen less a task bar of 40 device pixels as its free area, Qt the
// scale, and the windows size themselves for it as at every start, a title
// bar of 30 device pixels counted. Writes one picture per window, the window
// drawn where it opens on the screen, title and task bar marked, and says
// what is in sight and what scrolls.
//
//   qimora_screen_check WIDTH HEIGHT SCALE OUTDIR
#include "fakes.h"
#include "panels/lottery_page.h"
#include "widgets/window_fit.h"
#include "window/fmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTaskBar = 40; // device pixels
constexpr int kTitleBar = 30;

QString scrollsOf(const QWidget &window)
{
    QStringList bars;
    // Lists and text boxes scroll by nature; what matters is whether the
    // window's own areas do.
    for (auto *area : window.findChildren<QScrollArea *>()) {
        if (!area->isVisibleTo(&window))
            continue;
        if (area->horizontalScrollBar()->isVisibleTo(&window))
            bars << area->objectName() + QStringLiteral(" horizontally");
        if (area->verticalScrollBar()->isVisibleTo(&window))
            bars << area->objectName() + QStringLiteral(" vertically");
    }
    return bars.isEmpty() ? QStringLiteral("nothing scrolls")
                          : QStringLiteral("scrolls: ") + bars.join(QStringLiteral(", "));
}

// The screen as the user sees it: the window under its title bar (where a
// window manager puts a window the program did not place, it is drawn
// just under the top edge), the task bar along the bottom; device pixels.
QImage screenShot(QWidget &window, QSize screenPx, qreal scale, int titlePx)
{
    QImage screen(screenPx, QImage::Format_RGB32);
    screen.fill(QColor(0x20, 0x40, 0x60));
    QPainter p(&screen);
    // The window's pixels one to one, at the device pixel ratio Qt drew them.
    QImage shot = window.grab().toImage();
    shot.setDevicePixelRatio(1);
    const QPoint at(qRound(window.x() * scale), std::max(titlePx, int(qRound(window.y() * scale))));
    p.fillRect(QRect(at.x(), at.y() - titlePx, shot.width(), titlePx), QColor(0xe0, 0xe0, 0xe0));
    p.setPen(Qt::black);
    p.drawText(QRect(at.x() + 8, at.y() - titlePx, shot.width() - 16, titlePx), Qt::AlignVCenter, window.windowTitle());
    p.drawImage(at, shot);
    p.fillRect(QRect(0, screenPx.height() - kTaskBar, screenPx.width(), kTaskBar), QColor(0x10, 0x10, 0x10));
    return screen;
}

QString placeOf(const QWidget &window, const QRect &free, const QMargins &frame)
{
    const bool inside = window.width() + frame.left() + frame.right() <= free.width() &&
                        window.height() + frame.top() + frame.bottom() <= free.height();
    return QStringLiteral("%1x%2%3")
        .arg(window.width())
        .arg(window.height())
        .arg(inside ? QStringLiteral(", within the free area with its title bar")
                    : QStringLiteral(", LARGER than the free area"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: qimora_screen_check WIDTH HEIGHT SCALE OUTDIR\n");
        return 2;
    }
    const int widthPx = std::atoi(argv[1]);
    const int heightPx = std::atoi(argv[2]);
    const double scale = std::atof(argv[3]);
    const QString outDir = QString::fromLocal8Bit(argv[4]);
    if (widthPx <= 0 || heightPx <= 0 || scale <= 0) {
        std::fprintf(stderr, "qimora_screen_check: bad size or scale\n");
        return 2;
    }
    QDir().mkpath(outDir);
    const QString config = outDir + QStringLiteral("/screen.json");
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // The screen without its task bar: what the system reports as the
        // free area is all the windows see.
        file.write(QStringLiteral(R"({"screens":[{"name":"check","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(widthPx)
                       .arg(heightPx - kTaskBar)
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = assumed_window_frame(scale);
    const int titlePx = qRound(frame.top() * scale);
    const QString tag = QStringLiteral("%1x%2@%3").arg(widthPx).arg(heightPx).arg(qRound(scale * 100));
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << tag << ": free area " << available.width() << 'x' << available.height()
        << " logical pixels (without the task bar), title bar " << frame.top() << '\n';

    FakeServiceSet services;
    // Sized for its screen as at every start.
    fmain window(services.services);
    window.show();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    app.exec();
    out << "  main window " << placeOf(window, available, frame) << ", " << scrollsOf(window) << '\n';
    screenShot(window, QSize(widthPx, heightPx), scale, titlePx).save(outDir + QStringLiteral("/main-%1.png").arg(tag));

    window.open_toolbox();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    app.exec();
    if (QWidget *toolbox = window.findChild<QWidget *>(QStringLiteral("toolbox"))) {
        out << "  toolbox " << placeOf(*toolbox, available, frame) << ", " << scrollsOf(*toolbox) << '\n';
        screenShot(*toolbox, QSize(widthPx, heightPx), scale, titlePx)
            .save(outDir + QStringLiteral("/toolbox-%1.png").arg(tag));
    }
    out.flush();
    return 0;
}
