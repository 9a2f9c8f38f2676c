#pragma once
// The "copied" notice: a small light-green window that closes itself
// 600 ms after it appears.
#include "platform/services.h"

#include <QDialog>

class QLabel;
class QTimer;

class Fts : public QDialog {
    Q_OBJECT
public:
    explicit Fts(QWidget *owner);
    QLabel *label() const { return label_; }
    QTimer *timer() const { return timer_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *label_;
    QTimer *timer_;
};

// Shows a fresh Fts modally over the owner and returns when it has closed.
class FtsToast : public Toast {
public:
    explicit FtsToast(QWidget *owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget *owner) { owner_ = owner; }
    void showCopied() override;

private:
    QWidget *owner_;
};
