#include "platform_qt/qt_services.h"

#include "widgets/busy_cursor.h"
#include "widgets/controls.h"
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

Outcome QtClipboard::setText(const QString &text)
{
    QClipboard *board = QGuiApplication::clipboard();
    if (!board)
        return refused();
    board->clear();
    board->setText(text, QClipboard::Clipboard);
    // Line breaks may come back in the system's own form.
    QString back = board->text(QClipboard::Clipboard);
    back.remove(u'\r');
    QString sent = text;
    sent.remove(u'\r');
    // Not what was sent: another program holds the clipboard.
    if (back != sent)
        return held();
    return {};
}

Result<QString> QtClipboard::text(qsizetype maxChars)
{
    QClipboard *board = QGuiApplication::clipboard();
    if (!board)
        return refused();
    // Qt waits for the program holding the clipboard, and when it does not
    // answer, reports an empty clipboard: only the time taken tells.
    QElapsedTimer asked;
    asked.start();
    const QMimeData *data = board->mimeData(QClipboard::Clipboard);
    const QStringList formats = data ? data->formats() : QStringList();
    if (formats.isEmpty())
        return asked.elapsed() >= kNoAnswerMs ? noAnswer() : Result<QString>(QString());
    if (!data->hasText())
        return notText();
    // The text's size from its bytes, before it is decoded: a character
    // takes at most three bytes of UTF-8.
    if (maxChars != kAnyLength) {
        const QByteArray bytes = data->data(QStringLiteral("text/plain"));
        if (bytes.size() / 3 > maxChars)
            return tooLong();
    }
    QString text = data->text();
    if (text.size() > maxChars)
        return tooLong();
    return text;
}

namespace {

// More than a message box lays out quickly and fits on a small screen.
constexpr int kMessageBoxMaxLines = 25;
constexpr int kMessageBoxMaxChars = 2000;

bool fitsAMessageBox(const QString &text)
{
    return text.size() <= kMessageBoxMaxChars && text.count(u'\n') < kMessageBoxMaxLines;
}

} // namespace

QString keep_bets_together(QString text)
{
    // Two-digit numbers joined by single spaces ("01 04 07 10") are one bet.
    static const QRegularExpression betSpace(QStringLiteral("(?<=(?<!\\d)\\d\\d) (?=\\d\\d(?!\\d))"));
    text.replace(betSpace, QStringLiteral("\u00A0"));
    return text;
}

namespace {

} // namespace

std::unique_ptr<QDialog> message_dialog(const QString &text, const QString &title, QWidget *parent)
{
    if (fitsAMessageBox(text)) {
        // A wrapped line breaks between bets, never inside one.
        auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, keep_bets_together(text), QMessageBox::Ok,
                                                 parent);
        // Texts may come from the server: show them as they are, never as markup.
        box->setTextFormat(Qt::PlainText);
        return box;
    }
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog.get());
    auto *view = new QPlainTextEdit(dialog.get());
    view->setObjectName(QStringLiteral("messageText"));
    view->setReadOnly(true);
    // A notice may come from the server as one line of a million characters
    // without a break: wrapped at word boundaries, Qt would measure the rest
    // of that line for every line it fills. Chosen before the text is laid out.
    if (has_long_unbreakable_run(text))
        view->setWordWrapMode(QTextOption::WrapAnywhere);
    view->setPlainText(text);
    layout->addWidget(view);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setFocus();

    // As wide as a message box would be, at most two thirds of the screen high.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int lineHeight = view->fontMetrics().lineSpacing();
    const int width = std::min(room.width() * 9 / 10, std::max(480, room.width() / 2));
    const int height = std::min(room.height() * 2 / 3, lineHeight * 30);
    dialog->resize(width, height);
    return dialog;
}

void QtMessageBoxes::show(const QString &text, const QString &title)
{
    // The user has to click OK: the normal cursor, even while the window works.
    const BusyCursorPause normalCursor;
    message_dialog(text, title, parent_)->exec();
}

void QtEventLoop::yield()
{
    QCoreApplication::processEvents();
}

Outcome QtUrlOpener::open(const QString &url)
{
    if (!QDesktopServices::openUrl(QUrl(url)))
        return failure(Failure::Kind::Refused, QStringLiteral("the system did not open the address"));
    return {};
}
