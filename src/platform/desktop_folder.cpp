#include "platform/desktop_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString XdgDesktopFolder::path()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (location.isEmpty() || !QFileInfo(location).isDir())
        return {};
    // No trailing separator, whatever the configuration wrote.
    return QDir::cleanPath(location);
}
