#include "widgets/busy_cursor.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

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
        button->setEnabled(false);
        action();
        if (guard)
            guard->setEnabled(true);
    });
}
