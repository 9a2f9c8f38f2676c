/*
 * Maps the per-user folders to QStandardPaths locations, and chooses the settings location by
 * platform at compile time.
 */
#include "platform/user_folders.h"

#include <QStandardPaths>

QString user_settings_folder()
{
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
}

QString user_data_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
