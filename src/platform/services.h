#pragma once
// The operating-system services the program needs, each behind a small
// interface so that tests can stand in for them and provoke every failure.
#include "platform/outcome.h"

#include <QString>

#include <limits>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Clears the clipboard and puts plain text on it.
    virtual Outcome setText(const QString &text) = 0;
    // Plain text on the clipboard; an empty text when it holds nothing.
    // Text longer than maxChars is refused (tooLong) from its size, before
    // it is decoded; a clipboard holding something that is no text (a
    // picture) is notText, one whose owner does not answer noAnswer.
    virtual Result<QString> text(qsizetype maxChars = kAnyLength) = 0;
    static constexpr qsizetype kAnyLength = std::numeric_limits<qsizetype>::max();

    // The two ways a clipboard operation fails, in the words of the log:
    // another program holds the clipboard (Busy: worth another try), or the
    // system refused it (Refused: trying again changes nothing).
    static Failure held()
    {
        return failure(Failure::Kind::Busy, QStringLiteral("the clipboard is held by another program"));
    }
    static Failure refused()
    {
        return failure(Failure::Kind::Refused, QStringLiteral("the system refused the clipboard"));
    }
    static Failure notText()
    {
        return failure(Failure::Kind::Unreadable, QStringLiteral("the clipboard holds no text"));
    }
    static Failure noAnswer()
    {
        return failure(Failure::Kind::Timeout, QStringLiteral("the program holding the clipboard did not answer"));
    }
    static Failure tooLong()
    {
        return failure(Failure::Kind::TooLarge, QStringLiteral("the clipboard's text is past the limit"));
    }
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with one OK button.
    virtual void show(const QString &text, const QString &title) = 0;
};

class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Lets pending window messages run once.
    virtual void yield() = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands the address to the system's default handler, which may refuse it.
    virtual Outcome open(const QString &url) = 0;
};

class DesktopFolder {
public:
    virtual ~DesktopFolder() = default;
    // The user's desktop folder without a trailing separator; empty when unknown.
    virtual QString path() = 0;
};

class Toast {
public:
    virtual ~Toast() = default;
    // Shows the "copied" notice modally; returns once it has closed itself.
    virtual void showCopied() = 0;
};

class HttpClient;
class SettingsStore;

// The services one window works with; owned by whoever builds the window
// (main() or a test), which keeps them alive as long as the window.
struct Services {
    Clipboard *clipboard = nullptr;
    MessageBoxes *messages = nullptr;
    EventLoop *loop = nullptr;
    Toast *toast = nullptr;
    UrlOpener *urls = nullptr;
    DesktopFolder *desktop = nullptr;
    HttpClient *http = nullptr;
    SettingsStore *store = nullptr; // per-user store of the install identifier
    // Per-user file of what the toolbox remembers between runs (its
    // choices, conditions, list files and place on screen).
    SettingsStore *toolboxStore = nullptr;
    QString settingsPath; // the signature settings file
    // Where the toolbox keeps the draw histories (the per-user data
    // folder); empty keeps them for this run only.
    QString historyFolder;
    QString helpText; // the embedded help text, once loaded
};
