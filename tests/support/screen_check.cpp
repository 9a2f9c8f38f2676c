// Shows how the main window and the toolbox open on a screen of a given size
// and scale, without that screen: the offscreen platform is given a screen
// of the size, Qt the scale, and the free area loses a task bar of 40 and a
// title bar of 30 device pixels. Writes one picture per window, the window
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

#include <cmath>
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

// The screen as the user sees it: the window at its place under a title
// bar, the task bar along the bottom, in device pixels.
QImage screenShot(QWidget &window, QSize screenPx, qreal scale)
{
    QImage screen(screenPx, QImage::Format_RGB32);
    screen.fill(QColor(0x20, 0x40, 0x60));
    QPainter p(&screen);
    // The window's pixels one to one, at the device pixel ratio Qt drew them.
    QImage shot = window.grab().toImage();
    shot.setDevicePixelRatio(1);
    const QPoint at(qRound(window.x() * scale), qRound(window.y() * scale));
    p.fillRect(QRect(at.x(), at.y() - kTitleBar, shot.width(), kTitleBar), QColor(0xe0, 0xe0, 0xe0));
    p.setPen(Qt::black);
    p.drawText(QRect(at.x() + 8, at.y() - kTitleBar, shot.width() - 16, kTitleBar), Qt::AlignVCenter,
               window.windowTitle());
    p.drawImage(at, shot);
    p.fillRect(QRect(0, screenPx.height() - kTaskBar, screenPx.width(), kTaskBar), QColor(0x10, 0x10, 0x10));
    return screen;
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
        file.write(QStringLiteral(R"({"screens":[{"name":"check","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(widthPx)
                       .arg(heightPx)
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int taskBar = int(std::ceil(kTaskBar / scale));
    const QRect available = screen.adjusted(0, 0, 0, -taskBar);
    const QMargins frame = assumed_window_frame(scale);
    const QString tag = QStringLiteral("%1x%2@%3").arg(widthPx).arg(heightPx).arg(qRound(scale * 100));
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << tag << ": logical screen " << screen.width() << 'x' << screen.height() << ", free area " << available.width()
        << 'x' << available.height() << " under a " << frame.top() << " px title bar\n";

    FakeServiceSet services;
    fmain window(services.services);
    window.fitTo(available, frame);
    window.show();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    app.exec();
    out << "  main window " << window.width() << 'x' << window.height() << " at " << window.x() << ',' << window.y()
        << ", " << scrollsOf(window) << '\n';
    screenShot(window, QSize(widthPx, heightPx), scale).save(outDir + QStringLiteral("/main-%1.png").arg(tag));

    window.open_toolbox();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    app.exec();
    if (QWidget *toolbox = window.findChild<QWidget *>(QStringLiteral("toolbox"))) {
        const bool inside = available.contains(toolbox->geometry().adjusted(0, -frame.top(), 0, 0));
        out << "  toolbox " << toolbox->width() << 'x' << toolbox->height() << " at " << toolbox->x() << ','
            << toolbox->y() << (inside ? ", within the free area, " : ", NOT within the free area, ")
            << scrollsOf(*toolbox) << '\n';
        screenShot(*toolbox, QSize(widthPx, heightPx), scale).save(outDir + QStringLiteral("/toolbox-%1.png").arg(tag));
    }
    out.flush();
    return 0;
}
