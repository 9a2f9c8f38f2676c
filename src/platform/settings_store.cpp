/*
 * Stores settings through QSettings. Each call opens the store again for the given application,
 * reads or writes one key named "section/key", and turns any bad QSettings status into a Failure.
 * An empty folder selects the platform's native per-user store. Otherwise the store is an INI file
 * named after the application inside that folder. Nothing is kept between calls, so a write is
 * synced before setValue returns.
 */
#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>

#include <memory>

namespace {

// With folder "/tmp/x" and application "app" the file is /tmp/x/app.conf; an empty folder ignores
// the path and uses the native format.
std::unique_ptr<QSettings> openSettings(const QString &folder, const QString &application)
{
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application);
    return std::make_unique<QSettings>(QDir(folder).filePath(application + QStringLiteral(".conf")),
                                       QSettings::IniFormat);
}

Failure statusFailure(const QSettings &settings)
{
    using Kind = Failure::Kind;
    switch (settings.status()) {
    case QSettings::AccessError:
        return failure(Kind::NoPermission,
                       QStringLiteral("the settings store cannot be read or written: %1").arg(settings.fileName()));
    case QSettings::FormatError:
        return failure(Kind::Unreadable,
                       QStringLiteral("the settings store is malformed: %1").arg(settings.fileName()));
    // This branch also covers NoError, which setValue reaches when the store opened but
    // isWritable() is false, so that case reports NoPermission.
    default:
        return failure(Kind::NoPermission,
                       QStringLiteral("the settings store is not writable: %1").arg(settings.fileName()));
    }
}

} // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

Result<QString> QtSettingsStore::value(const QString &application, const QString &section, const QString &key)
{
    const auto settings = openSettings(folder_, application);
    if (settings->status() != QSettings::NoError)
        return statusFailure(*settings);
    // The '/' puts the key in a group named after the section; a missing key gives an invalid
    // QVariant, which converts to an empty string.
    return settings->value(section + u'/' + key).toString();
}

Outcome QtSettingsStore::setValue(const QString &application, const QString &section, const QString &key,
                                  const QString &value)
{
    const auto settings = openSettings(folder_, application);
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return statusFailure(*settings);
    settings->setValue(section + u'/' + key, value);
    // sync forces the write now, so a failed write shows in the status checked next instead of
    // being lost when the object is destroyed.
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return statusFailure(*settings);
    return {};
}
