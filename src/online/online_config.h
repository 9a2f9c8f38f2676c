#pragma once
// Where the server text and the usage ping go: a primary and a fallback base
// URL, each ending in "/". Built-in defaults, overridden by the environment
// (QIMORA_SERVER_PRIMARY, QIMORA_SERVER_FALLBACK), which the command line
// (--server-primary URL, --server-fallback URL, or the --opt=URL form)
// overrides in turn.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

inline constexpr char kDefaultPrimaryBase[] = "http://www.qimora.com/suiji/";
inline constexpr char kDefaultFallbackBase[] = "http://www.qimora.net/suiji/ch/";

inline constexpr char kPrimaryOption[] = "--server-primary";
inline constexpr char kFallbackOption[] = "--server-fallback";
inline constexpr char kPrimaryEnv[] = "QIMORA_SERVER_PRIMARY";
inline constexpr char kFallbackEnv[] = "QIMORA_SERVER_FALLBACK";

struct ServerBases {
    QString primary;
    QString fallback;
};

// `arguments` as QCoreApplication::arguments() gives them, program name first.
// Empty values are ignored; a missing final "/" is added.
ServerBases online_config_resolve(const QStringList &arguments, const QProcessEnvironment &environment);

// The bases for this run: the application's arguments and environment.
ServerBases online_config_load();
