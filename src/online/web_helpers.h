#pragma once
// The web rules of the utility class: the form encoder, the blocking text
// request used for the server text and the usage ping, and the check that
// decides which addresses may be handed to the system's URL opener.
#include "platform/http_client.h"

#include <QString>
#include <QStringView>

inline constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

// Letters, digits and - _ . ! ~ * ' ( ) stay; other UTF-16 code units below
// 255 become %XX, the rest %uXXXX (upper-case hex).
QString url_encode(QStringView text);

// The request `XMLHttpRequest` sends: GET only when mode is exactly "GET",
// anything else is a form POST; the body is "id=" + url_encode(data) either way.
HttpRequest http_text_request(const QString &mode, const QString &url, const QString &data, int timeoutMs);

// The body of a 200 answer to http_text_request; any other status is a
// failure as well as no answer, each with its reason.
Result<QByteArray> http_body(HttpClient &client, const QString &mode, const QString &url, const QString &data,
                             int timeoutMs);

// `XMLHttpRequest`: http_body decoded from GBK; an empty text for any other
// status and for every failure.
QString http_text(HttpClient &client, const QString &mode, const QString &url, const QString &data, int timeoutMs);

// `XMLHttpRequest1`: the same request, the body decoded with the charset the
// answer's Content-Type names (UTF-8 when it names none or one unknown here).
QString http_text_charset(HttpClient &client, const QString &mode, const QString &url, const QString &data,
                          int timeoutMs);

// The address handed to the system's opener, or an empty text when `text`
// may not be opened. Only an absolute http:// or https:// address with a host
// passes: addresses from the server text are outside input. Within that, what
// a browser's address bar takes is taken: white space and line breaks around
// the address (a hand-edited list.txt with its tags on lines of their own)
// are dropped, as are tabs and line breaks inside it, and a space is sent
// percent-encoded.
QString openable_url(const QString &text);
bool is_openable_url(const QString &text);
