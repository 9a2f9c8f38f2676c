#include "platform/qt_services.h"
#include "settings/ini_store.h"
#include "shell/fmain.h"
#include "toast/fts.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qimora"));
    // A style that paints buttons in their own back colour.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QtClipboard clipboard;
    QtMessageBoxes messages;
    QtEventLoop loop;
    FtsToast toast;
    QtUrlOpener urls;

    Services services;
    services.clipboard = &clipboard;
    services.messages = &messages;
    services.loop = &loop;
    services.toast = &toast;
    services.urls = &urls;
    services.settingsPath = settings_file_path(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    fmain window(services);
    messages.setParent(&window);
    toast.setOwner(&window);
    window.show();
    return app.exec();
}
