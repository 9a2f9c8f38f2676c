#pragma once
// Every service of the real program, built once and wired together: the Qt
// clipboard, message boxes, event loop, toast and URL opener, the desktop
// folder, HTTP, the per-user settings store and the toolbox's own store.
#include "platform/desktop_folder.h"
#include "platform/http_client.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform_qt/qt_services.h"
#include "toast/fts.h"

class QWidget;

class QtServiceSet {
public:
    // `settingsPath` names the signature settings file.
    explicit QtServiceSet(const QString &settingsPath);
    QtServiceSet(const QtServiceSet &) = delete;
    QtServiceSet &operator=(const QtServiceSet &) = delete;

    Services &services() { return services_; }
    // The window message boxes and the toast show over, once it exists.
    void setWindow(QWidget *window);

private:
    QtClipboard clipboard_;
    QtMessageBoxes messages_;
    QtEventLoop loop_;
    FtsToast toast_;
    QtUrlOpener urls_;
    XdgDesktopFolder desktop_;
    QtHttpClient http_;
    QtSettingsStore store_;
    QtSettingsStore toolboxStore_; // an INI file in the user's settings folder
    Services services_;
};
