/*
 * Shows the copied notice. The constructor builds a fixed-size light-green dialog with a bold
 * label and a one-shot 600 ms timer whose timeout accepts the dialog. Each showEvent centres the
 * dialog on its owner and starts that timer. FtsToast::showCopied runs a fresh dialog modally
 * until the timer closes it.
 */
#include "toast/fts.h"

#include "widgets/controls.h"

#include <QFont>
#include <QLabel>
#include <QTimer>

Fts::Fts(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::Tool)
{
    setObjectName(QStringLiteral("Fts"));
    setWindowTitle(QStringLiteral("提示信息"));
    setFixedSize(twips(2580), twips(1335));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(pal);
    // Stays off because showCopied keeps the dialog on its own stack, where a delete on close
    // would free an object it does not own.
    setAttribute(Qt::WA_DeleteOnClose, false);

    label_ = new QLabel(QStringLiteral("复制成功"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(twipRect(600, 330, 1260, 300));
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(15);
    font.setBold(true);
    label_->setFont(font);
    label_->adjustSize();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(600);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QDialog::accept);
}

void Fts::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QWidget *owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        // Moving by the difference of the two centres puts the dialog's centre on the owner's
        // frame centre.
        move(frame.center() - rect().center());
    }
    timer_->start();
}

void FtsToast::showCopied()
{
    Fts toast(owner_);
    toast.exec();
}
