#include "widgets/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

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
