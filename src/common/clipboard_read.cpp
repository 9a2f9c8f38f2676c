#include "common/clipboard_read.h"

#include "common/text_rules.h"
#include "platform/log_categories.h"
#include "platform/services.h"

QString clipboard_text(Clipboard &clipboard, EventLoop &loop, int maxBusyRetries)
{
    for (int retry = 0;; ++retry) {
        Result<QString> read = clipboard.text();
        if (read) {
            const QStringView kept = trim_spaces(*read);
            return kept.size() == read->size() ? std::move(read).value() : kept.toString();
        }
        if (read.failure().kind != Failure::Kind::Busy || retry >= maxBusyRetries) {
            qCWarning(lcClipboard).noquote()
                << "paste read nothing after" << retry + 1 << "attempts:" << read.failure().reason;
            return {};
        }
        loop.yield();
    }
}
