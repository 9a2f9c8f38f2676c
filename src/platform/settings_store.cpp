#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<QSettings> openSettings(const QString &folder, const QString &application)
{
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           application);
    return std::make_unique<QSettings>(QDir(folder).filePath(application + QStringLiteral(".conf")),
                                       QSettings::IniFormat);
}

} // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

std::optional<QString> QtSettingsStore::value(const QString &application, const QString &section,
                                              const QString &key)
{
    const auto settings = openSettings(folder_, application);
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    return settings->value(section + u'/' + key).toString();
}

bool QtSettingsStore::setValue(const QString &application, const QString &section,
                               const QString &key, const QString &value)
{
    const auto settings = openSettings(folder_, application);
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    settings->setValue(section + u'/' + key, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}
