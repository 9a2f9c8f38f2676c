/*
 * Fetches and reads the server text. server_text_fetch_core asks the primary base for list.txt
 * through http_body, decodes the body from GBK and passes it to server_text_parse. Only when that
 * yields no "[ok]", and the caller has not stopped, does it repeat the same steps with the
 * fallback base. Parsing is a set of independent tag lookups: server_tag_value cuts out the text
 * between a tag's first and second occurrence. linkOf then splits button and link values at their
 * "[*]" markers with server_link_split. The returned ServerFetch records the base last tried,
 * whether or not that base answered.
 */
#include "online/server_text.h"

#include "online/web_helpers.h"
#include "platform/gbk.h"
#include "platform/log_categories.h"

namespace {

// Separator inside a button or link value: the caption comes before the first marker, the address
// after it, up to the second.
constexpr QStringView kLinkMark = u"[*]";

// An empty optional when the tag is absent; a tag that is present always gives a ServerLink, even
// one with an empty caption and address.
std::optional<ServerLink> linkOf(QStringView text, QStringView tag)
{
    const std::optional<QString> value = server_tag_value(text, tag);
    if (!value)
        return std::nullopt;
    return server_link_split(*value);
}

// The server text of one base. A base that gives none says why in the log,
// so that a maintainer can see why start-up went on to the next one.
ServerText fetchOne(HttpClient &client, const QString &base, int timeoutMs)
{
    const QString url = base + QStringLiteral("list.txt");
    const Result<QByteArray> body = http_body(client, QStringLiteral("GET"), url, QString(), timeoutMs);
    if (!body) {
        qCWarning(lcOnline).noquote() << "no server text from" << url << "-" << body.reason();
        return {};
    }
    // A 200 answer without "[ok]" comes back with ok false and no directives, which makes the
    // caller go on to the fallback.
    ServerText text = server_text_parse(gbk::decode(body.value()));
    if (text.ok)
        qCDebug(lcOnline).noquote() << "server text from" << url;
    else
        qCWarning(lcOnline).noquote() << "no server text from" << url << "- the answer lacks [ok]";
    return text;
}

} // namespace

std::optional<QString> server_tag_value(QStringView text, QStringView tag)
{
    // An empty tag would match at every position, so it gives no value instead.
    if (tag.isEmpty())
        return std::nullopt;
    // Example: text "[bt]Title[bt]rest" with tag "[bt]" gives open 0, start 4, close 9, and the
    // value "Title". With one occurrence, the value runs to the end of the text.
    const qsizetype open = text.indexOf(tag);
    if (open < 0)
        return std::nullopt;
    const qsizetype start = open + tag.size();
    const qsizetype close = text.indexOf(tag, start);
    return (close < 0 ? text.mid(start) : text.mid(start, close - start)).toString();
}

ServerLink server_link_split(QStringView value)
{
    const qsizetype first = value.indexOf(kLinkMark);
    // Without a marker, the whole value is the caption and the address is empty.
    if (first < 0)
        return {value.toString(), QString()};
    const qsizetype start = first + kLinkMark.size();
    const qsizetype second = value.indexOf(kLinkMark, start);
    const QStringView url = second < 0 ? value.mid(start) : value.mid(start, second - start);
    return {value.left(first).toString(), url.toString()};
}

ServerText server_text_parse(QStringView text)
{
    ServerText parsed;
    // Without "[ok]" nothing else is read, and every directive stays an empty optional.
    parsed.ok = text.contains(u"[ok]");
    if (!parsed.ok)
        return parsed;
    parsed.title = server_tag_value(text, u"[bt]");
    parsed.button1 = linkOf(text, u"[zdy1]");
    parsed.button2 = linkOf(text, u"[zdy2]");
    parsed.link1 = linkOf(text, u"[gg1]");
    parsed.link2 = linkOf(text, u"[gg2]");
    parsed.exitUrl = server_tag_value(text, u"[tuichu]");
    parsed.news = server_tag_value(text, u"[news]");
    return parsed;
}

ServerFetch server_text_fetch_core(HttpClient &client, const QString &primaryBase, const QString &fallbackBase,
                                   const ServerFetchProgress &progress, int timeoutMs,
                                   const std::function<bool()> &stopped)
{
    ServerFetch fetch;
    if (progress)
        progress(QStringLiteral("A+"));
    fetch.base = primaryBase;
    fetch.text = fetchOne(client, primaryBase, timeoutMs);
    // A caller that has stopped gets the primary's failed result, with base still naming the
    // primary.
    if (fetch.text.ok || (stopped && stopped()))
        return fetch;
    qCDebug(lcOnline).noquote() << "trying the fallback server" << fallbackBase;
    if (progress)
        progress(QStringLiteral("B+"));
    // base is set before the request, so after two failures it names the fallback.
    fetch.base = fallbackBase;
    fetch.text = fetchOne(client, fallbackBase, timeoutMs);
    return fetch;
}
