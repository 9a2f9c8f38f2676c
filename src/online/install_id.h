#pragma once
// The install identifier: made once per user account, kept in the per-user
// settings store and sent with the usage ping.
#include "platform/http_client.h"
#include "platform/settings_store.h"

#include <QDateTime>
#include <QString>

class Rng;

inline constexpr char kInstallIdApplication[] = "Zandrel_suiji";
inline constexpr char kInstallIdSection[] = "Startup";
inline constexpr char kInstallIdKey[] = "key";

// The date-time text the identifier's digits come from, in the form a
// Simplified Chinese desktop shows by default: 2020/2/24 13:05:06.
inline constexpr char kInstallIdDateTimeFormat[] = "yyyy/M/d H:mm:ss";

// The digits of `now` in that form, ":", four random digits;
// e.g. 2020224130506:4821.
QString install_id_make(const QDateTime &now, Rng &rng);

// The stored identifier, or a new one made from `now` and saved; a failure,
// logged with its reason, when the store cannot be read or the new
// identifier cannot be saved.
Result<QString> install_id_get(SettingsStore &store, const QDateTime &now, Rng &rng);
// The same with the current local time and a fresh random source.
Result<QString> install_id_get(SettingsStore &store);

// The usage ping: a form POST to base + "login_dj.asp?id=" + id (the id is
// inserted as it stands) with the body "id=". Its answer is not used.
QString usage_ping_url(const QString &base, const QString &id);
HttpRequest usage_ping_request(const QString &base, const QString &id);
