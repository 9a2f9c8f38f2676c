#include "online/help_text.h"

#include "platform/gbk.h"

#include <QFile>

// The resource lives in a static library; registering it by hand keeps the
// linker from dropping it, and once is enough. (Outside any namespace: the
// registration function is declared where the macro stands.)
static void registerHelpResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(help_text);
        return true;
    }();
    (void)registered;
}

QString help_text_load()
{
    registerHelpResource();
    QFile file(QStringLiteral(":/help/SM"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return gbk::decode(file.readAll());
}

std::optional<QString> help_lookup(QStringView helpText, QStringView name)
{
    if (name.isEmpty())
        return std::nullopt;
    QString tag = QStringLiteral("[*");
    tag.append(name).append(QStringLiteral("*]"));
    const qsizetype at = helpText.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    QStringView body = helpText.mid(at + tag.size());
    const qsizetype again = body.indexOf(tag);
    if (again >= 0)
        body = body.left(again);
    const qsizetype end = body.indexOf(QStringLiteral("[*end*]"));
    if (end >= 0)
        body = body.left(end);
    QString message = tag;
    message.append(QStringLiteral("\r\n")).append(body);
    return message;
}

QString help_message(QStringView helpText, QStringView name)
{
    return help_lookup(helpText, name).value_or(QString::fromUtf16(kHelpNotFound));
}
