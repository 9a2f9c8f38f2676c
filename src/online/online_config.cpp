/*
 * Resolves the primary and fallback server bases, taking the command line first, then the
 * environment, then the built-in defaults. optionValue scans the arguments, and pick takes the
 * first non-empty source. asBase appends the trailing slash that usage_ping_url expects, since it
 * joins a page name directly onto the base.
 */
#include "online/online_config.h"

#include <QCoreApplication>

namespace {

// The value of the last occurrence of `option` ("--opt URL" or "--opt=URL");
// empty when it is not given.
QString optionValue(const QStringList &arguments, QLatin1String option)
{
    QString value;
    const QString withEquals = option + u'=';
    // Index 0, the program path, is skipped. A later occurrence overwrites an earlier one, and a
    // bare option given as the last argument, with no value after it, is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arg.startsWith(withEquals))
            value = arg.mid(withEquals.size());
    }
    return value.trimmed();
}

QString asBase(QString url)
{
    if (!url.endsWith(u'/'))
        url += u'/';
    return url;
}

QString pick(const QString &fromCommandLine, const QString &fromEnvironment, QLatin1String builtIn)
{
    if (!fromCommandLine.isEmpty())
        return asBase(fromCommandLine);
    if (!fromEnvironment.isEmpty())
        return asBase(fromEnvironment);
    // The built-in base is returned unchanged, with no slash added.
    return builtIn;
}

} // namespace

ServerBases online_config_resolve(const QStringList &arguments, const QProcessEnvironment &environment)
{
    ServerBases bases;
    bases.primary = pick(optionValue(arguments, QLatin1String(kPrimaryOption)),
                         environment.value(QLatin1String(kPrimaryEnv)).trimmed(), QLatin1String(kDefaultPrimaryBase));
    bases.fallback =
        pick(optionValue(arguments, QLatin1String(kFallbackOption)),
             environment.value(QLatin1String(kFallbackEnv)).trimmed(), QLatin1String(kDefaultFallbackBase));
    return bases;
}

ServerBases online_config_load()
{
    return online_config_resolve(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment());
}
