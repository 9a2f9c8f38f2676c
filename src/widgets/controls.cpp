#include "widgets/controls.h"

#include "widgets/accessibility.h"
#include "widgets/program_font.h"

#include <QFont>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>

namespace colors {
QColor toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
} // namespace colors

QString elementName(const QString &array, int index)
{
    return array + QLatin1Char('_') + QString::number(index);
}

QString spoken_name(const QWidget *control, const QString &area, const QString &caption)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    QString name = caption;
    name.remove(QLatin1Char('&'));
    return area.isEmpty() ? name : area + QLatin1Char(' ') + name;
}

void draw_focus_ring(QPainter &painter, const QRect &rect, const QPalette &palette, bool thin)
{
    // A dotted line of the text colour and, inside it, a line of the
    // selection colour: it stands out on grey, green and blue buttons and on
    // white boxes alike.
    painter.save();
    QPen pen(palette.color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (thin) {
        painter.restore();
        return;
    }
    pen.setStyle(Qt::SolidLine);
    pen.setColor(palette.color(QPalette::Highlight));
    painter.setPen(pen);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

VbButton::VbButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoFillBackground(true);
    setBackColor(colors::grey);
    setFocusPolicy(Qt::StrongFocus);
    install_accessibility();
}

void VbButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // One press a key stroke: a held key does not repeat the action.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void VbButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    paintFocus();
}

void VbButton::paintFocus()
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    draw_focus_ring(painter, rect().adjusted(2, 2, -2, -2), palette());
}

void VbButton::setBackColor(quint32 bgr)
{
    backColor_ = bgr;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, colors::toQColor(bgr));
    pal.setColor(QPalette::Window, colors::toQColor(bgr));
    setPalette(pal);
}

VbChoiceButton::VbChoiceButton(const QString &caption, QWidget *parent) : VbButton(caption, parent)
{
    setCheckable(true);
}

void VbChoiceButton::showChosen(bool chosen)
{
    setChecked(chosen);
    setBackColor(chosen ? colors::green : colors::grey);
}

void VbChoiceGroup::show(int chosen)
{
    for (qsizetype i = 0; i < buttons_.size(); ++i)
        buttons_[i]->showChosen(i == chosen);
}

void VbChoiceButton::paintEvent(QPaintEvent *)
{
    // As QPushButton paints itself, without the "on" look of a checked
    // button: the colour alone tells the choice, as it always has.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.end();
    paintFocus();
}

void TextBox::setForeColor(quint32 bgr)
{
    foreColor_ = bgr;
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
    program_font::ensure_loaded();
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    return font;
}

VbMemoBox::VbMemoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control: bet lists and the signature have no
    // use for a typed tab, and keyboard users would be caught in the box.
    setTabChangesFocus(true);
    setFont(memoFont());
    document()->setDocumentMargin(2);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!writing_)
            cacheValid_ = false;
    });
}

QString VbMemoBox::text() const
{
    if (!cacheValid_) {
        // toPlainText() would turn a no-break space into a plain one; the
        // text is what the user typed or pasted, so only the separators the
        // document keeps between lines become line breaks.
        cache_ = document()->toRawText();
        for (QChar &c : cache_) {
            const char16_t u = c.unicode();
            if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
                c = QLatin1Char('\n');
        }
        cache_.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        cacheValid_ = true;
    }
    return cache_;
}

void VbMemoBox::setText(const QString &text)
{
    cache_ = text;
    cacheValid_ = true;
    writing_ = true;
    wrapFor(text, true);
    setPlainText(text);
    writing_ = false;
}

bool has_long_unbreakable_run(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        // CJK text may break between any two characters.
        if (c.isSpace() || c.unicode() >= 0x2E80)
            run = 0;
        else if (++run > kLongestWrappedWord)
            return true;
    }
    return false;
}

void VbMemoBox::wrapFor(QStringView text, bool replacing)
{
    const bool anywhere = has_long_unbreakable_run(text);
    if (!anywhere && !replacing)
        return; // an insertion never makes the text easier to lay out
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (mode == wordWrapMode())
        return;
    // A new wrap lays the whole document out again: drop a text about to be
    // replaced first, so that it is not laid out once more in the slow way.
    if (replacing)
        clear();
    setWordWrapMode(mode);
}

void VbMemoBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        draw_focus_ring(painter, viewport()->rect(), palette(), true);
    }
}

// The ring goes round the whole box, not only where the caret is.
void VbMemoBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void VbMemoBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

void VbMemoBox::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        wrapFor(source->text(), false);
    QPlainTextEdit::insertFromMimeData(source);
}

VbLabel::VbLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

void VbLabel::setForeColor(quint32 bgr)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colors::toQColor(bgr));
    setPalette(pal);
}

void VbLabel::setCaption(const QString &caption)
{
    setText(caption);
    if (!growsWithCaption_)
        return;
    const int room = parentWidget() ? parentWidget()->width() - x() : sizeHint().width();
    const int wanted = std::min(sizeHint().width(), room);
    if (wanted > width())
        resize(wanted, height());
}

VbLink::VbLink(const QString &caption, QWidget *parent) : VbLabel(caption, parent)
{
    growsWithCaption_ = true;
    setFocusPolicy(Qt::StrongFocus);
    install_accessibility();
}

void VbLink::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            Q_EMIT activated();
        event->accept();
        return;
    }
    VbLabel::keyPressEvent(event);
}

void VbLink::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release comes here too.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void VbLink::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that ends outside the link is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT activated();
}

void VbLink::paintEvent(QPaintEvent *event)
{
    VbLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        draw_focus_ring(painter, rect(), palette(), true);
    }
}

VbCheck::VbCheck(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

void VbCheck::paintEvent(QPaintEvent *event)
{
    QCheckBox::paintEvent(event);
    // The style marks the focus of a check box only after a key has moved
    // it; a click gives it the focus too.
    if (hasFocus()) {
        QPainter painter(this);
        draw_focus_ring(painter, rect(), palette(), true);
    }
}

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
    if (!canvas_.isNull()) {
        QPainter p(this);
        p.drawPixmap(0, 0, canvas_);
    }
}
