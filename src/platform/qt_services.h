/*
 * Qt versions of the clipboard, message-box, event-loop and address-opening services; each is a
 * thin wrapper, and only QtMessageBoxes holds state: a parent widget that may be set after
 * construction.
 */
#pragma once
// The platform services over Qt, for the real program.
#include "platform/services.h"

class QWidget;

class QtClipboard : public Clipboard {
public:
    Status setText(const QString &text) override;
    Read text() override;
};

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }
    void show(const QString &text, const QString &title) override;

private:
    // May be null; the box then opens as a window of its own.
    QWidget *parent_;
};

class QtEventLoop : public EventLoop {
public:
    void yield() override;
};

class QtUrlOpener : public UrlOpener {
public:
    bool open(const QString &url) override;
};
