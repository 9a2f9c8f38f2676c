#include "platform/qt_services.h"

#include "shell/busy_cursor.h"
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

Clipboard::Status QtClipboard::setText(const QString &text)
{
    QClipboard *board = QGuiApplication::clipboard();
    if (!board)
        return Status::Failed;
    board->clear();
    board->setText(text, QClipboard::Clipboard);
    return Status::Ok;
}

Clipboard::Read QtClipboard::text()
{
    QClipboard *board = QGuiApplication::clipboard();
    if (!board)
        return {Status::Failed, {}};
    const QMimeData *data = board->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return {Status::Ok, {}};
    return {Status::Ok, data->text()};
}

void QtMessageBoxes::show(const QString &text, const QString &title)
{
    // The user has to click OK: the normal cursor, even while the window works.
    const BusyCursorPause normalCursor;
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    // Texts may come from the server: show them as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtEventLoop::yield()
{
    QCoreApplication::processEvents();
}

bool QtUrlOpener::open(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}
