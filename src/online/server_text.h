#pragma once
// The server text `list.txt`: a tagged file that names the window, sets up the
// two custom buttons and links, the exit page and a start-up notice.
//
// The value of a tag is the text between its first occurrence and its next
// occurrence, or up to the end of the file when it occurs once. Line breaks
// inside a value belong to it; text outside values is ignored.
#include "platform/http_client.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

inline constexpr int kServerTimeoutMs = 3000;

struct ServerLink {
    QString caption; // text before the first "[*]"
    QString url;     // text between the first and the second "[*]", or to the end
};

// Directives whose tag is missing from the file stay empty optionals: the
// control they name keeps its design caption and tag.
struct ServerText {
    bool ok = false;                   // the file carries "[ok]"
    std::optional<QString> title;      // "[bt]"
    std::optional<ServerLink> button1; // "[zdy1]"
    std::optional<ServerLink> button2; // "[zdy2]"
    std::optional<ServerLink> link1;   // "[gg1]"
    std::optional<ServerLink> link2;   // "[gg2]"
    std::optional<QString> exitUrl;    // "[tuichu]"; may be empty
    std::optional<QString> news;       // "[news]"; shown only when not empty
};

// The value of `tag` in `text`; no value when the tag does not occur.
std::optional<QString> server_tag_value(QStringView text, QStringView tag);

// Splits a custom button or link value at its "[*]" markers.
ServerLink server_link_split(QStringView value);

ServerText server_text_parse(QStringView text);

struct ServerFetch {
    QString base;    // the base URL last tried; the usage ping goes there
    ServerText text; // `ok` false when neither server answered with "[ok]"
};

// Called with "A+" before the primary server is tried and "B+" before the
// fallback; the window shows it in `Lweb`.
using ServerFetchProgress = std::function<void(const QString &)>;

// Fetches base + "list.txt" by GET from the primary base, then from the
// fallback when the answer is missing, not 200 or lacks "[ok]". When
// `stopped` says so after the first request (the window was closed during
// it), the fallback is not tried.
ServerFetch server_text_fetch_core(HttpClient &client, const QString &primaryBase, const QString &fallbackBase,
                                   const ServerFetchProgress &progress = {}, int timeoutMs = kServerTimeoutMs,
                                   const std::function<bool()> &stopped = {});
