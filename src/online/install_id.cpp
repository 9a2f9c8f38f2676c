/*
 * Keeps the install identifier and builds the usage ping that carries it. install_id_get reads the
 * settings store first and makes and saves a new identifier only when the stored value is empty. A
 * read or save failure is logged and returned as the result.
 */
#include "online/install_id.h"

#include "common/rng.h"
#include "common/text_rules.h"
#include "online/server_text.h"
#include "online/web_helpers.h"
#include "platform/log_categories.h"

QString install_id_make(const QDateTime &now, Rng &rng)
{
    // Only the digits of the formatted time remain, so 2020/2/24 13:05:06 gives 2020224130506,
    // followed by ":" and the random code.
    return only_str_no(now.toString(QLatin1String(kInstallIdDateTimeFormat)), u"0123456789") + u':' +
           random_code(4, rng);
}

Result<QString> install_id_get(SettingsStore &store, const QDateTime &now, Rng &rng)
{
    const QString application = QLatin1String(kInstallIdApplication);
    const QString section = QLatin1String(kInstallIdSection);
    const QString key = QLatin1String(kInstallIdKey);
    Result<QString> stored = store.value(application, section, key);
    if (!stored) {
        qCWarning(lcOnline).noquote() << "install identifier not read:" << stored.reason();
        return stored;
    }
    // A non-empty stored identifier is returned as it stands; in that case now and rng are not
    // used.
    if (!stored->isEmpty())
        return stored;
    const QString made = install_id_make(now, rng);
    if (const Outcome saved = store.setValue(application, section, key, made); !saved) {
        qCWarning(lcOnline).noquote() << "install identifier not saved:" << saved.reason();
        return saved.failure();
    }
    return made;
}

Result<QString> install_id_get(SettingsStore &store)
{
    Rng rng;
    return install_id_get(store, QDateTime::currentDateTime(), rng);
}

QString usage_ping_url(const QString &base, const QString &id)
{
    return base + QStringLiteral("login_dj.asp?id=") + id;
}

HttpRequest usage_ping_request(const QString &base, const QString &id)
{
    return http_text_request(QStringLiteral("POST"), usage_ping_url(base, id), QString(), kServerTimeoutMs);
}
