#include "widgets/busy_cursor.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

BusyCursorPause::BusyCursorPause()
{
    // Only a wait cursor is paused: other override cursors are not ours.
    const QCursor *current = QGuiApplication::overrideCursor();
    if (current && current->shape() == Qt::WaitCursor) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        paused_ = true;
    }
}

BusyCursorPause::~BusyCursorPause()
{
    if (paused_)
        QGuiApplication::restoreOverrideCursor();
}

void connect_busy(QAbstractButton *button, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [button, action = std::move(action)] {
        const BusyCursor busy;
        const QPointer<QAbstractButton> guard(button);
        const QPointer<QWidget> window(button->window());
        const bool pressedHadFocus = window->focusWidget() == button;
        button->setEnabled(false);
        // Turning the focused button off hands the focus on to the next
        // control; it comes back when the action is over, unless the user
        // put it somewhere else meanwhile and is typing there.
        const QPointer<QWidget> handedTo(window->focusWidget());
        action();
        if (!guard)
            return;
        guard->setEnabled(true);
        if (pressedHadFocus && window && window->focusWidget() == handedTo && guard->isVisible())
            guard->setFocus(Qt::OtherFocusReason);
    });
}
