/*
 * Qt widgets that take colours as packed integers with red in the low byte, green next and blue
 * above, and turn them into palette roles. VbMemoBox keeps a copy of its text with CRLF line
 * breaks, which is rebuilt only after a user edit. VbPicture keeps a pixmap canvas that callers
 * draw on through canvas(); paintEvent lays it over the filled background.
 */
#include "shell/controls.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>

namespace colors {
QColor toQColor(quint32 bgr)
{
    // Example: 0xFF8000 gives red 0x00, green 0x80 (128) and blue 0xFF (255); any bits above the
    // third byte are ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
} // namespace colors

QString elementName(const QString &array, int index)
{
    // Example: elementName("Text", 3) gives "Text_3".
    return array + QLatin1Char('_') + QString::number(index);
}

VbButton::VbButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoFillBackground(true);
    setBackColor(colors::grey);
    setFocusPolicy(Qt::StrongFocus);
}

void VbButton::setBackColor(quint32 bgr)
{
    backColor_ = bgr;
    QPalette pal = palette();
    // The Button and Window roles both take the colour, so the face and the auto-filled background
    // match.
    pal.setColor(QPalette::Button, colors::toQColor(bgr));
    pal.setColor(QPalette::Window, colors::toQColor(bgr));
    setPalette(pal);
}

void TextBox::setForeColor(quint32 bgr)
{
    foreColor_ = bgr;
    // widget() is used without a null check, so it must return a widget whenever this runs.
    QWidget *w = widget();
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, colors::toQColor(bgr));
    w->setPalette(pal);
}

VbLineBox::VbLineBox(QWidget *parent) : QLineEdit(parent) {}

QFont memoFont()
{
    // Half-width digits, six pixels each, so that a five-star line of four
    // bets fits the width of a result column.
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    // Each glyph is drawn one pixel closer to the next than the font would place it.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    return font;
}

VbMemoBox::VbMemoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setFont(memoFont());
    document()->setDocumentMargin(2);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Only user edits drop the cached text; the change that setText makes to the document is
    // ignored, so the text setText stored stays the cache.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!writing_)
            cacheValid_ = false;
    });
}

QString VbMemoBox::text() const
{
    if (!cacheValid_) {
        cache_ = toPlainText();
        // Example: a document reading "12\n34" is returned as "12\r\n34".
        cache_.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        cacheValid_ = true;
    }
    return cache_;
}

void VbMemoBox::setText(const QString &text)
{
    cache_ = text;
    cacheValid_ = true;
    // writing_ must be set before setPlainText, because textChanged fires during that call and
    // would otherwise mark the new cache as stale.
    writing_ = true;
    setPlainText(text);
    writing_ = false;
}

VbLabel::VbLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

void VbLabel::setForeColor(quint32 bgr)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colors::toQColor(bgr));
    setPalette(pal);
}

VbCheck::VbCheck(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

VbPicture::VbPicture(QWidget *parent, quint32 backColor) : QWidget(parent), backColor_(backColor)
{
    setAutoFillBackground(true);
    setBackColor(backColor);
}

void VbPicture::setBackColor(quint32 bgr)
{
    backColor_ = bgr;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colors::toQColor(bgr));
    setPalette(pal);
}

QPixmap &VbPicture::canvas()
{
    // The canvas follows the widget's size on each call. Old drawing is copied to the top-left
    // corner, new area stays transparent, and a shrink crops. The size is held to at least 1×1.
    if (canvas_.size() != size()) {
        QPixmap grown(size().expandedTo(QSize(1, 1)));
        grown.fill(Qt::transparent);
        if (!canvas_.isNull()) {
            QPainter p(&grown);
            p.drawPixmap(0, 0, canvas_);
        }
        canvas_ = grown;
    }
    return canvas_;
}

void VbPicture::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The canvas only resizes when canvas() is called, so after a resize it is drawn at its old
    // size until then.
    if (!canvas_.isNull()) {
        QPainter p(this);
        p.drawPixmap(0, 0, canvas_);
    }
}
