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
// clipboard after that, or a failure of any other kind at once, gives an
// empty text (and the reason in the log).
QString clipboard_text(Clipboard &clipboard, EventLoop &loop, int maxBusyRetries = kClipboardBusyRetries);
