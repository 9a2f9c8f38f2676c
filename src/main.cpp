#include "online/online_config.h"
#include "platform/desktop_folder.h"
#include "platform/http_client.h"
#include "platform/qt_services.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "settings/ini_store.h"
#include "shell/fmain.h"
#include "toast/fts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QStyleFactory>

#include <cstdio>

namespace {

// Hidden option for bench/startup_bench: print "qimora: shown" once the window
// is shown, "qimora: painted" once it has first painted and "qimora: usable"
// once start-up has released it, then end the program. The benchmark times
// those lines from the moment it started us.
constexpr char kStartupMarkersOption[] = "--startup-markers";

void marker(const char *what)
{
    std::fprintf(stdout, "qimora: %s\n", what);
    std::fflush(stdout);
}

// Prints "qimora: painted" once the window has painted for the first time:
// the first paint event is let through, and the line follows as soon as
// the event loop is back.
class FirstPaintMarker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [] { marker("painted"); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qimora"));
    // A style that paints buttons in their own back colour.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A CJK font at the size the layout was drawn for.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    const bool markers = QCoreApplication::arguments().contains(QLatin1String(kStartupMarkersOption));

    QtClipboard clipboard;
    QtMessageBoxes messages;
    QtEventLoop loop;
    FtsToast toast;
    QtUrlOpener urls;
    XdgDesktopFolder desktop;
    QtHttpClient http;
    QtSettingsStore store;

    Services services;
    services.clipboard = &clipboard;
    services.messages = &messages;
    services.loop = &loop;
    services.toast = &toast;
    services.urls = &urls;
    services.desktop = &desktop;
    services.http = &http;
    services.store = &store;
    services.settingsPath = settings_file_path(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    fmain window(services);
    // --server-primary / --server-fallback, else QIMORA_SERVER_PRIMARY /
    // QIMORA_SERVER_FALLBACK, else the built-in bases.
    window.setServerBases(online_config_load());
    // Closing the window ends the program there and then.
    window.setQuit([] { QCoreApplication::exit(0); });
    messages.setParent(&window);
    toast.setOwner(&window);
    if (markers) {
        QObject::connect(&window, &fmain::startupFinished, &window, [] {
            marker("usable");
            QCoreApplication::exit(0);
        });
    }
    FirstPaintMarker painted;
    if (markers)
        window.installEventFilter(&painted);
    window.show();
    if (markers)
        marker("shown");
    return app.exec();
}
