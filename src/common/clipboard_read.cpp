#include "common/clipboard_read.h"

#include "platform/services.h"
#include "common/text_rules.h"

QString clipboard_text(Clipboard &clipboard, EventLoop &loop, int maxBusyRetries)
{
    for (int retry = 0;; ++retry) {
        Clipboard::Read read = clipboard.text();
        if (read.status == Clipboard::Status::Ok) {
            const QStringView kept = trim_spaces(read.text);
            return kept.size() == read.text.size() ? read.text : kept.toString();
        }
        if (read.status != Clipboard::Status::Busy || retry >= maxBusyRetries)
            return {};
        loop.yield();
    }
}
