#include "platform/desktop_folder.h"

#include <QDir>
#include <QStandardPaths>

QString XdgDesktopFolder::path()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A location that is not an existing folder is still returned: the export
    // checks it and tells the user where it looked.
    if (location.isEmpty())
        return {};
    // No trailing separator, whatever the configuration wrote.
    return QDir::cleanPath(location);
}
