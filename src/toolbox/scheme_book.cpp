/*
 * Keeps schemes in one ToolMemory section with three kinds of entry: "names" holds the
 * newline-joined list in the order saved, "last" holds the name used last, and each scheme's file
 * text sits under a key made from its name. The list decides what exists: load reads a scheme's
 * text only when its name is listed. rename and remove write an empty value in place of a key they
 * no longer need.
 */
#include "toolbox/scheme_book.h"

#include "toolbox/tool_memory.h"

namespace {

const QString kSection = QStringLiteral("schemes");

// A store key for any name: its UTF-8 bytes in hex, so that no character
// of a name can upset the store's own syntax.
QString schemeKey(const QString &name)
{
    // Example: "ab" is UTF-8 bytes 61 62, so its key is "s_6162". Distinct names give distinct
    // keys.
    return QStringLiteral("s_") + QString::fromLatin1(name.toUtf8().toHex());
}

} // namespace

QStringList SchemeBook::names()
{
    const QString all = memory_.value(kSection, QStringLiteral("names"));
    // An empty value gives an empty list, not a list holding one empty name.
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

void SchemeBook::setNames(const QStringList &names)
{
    memory_.setValue(kSection, QStringLiteral("names"), names.join(u'\n'));
}

Result<FilterScheme> SchemeBook::load(const QString &name)
{
    // An unlisted name and an empty stored text both end in the same NotFound failure.
    const QString text = names().contains(name) ? memory_.value(kSection, schemeKey(name)) : QString();
    if (text.isEmpty())
        return failure(Failure::Kind::NotFound, QStringLiteral("没有名为“%1”的方案").arg(name));
    Result<FilterScheme> scheme = parse_scheme_file(text);
    if (!scheme)
        return failure(scheme.failure().kind,
                       QStringLiteral("方案“%1”无法读取：%2").arg(name, scheme.failure().reason));
    // The list's name wins over a name inside that no longer matches.
    FilterScheme out = std::move(scheme).value();
    out.name = name;
    return out;
}

void SchemeBook::save(const FilterScheme &scheme)
{
    QStringList all = names();
    if (!all.contains(scheme.name)) {
        all << scheme.name;
        setNames(all);
    }
    // The text is written even when the name is already listed, which replaces the old scheme.
    memory_.setValue(kSection, schemeKey(scheme.name), scheme_file_text(scheme));
}

Outcome SchemeBook::rename(const QString &from, const QString &to)
{
    if (const Outcome fit = check_scheme_name(to); !fit)
        return fit;
    // The name is checked before the equality test, so an unfit name fails even when it is
    // unchanged.
    if (from == to)
        return {};
    QStringList all = names();
    if (all.contains(to))
        return failure(Failure::Kind::Refused, QStringLiteral("已有名为“%1”的方案，请换一个名称").arg(to));
    Result<FilterScheme> loaded = load(from);
    if (!loaded)
        return loaded.failure();
    FilterScheme scheme = std::move(loaded).value();
    scheme.name = to;
    // The scheme is written under its new key before the old key is emptied. The list entry is
    // replaced in place, so the saved order is kept.
    memory_.setValue(kSection, schemeKey(to), scheme_file_text(scheme));
    memory_.setValue(kSection, schemeKey(from), QString());
    all[all.indexOf(from)] = to;
    setNames(all);
    if (last() == from)
        setLast(to);
    return {};
}

void SchemeBook::remove(const QString &name)
{
    QStringList all = names();
    // Only the first matching entry is removed; an unlisted name changes nothing at all.
    if (!all.removeOne(name))
        return;
    setNames(all);
    memory_.setValue(kSection, schemeKey(name), QString());
    if (last() == name)
        setLast(QString());
}

QString SchemeBook::last()
{
    return memory_.value(kSection, QStringLiteral("last"));
}

void SchemeBook::setLast(const QString &name)
{
    memory_.setValue(kSection, QStringLiteral("last"), name);
}
