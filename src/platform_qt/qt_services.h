#pragma once
// The platform services over Qt, for the real program.
#include "platform/services.h"

#include <memory>

class QDialog;
class QWidget;

// Qt reports no failure when it puts text on the clipboard; another program
// may hold it (on Windows) or take it at once. A write counts only when the
// text can be read back, else it is Busy and the caller tries again.
class QtClipboard : public Clipboard {
public:
    Outcome setText(const QString &text) override;
    Result<QString> text(qsizetype maxChars = kAnyLength) override;

private:
    // A read that found nothing after this long waited for an owner that
    // did not answer.
    static constexpr qint64 kNoAnswerMs = 1500;
};

// The dialog QtMessageBoxes shows: a message box for a short text; for a
// text too long for one (a long server notice), a dialog that fits the
// screen, with the text in a read-only box that scrolls and OK below it.
// Either shows the text as it is, never as markup.
// A message box wraps long lines at spaces; the spaces inside a bet written
// as two-digit numbers ("比如01 04 07 10") become no-break spaces, so a bet is
// never cut over two lines. Nothing else changes.
QString keep_bets_together(QString text);

std::unique_ptr<QDialog> message_dialog(const QString &text, const QString &title, QWidget *parent);

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }
    void show(const QString &text, const QString &title) override;

private:
    QWidget *parent_;
};

class QtEventLoop : public EventLoop {
public:
    void yield() override;
};

class QtUrlOpener : public UrlOpener {
public:
    Outcome open(const QString &url) override;
};
