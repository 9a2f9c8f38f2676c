#include "common/clipboard_read.h"

#include "common/text_rules.h"
#include "platform/log_categories.h"
#include "platform/services.h"

QString clipboard_text(Clipboard &clipboard, EventLoop &loop, int maxBusyRetries)
{
    for (int retry = 0;; ++retry) {
        Clipboard::Read read = clipboard.text();
        if (read.status == Clipboard::Status::Ok) {
            const QStringView kept = trim_spaces(read.text);
            return kept.size() == read.text.size() ? read.text : kept.toString();
        }
        if (read.status != Clipboard::Status::Busy || retry >= maxBusyRetries) {
            qCWarning(lcClipboard).noquote()
                << "paste read nothing after" << retry + 1 << "attempts:" << clipboard_failure_reason(read.status);
            return {};
        }
        loop.yield();
    }
}

QString clipboard_failure_reason(Clipboard::Status status)
{
    switch (status) {
    case Clipboard::Status::Ok: break;
    case Clipboard::Status::Busy: return QStringLiteral("the clipboard is held by another program");
    case Clipboard::Status::Failed: return QStringLiteral("the system refused the clipboard");
    }
    return {};
}
