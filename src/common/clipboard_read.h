#pragma once
// Reading a pasted text (a big base) from the clipboard.
#include "platform/services.h"

#include <QString>

// How many times a read is retried while another program holds the
// clipboard before the paste goes on with an empty text. Each retry lets
// the window handle its pending messages first, so the window stays alive.
inline constexpr int kClipboardBusyRetries = 100;

// The clipboard's plain text with space characters removed at both ends
// (tabs and line breaks at the ends stay). While the clipboard is busy the
// read is repeated after one yield, at most maxBusyRetries times; a busy
// clipboard after that, or any other failure, gives an empty text.
QString clipboard_text(Clipboard &clipboard, EventLoop &loop, int maxBusyRetries = kClipboardBusyRetries);

// Why a clipboard operation that ended with `status` failed, for the log:
// held by another program (Busy) or refused by the system (Failed).
QString clipboard_failure_reason(Clipboard::Status status);
