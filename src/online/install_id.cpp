#include "online/install_id.h"

#include "online/server_text.h"
#include "online/web_helpers.h"
#include "util/rng.h"

#include <cmath>

namespace {

QString digitsOnly(QStringView text)
{
    QString out;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            out += c;
    }
    return out;
}

// Four random digits: the last four of floor(r * 999999) + 999999, r in [0, 1).
QString randomCode(Rng &rng)
{
    const auto n = static_cast<qint64>(std::floor(rng.unit() * 999999.0)) + 999999;
    return QString::number(n).right(4);
}

} // namespace

QString install_id_make(const QDateTime &now, Rng &rng)
{
    return digitsOnly(now.toString(QLatin1String(kInstallIdDateTimeFormat))) + u':'
           + randomCode(rng);
}

std::optional<QString> install_id_get(SettingsStore &store, const QDateTime &now, Rng &rng)
{
    const QString application = QLatin1String(kInstallIdApplication);
    const QString section = QLatin1String(kInstallIdSection);
    const QString key = QLatin1String(kInstallIdKey);
    const std::optional<QString> stored = store.value(application, section, key);
    if (!stored)
        return std::nullopt;
    if (!stored->isEmpty())
        return stored;
    const QString made = install_id_make(now, rng);
    if (!store.setValue(application, section, key, made))
        return std::nullopt;
    return made;
}

std::optional<QString> install_id_get(SettingsStore &store)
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
    return http_text_request(QStringLiteral("POST"), usage_ping_url(base, id), QString(),
                             kServerTimeoutMs);
}
