/*
 * Builds and sends the blocking text requests and screens addresses before they are opened.
 * url_encode shapes the "id=" body that http_text_request puts on every GET or form POST.
 * http_body sends it and turns any status other than 200 into a failure. The two text readers
 * decode that body either from GBK or from the charset the answer's Content-Type names.
 * openable_url normalises an address and passes it only when it is an absolute http or https URL
 * with a host and the "://" form.
 */
#include "online/web_helpers.h"

#include "platform/gbk.h"

#include <QStringDecoder>
#include <QUrl>

namespace {

bool keptAsIs(char16_t c)
{
    if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return true;
    return QStringView(u"-_.!~*'()").contains(QChar(c));
}

// The charset parameter of a Content-Type value, without quotes; empty when absent.
QByteArray charsetOf(const QByteArray &contentType)
{
    // Part 0 is the media type, so the search starts at the parameters; for example, "text/plain;
    // Charset=\"GBK\"" gives GBK.
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts[i].trimmed();
        const qsizetype eq = part.indexOf('=');
        if (eq < 0 || part.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = part.mid(eq + 1).trimmed();
        // Quotes are removed only when both ends carry one; a lone quote stays part of the name.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

QString url_encode(QStringView text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    QString out;
    // Reserves three characters per code unit; code units written as %uXXXX take six, so the
    // string may still grow.
    out.reserve(text.size() * 3);
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (keptAsIs(c)) {
            out += ch;
        } else if (c < 255) {
            out += u'%';
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 0xF]);
        } else {
            out += u"%u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += QLatin1Char(hex[(c >> shift) & 0xF]);
        }
    }
    return out;
}

HttpRequest http_text_request(const QString &mode, const QString &url, const QString &data, int timeoutMs)
{
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    // The body is built before the method is chosen, so a GET carries the "id=..." body too.
    request.body = (QStringLiteral("id=") + url_encode(data)).toLatin1();
    if (mode == u"GET") {
        request.method = QStringLiteral("GET");
    } else {
        request.method = QStringLiteral("POST");
        request.contentType = kFormContentType;
    }
    return request;
}

Result<QByteArray> http_body(HttpClient &client, const QString &mode, const QString &url, const QString &data,
                             int timeoutMs)
{
    HttpResult result = client.send(http_text_request(mode, url, data, timeoutMs));
    if (!result)
        return result.failure();
    // Any status other than 200 becomes a Refused failure whose reason names the status.
    if (result->status != 200)
        return failure(Failure::Kind::Refused, QStringLiteral("HTTP status %1").arg(result->status));
    return std::move(result).value().body;
}

QString http_text(HttpClient &client, const QString &mode, const QString &url, const QString &data, int timeoutMs)
{
    const Result<QByteArray> body = http_body(client, mode, url, data, timeoutMs);
    return body ? gbk::decode(body.value()) : QString();
}

QString http_text_charset(HttpClient &client, const QString &mode, const QString &url, const QString &data,
                          int timeoutMs)
{
    const HttpResult sent = client.send(http_text_request(mode, url, data, timeoutMs));
    // Unlike http_body, this drops the reason: no answer and a status other than 200 both give an
    // empty text.
    if (!sent || sent->status != 200)
        return {};
    const HttpAnswer &result = sent.value();
    const QByteArray charset = charsetOf(result.contentType);
    // The GBK family is read with the program's own table: Qt without ICU
    // (as on Windows) has no converter by these names.
    static const QByteArrayList gbkNames = {"gbk", "gb2312", "cp936", "x-gbk", "windows-936"};
    // Compared in lower case, so "GB2312" and "gb2312" both take the GBK table.
    if (gbkNames.contains(charset.toLower()))
        return gbk::decode(result.body);
    if (!charset.isEmpty()) {
        // A name Qt does not know gives an invalid decoder, and the body then falls through to
        // UTF-8.
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(result.body);
    }
    return QString::fromUtf8(result.body);
}

QString openable_url(const QString &text)
{
    QString address = text.trimmed();
    // trimmed has already removed the white space around the address; these calls remove the tabs
    // and line breaks left inside it.
    address.remove(u'\t');
    address.remove(u'\r');
    address.remove(u'\n');
    // Tolerant mode lets a space through, and the FullyEncoded form below sends it as %20.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative())
        return {};
    const QString scheme = url.scheme();
    if (scheme != u"http" && scheme != u"https")
        return {};
    // "http:x" parses as a relative-path URL with a scheme; demand the "//" form.
    if (url.host().isEmpty() || address.mid(scheme.size(), 3) != u"://")
        return {};
    return url.toString(QUrl::FullyEncoded);
}

bool is_openable_url(const QString &text)
{
    return !openable_url(text).isEmpty();
}
