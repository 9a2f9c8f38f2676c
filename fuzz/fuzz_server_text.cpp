// Server text and link values: a tag's value is what stands between its
// first and second occurrence (or runs to the end), a link's caption and
// address are the first two pieces between "[*]" markers, and nothing but
// "[ok]" makes a text usable.
#include "fuzz_input.h"

#include "online/server_text.h"

#include <QStringList>

namespace {

std::optional<QString> expectedValue(const QString &text, const QString &tag)
{
    const QStringList pieces = text.split(tag);
    if (pieces.size() < 2)
        return std::nullopt;
    return pieces.at(1);
}

void checkLink(const std::optional<ServerLink> &link, const QString &text, const QString &tag)
{
    const std::optional<QString> value = expectedValue(text, tag);
    FUZZ_CHECK(link.has_value() == value.has_value());
    if (!value)
        return;
    const QStringList pieces = value->split(QStringLiteral("[*]"));
    FUZZ_CHECK(link->caption == pieces.at(0));
    FUZZ_CHECK(link->url == (pieces.size() > 1 ? pieces.at(1) : QString()));
}

} // namespace

QIMORA_FUZZ_TARGET
{
    FuzzInput in(data, size);
    const QString text = in.text();
    const QString tag = in.text();

    const std::optional<QString> value = server_tag_value(text, tag);
    if (tag.isEmpty())
        FUZZ_CHECK(!value);
    else
        FUZZ_CHECK(value == expectedValue(text, tag));

    const ServerText parsed = server_text_parse(text);
    FUZZ_CHECK(parsed.ok == text.contains(QStringLiteral("[ok]")));
    if (!parsed.ok) {
        FUZZ_CHECK(!parsed.title && !parsed.button1 && !parsed.button2 && !parsed.link1 && !parsed.link2 &&
                   !parsed.exitUrl && !parsed.news);
        return 0;
    }
    FUZZ_CHECK(parsed.title == expectedValue(text, QStringLiteral("[bt]")));
    FUZZ_CHECK(parsed.exitUrl == expectedValue(text, QStringLiteral("[tuichu]")));
    FUZZ_CHECK(parsed.news == expectedValue(text, QStringLiteral("[news]")));
    checkLink(parsed.button1, text, QStringLiteral("[zdy1]"));
    checkLink(parsed.button2, text, QStringLiteral("[zdy2]"));
    checkLink(parsed.link1, text, QStringLiteral("[gg1]"));
    checkLink(parsed.link2, text, QStringLiteral("[gg2]"));
    return 0;
}
