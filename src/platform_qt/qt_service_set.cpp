/*
 * Points each Services field at a member of this same object, so those pointers stay valid only
 * while the QtServiceSet lives; that is why it cannot be copied.
 */
#include "platform_qt/qt_service_set.h"

#include "platform/user_folders.h"

QtServiceSet::QtServiceSet(const QString &settingsPath) : toolboxStore_(user_settings_folder())
{
    services_.clipboard = &clipboard_;
    services_.messages = &messages_;
    services_.loop = &loop_;
    services_.toast = &toast_;
    services_.urls = &urls_;
    services_.desktop = &desktop_;
    services_.http = &http_;
    services_.store = &store_;
    services_.toolboxStore = &toolboxStore_;
    services_.settingsPath = settingsPath;
    services_.historyFolder = user_data_folder();
}

void QtServiceSet::setWindow(QWidget *window)
{
    // Dialogs and toasts have no owner until this runs; the window must exist first.
    messages_.setParent(window);
    toast_.setOwner(window);
}
