#pragma once
// The window's controls, as the program's behaviour reads them: buttons
// carry a back colour (0xBBGGRR) and a tag, text boxes a fore colour and a
// tag (the placeholder of a result box), labels a caption. Every control is
// an element of an indexed array and is named after it ("C_ssc_gn_41").
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace colors {
constexpr quint32 grey = 0xE0E0E0;
constexpr quint32 green = 0x00FF00;
constexpr quint32 lightBlue = 0xFFC0C0;
constexpr quint32 lightYellow = 0xC0FFFF;
constexpr quint32 silver = 0xC0C0C0;
constexpr quint32 placeholderGrey = 0x808080;
constexpr quint32 content = 0x000001;
constexpr quint32 white = 0xFFFFFF;
constexpr quint32 linkBlue = 0xFF0000;
constexpr quint32 red = 0x0000FF;
QColor toQColor(quint32 bgr);
} // namespace colors

// Layout positions are in twips, 15 to a pixel.
constexpr int twips(int t)
{
    return (t + 7) / 15;
}
inline QRect twipRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Names an element of a control array: "C_ssc_gn" and 41 give "C_ssc_gn_41".
QString elementName(const QString &array, int index);

// What screen readers call a control: its accessible name where one is
// set, else its area and its caption ("五星直选 全部复制"). Many buttons
// share a caption (every column has its "全部复制"); the area tells them
// apart, and a caption the server text changes is read as it now stands.
QString spoken_name(const QWidget *control, const QString &area, const QString &caption);

// Draws the ring that shows which control has the keyboard focus, inside
// `rect`. The style marks a focused button only with an outline in its own
// colours, which the program's coloured buttons hide, and a label not at all.
// A thin ring (a link, as tall as its text) is the outer line alone.
void draw_focus_ring(QPainter &painter, const QRect &rect, const QPalette &palette, bool thin = false);

class VbButton : public QPushButton {
    Q_OBJECT
public:
    VbButton(const QString &caption, QWidget *parent);
    quint32 backColor() const { return backColor_; }
    void setBackColor(quint32 bgr);
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    // The column or part of the window the button belongs to, for its
    // spoken name.
    QString area() const { return area_; }
    void setArea(const QString &area) { area_ = area; }

protected:
    // Enter and Return press a focused button as Space does. Qt leaves them
    // to a dialog's default button, and the program's windows have none.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The focus ring over what the style drew.
    void paintFocus();

private:
    quint32 backColor_ = colors::grey;
    QString tag_;
    QString area_;
};

// One button of a choice (a separator pair, the lottery selector):
// checkable, so that screen readers tell which is chosen, but drawn the way
// the program has always drawn a choice, by its back colour alone (green
// chosen, grey not), never sunken. Whoever owns the choice writes it from
// its own state.
class VbChoiceButton : public VbButton {
    Q_OBJECT
public:
    VbChoiceButton(const QString &caption, QWidget *parent);
    // Checked and green, or unchecked and grey.
    void showChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The buttons of one choice (a separator pair, the lottery selector), in
// order; shows choice i as chosen and every other as not. Not a QButtonGroup: Qt takes the unchecked buttons of a
// group out of the Tab order, and every button here stays a Tab stop.
class VbChoiceGroup : public QObject {
    Q_OBJECT
public:
    explicit VbChoiceGroup(QObject *parent) : QObject(parent) {}
    void add(VbChoiceButton *button) { buttons_.append(button); }
    void show(int chosen);

private:
    QList<VbChoiceButton *> buttons_;
};

// What the behaviour needs of any text box, single- or multi-line.
class TextBox {
public:
    virtual ~TextBox() = default;
    virtual QString text() const = 0;
    // Replaces the whole content in one step; raises the change event.
    virtual void setText(const QString &text) = 0;
    virtual QWidget *widget() = 0;
    quint32 foreColor() const { return foreColor_; }
    void setForeColor(quint32 bgr);
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

protected:
    quint32 foreColor_ = 0;
    QString tag_;
};

class VbLineBox : public QLineEdit, public TextBox {
    Q_OBJECT
public:
    explicit VbLineBox(QWidget *parent);
    QString text() const override { return QLineEdit::text(); }
    void setText(const QString &text) override { QLineEdit::setText(text); }
    QWidget *widget() override { return this; }
};

// The font of every multi-line box.
QFont memoFont();

// Multi-line box for results of up to 150,000 lines. Line breaks read back
// as CR LF, the way the bets were written; the last text the program wrote
// is kept so that reading it back (win checks, copies) costs nothing.
// Qt wraps a word longer than a line only after measuring the rest of that
// word for every line it fills, so laying out a run of many thousand
// characters without a break (a pasted one-line signature) takes time that
// grows with the square of its length. A run longer than this makes the
// box wrap anywhere, which takes linear time; shorter text keeps wrapping
// at word boundaries.
inline constexpr qsizetype kLongestWrappedWord = 200;
bool has_long_unbreakable_run(QStringView text);

class VbMemoBox : public QPlainTextEdit, public TextBox {
    Q_OBJECT
public:
    explicit VbMemoBox(QWidget *parent);
    QString text() const override;
    void setText(const QString &text) override;
    QWidget *widget() override { return this; }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    // The focus ring, in the margin the document keeps from the edges.
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Picks the wrap for `text` before it is laid out.
    void wrapFor(QStringView text, bool replacing);

    mutable QString cache_;
    mutable bool cacheValid_ = true;
    bool writing_ = false;
};

class VbLabel : public QLabel {
    Q_OBJECT
public:
    VbLabel(const QString &caption, QWidget *parent);
    QString caption() const { return text(); }
    // A link grows to the right to show a longer caption whole, as far as
    // its parent reaches; other labels keep their size.
    void setCaption(const QString &caption);
    void setForeColor(quint32 bgr);
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

protected:
    bool growsWithCaption_ = false;

private:
    QString tag_;
};

// A link at the foot of the window: a left click on it, or Enter or Space
// while it has the focus, activates it. Tab reaches it like a button.
class VbLink : public VbLabel {
    Q_OBJECT
public:
    VbLink(const QString &caption, QWidget *parent);
    QString area() const { return area_; }
    void setArea(const QString &area) { area_ = area; }

Q_SIGNALS:
    void activated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString area_;
};

class VbCheck : public QCheckBox {
    Q_OBJECT
public:
    VbCheck(const QString &caption, QWidget *parent);
    // 0 unchecked, 1 checked.
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v == 1); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A picture box: a panel with a back colour and a persistent drawing canvas.
class VbPicture : public QWidget {
    Q_OBJECT
public:
    explicit VbPicture(QWidget *parent, quint32 backColor = colors::grey);
    quint32 backColor() const { return backColor_; }
    void setBackColor(quint32 bgr);
    QPixmap &canvas();
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 backColor_;
    QPixmap canvas_;
    QString tag_;
};
