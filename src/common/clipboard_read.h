#pragma once
// Reading a pasted text (a big base) from the clipboard.
#include "platform/services.h"

#include <QString>

// How many times a read is retried while another program holds the
// clipboard before the paste goes on with an empty text. Each retry lets
// the window handle its pending messages first, so the window stays alive.
inline constexpr int kClipboardBusyRetries = 100;
// How long a paste waits for the clipboard in all, retries included: a
// clipboard that gives nothing in this time is given up.
inline constexpr int kClipboardPatienceMs = 2000;

// What a paste found on the clipboard. Only Text fills a list; every other
// state leaves the list as it was, and the user is told which in one line.
struct PasteRead {
    enum class State {
        Text,
        Empty,    // the clipboard holds nothing, or only white space
        NotText,  // it holds something else: a picture, files
        NoAnswer, // the program holding it did not answer
        Held,     // another program held it as long as the paste waited
        TooLarge, // longer than the list takes
        Refused,  // the system refused the read
    };
    State state = State::Empty;
    QString text;   // Text (and Empty: the white space it held): as clipboard_text gives it
    QString notice; // every state but Text: one line for the user
};

// The clipboard's text for a list that takes at most maxChars characters;
// the clipboard refuses a longer one from its size, before decoding it.
// While the clipboard is busy the read is repeated after one yield, at
// most maxBusyRetries times and for no longer than patienceMs in all.
// Every state but Text is logged under qimora.clipboard, never the text.
PasteRead read_paste(Clipboard &clipboard, EventLoop &loop, qsizetype maxChars = Clipboard::kAnyLength,
                     int maxBusyRetries = kClipboardBusyRetries, int patienceMs = kClipboardPatienceMs);

// The clipboard's plain text with space characters removed at both ends
// (tabs and line breaks at the ends stay). While the clipboard is busy the
// read is repeated after one yield, at most maxBusyRetries times (and for
// no longer than kClipboardPatienceMs); a busy clipboard after that, or a
// failure of any other kind at once, gives an empty text (and the reason in
// the log).
QString clipboard_text(Clipboard &clipboard, EventLoop &loop, int maxBusyRetries = kClipboardBusyRetries);
