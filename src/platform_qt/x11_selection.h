#pragma once
// Asks the program that holds the X clipboard for its list of formats, on a
// connection of our own, and waits at most a given time for the answer.
//
// Qt's own clipboard read waits five seconds for each request a program
// holding the clipboard leaves unanswered (a program stopped in a debugger,
// or hung), and then reports an empty clipboard. Asking first, with a
// shorter wait, lets a paste give up in time and say why.

enum class SelectionOwner {
    None,    // nobody holds the clipboard: it is empty
    Answers, // its holder answered (with data or with a refusal)
    Silent,  // its holder did not answer in time
    Unknown, // no X server to ask (another platform, or no connection)
};

// displayName as for XOpenDisplay; nullptr means $DISPLAY.
SelectionOwner probe_clipboard_owner(const char *displayName, int timeoutMs);
