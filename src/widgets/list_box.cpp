#include "widgets/list_box.h"

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The margin the text keeps from the box's edges on every side, in pixels.
constexpr int kMargin = 2;

bool isBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// The first offset from `from` on that is not printable ASCII, or n. Every
// character of a generated list is, so the row table of 600,000 characters
// is built eight characters a step where the processor allows.
qsizetype skipPrintableAscii(const char16_t *d, qsizetype from, qsizetype n)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi16(0x20);
    const __m128i span = _mm_set1_epi16(0x5E);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        // c - 0x20 <= 0x5E, unsigned: the excess over 0x5E saturates to 0.
        const __m128i over = _mm_subs_epu16(_mm_sub_epi16(v, low), span);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(over, zero)) != 0xFFFF)
            break;
    }
#endif
    while (i < n && char16_t(d[i] - 0x20) < 0x5F)
        ++i;
    return i;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Ideographs may start or end a row anywhere, as between words.
bool isIdeograph(char16_t c)
{
    return c >= 0x2E80 && !QChar::isSurrogate(c);
}

// Every kind of line break becomes CR LF: the form the ordinary text box
// gives its text back in once the user has typed. A typed no-break space
// stays one, so that saving can say it cannot be kept.
// The offsets *a and *b move with the text they stand after. False when
// the text was in that form already.
bool normalizeBreaks(QString &s, qsizetype *a = nullptr, qsizetype *b = nullptr)
{
    const char16_t *d = reinterpret_cast<const char16_t *>(s.constData());
    const qsizetype n = s.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = d[i];
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') {
            ++i;
            continue;
        }
        if (isBreak(c))
            break;
    }
    if (i == n)
        return false;
    QString out;
    out.reserve(n + n / 16 + 2);
    qsizetype newA = a ? *a : 0, newB = b ? *b : 0;
    for (i = 0; i <= n; ++i) {
        if (a && *a == i)
            newA = out.size();
        if (b && *b == i)
            newB = out.size();
        if (i == n)
            break;
        const char16_t c = d[i];
        if (c == u'\r') {
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
            out += QLatin1String("\r\n");
        } else if (isBreak(c)) {
            out += QLatin1String("\r\n");
        } else {
            out += QChar(c);
        }
    }
    if (a)
        *a = newA;
    if (b)
        *b = newB;
    s = std::move(out);
    return true;
}

// The text as the clipboard of an ordinary text box got it: breaks as "\n".
QString clipboardForm(QStringView part)
{
    QString out(part.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const char16_t *d = reinterpret_cast<const char16_t *>(part.data());
    const qsizetype n = part.size();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c >= 0x20 && c < 0xA0) {
            o[w++] = c;
        } else if (c == u'\r') {
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
            o[w++] = u'\n';
        } else if (isBreak(c)) {
            o[w++] = u'\n';
        } else {
            o[w++] = c == 0xA0 ? u' ' : c;
        }
    }
    out.truncate(w);
    return out;
}

// Qt's own menu entries, so that Qt's translations apply to them.
QString menuText(const char *text, QKeySequence::StandardKey key)
{
    QString caption = QCoreApplication::translate("QWidgetTextControl", text);
    const QKeySequence seq(key);
    if (!seq.isEmpty() && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        caption += QLatin1Char('\t') + seq.toString(QKeySequence::NativeText);
    return caption;
}

// The box's scroll bar, drawn by the style as any other, but kept as a
// picture while nothing it shows changes. A generation shows the bar twice
// (the box cleared, then filled) and the style's gradients over the bar's
// whole height cost more than the rows beside it; from the second press on
// both pictures are at hand. The bar covers its whole rectangle, so what
// lies behind it is not painted first.
class ListScrollBar : public QScrollBar {
public:
    ListScrollBar() : QScrollBar(Qt::Vertical) { followStyle(); }

protected:
    bool event(QEvent *e) override
    {
        const bool done = QScrollBar::event(e);
        // The style's polish turns the bar see-through; it is not, unless
        // it fades.
        if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
            followStyle();
        return done;
    }

    void paintEvent(QPaintEvent *e) override
    {
        // Pressed or hovered, the bar's look depends on state only the bar
        // itself knows; then it is drawn directly, as always.
        if (transient_ || underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton) {
            QScrollBar::paintEvent(e);
            return;
        }
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_All;
        const Look look{size(),         devicePixelRatio(),   opt.state,       opt.direction, opt.minimum,
                        opt.maximum,    opt.sliderPosition,   opt.sliderValue, opt.pageStep,  opt.singleStep,
                        opt.upsideDown, palette().cacheKey(), style()};
        QPainter painter(this);
        for (const auto &[known, picture] : pictures_) {
            if (known == look) {
                showPicture(painter, picture);
                return;
            }
        }
        const qreal ratio = devicePixelRatio();
        // Opaque, so that it is copied onto the window, not blended.
        QImage picture(size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(palette().color(QPalette::Window));
        drawPicture(picture, opt);
        showPicture(painter, picture);
        // The box cleared and the box filled: two looks cover a generation.
        if (pictures_.size() == 2)
            pictures_.erase(pictures_.begin());
        pictures_.emplace_back(look, std::move(picture));
    }

private:
    struct Look {
        QSize size;
        qreal ratio;
        QStyle::State state;
        Qt::LayoutDirection direction;
        int minimum, maximum, position, value, pageStep, singleStep;
        bool upsideDown;
        qint64 palette;
        const QStyle *style;
        bool operator==(const Look &) const = default;
    };

    // Qt's raster engine hands every fill of 96 rows or more to its worker
    // threads, a few rows each, and waits for them. On a bar, which is tall
    // and narrow, that waiting costs more than the drawing: the first frame
    // of a page drew its bars in about 190 such pieces. So the bar is drawn
    // and shown a band of rows at a time, each too short to be handed out.
    static constexpr int kBandRows = 64;

    // Bands start on whole pixels only where the scale is whole; else the
    // picture is one band.
    static int bandRows(const QImage &picture)
    {
        const qreal ratio = picture.devicePixelRatio();
        return ratio == std::floor(ratio) ? kBandRows * int(ratio) : picture.height();
    }

    // The style draws the whole bar into each band, a view of the picture's
    // rows; what falls outside the band is cut at the band's edges, so the
    // picture comes out as one drawing would make it.
    void drawPicture(QImage &picture, const QStyleOptionSlider &opt) const
    {
        const qreal ratio = picture.devicePixelRatio();
        const int rows = bandRows(picture);
        for (int y = 0; y < picture.height(); y += rows) {
            QImage band(picture.scanLine(y), picture.width(), std::min(rows, picture.height() - y),
                        picture.bytesPerLine(), picture.format());
            band.setDevicePixelRatio(ratio);
            QPainter p(&band);
            p.translate(0, -y / ratio);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this);
        }
    }

    void showPicture(QPainter &painter, const QImage &picture) const
    {
        const qreal ratio = picture.devicePixelRatio();
        const int rows = bandRows(picture);
        for (int y = 0; y < picture.height(); y += rows) {
            const int h = std::min(rows, picture.height() - y);
            painter.drawImage(QRectF(0, y / ratio, picture.width() / ratio, h / ratio), picture,
                              QRectF(0, y, picture.width(), h));
        }
    }

    // A style whose bars fade in and out draws them see-through.
    void followStyle()
    {
        transient_ = style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
        setAttribute(Qt::WA_OpaquePaintEvent, !transient_);
        pictures_.clear();
    }

    bool transient_ = false;
    std::vector<std::pair<Look, QImage>> pictures_;
};

} // namespace

VbListBox::VbListBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFont(memoFont());
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBar(new ListScrollBar);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Rows wrap at the box width, so nothing ever scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    measureFont();
    relayout();
    updateScrollBar();
    install_accessibility();
}

void VbListBox::setText(const QString &text)
{
    if (QAccessible::isActive()) {
        // Shared, not copied: the event holds the old and the new text.
        QAccessibleTextUpdateEvent event(this, 0, text_, text);
        QAccessible::updateAccessibility(&event);
    }
    text_ = text;
    edited_ = false;
    cursor_ = anchor_ = 0;
    column_ = -1;
    relayout();
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    Q_EMIT textChanged();
}

// ---- layout -------------------------------------------------------------

namespace {

// The advances of printable ASCII in one font.
struct AsciiAdvances {
    std::array<qreal, 128> advance{};
    // Every printable ASCII character has this advance, or 0 when they differ.
    qreal fixed = 0;
};

AsciiAdvances measureAscii(const QFont &font)
{
    const QFontMetricsF fm(font);
    AsciiAdvances m;
    m.fixed = -1;
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        const qreal a = fm.horizontalAdvance(QString(QChar(c)));
        m.advance[c] = a;
        if (m.fixed < 0)
            m.fixed = a;
        else if (m.fixed != a)
            m.fixed = 0;
    }
    // A tab stands for four spaces.
    m.advance[u'\t'] = 4 * m.advance[u' '];
    return m;
}

// A page holds a score of boxes in one or two fonts, empty at start:
// each font is measured once, and only when a box first lays out text.
AsciiAdvances asciiAdvancesOf(const QFont &font)
{
    static std::vector<std::pair<QFont, AsciiAdvances>> known;
    for (const auto &[f, m] : known) {
        if (f == font)
            return m;
    }
    known.emplace_back(font, measureAscii(font));
    return known.back().second;
}

} // namespace

void VbListBox::measureFont()
{
    const QFontMetricsF fm(font());
    // Rows stand a whole number of pixels apart, as the text box laid them.
    lineHeight_ = std::max<qreal>(1, std::ceil(fm.height()));
    ascent_ = fm.ascent();
    advancesKnown_ = false;
    otherAdvance_.clear();
}

void VbListBox::ensureAdvances() const
{
    if (advancesKnown_)
        return;
    const AsciiAdvances m = asciiAdvancesOf(font());
    asciiAdvance_ = m.advance;
    fixedAdvance_ = m.fixed;
    advancesKnown_ = true;
}

qreal VbListBox::advance(qsizetype at, int units) const
{
    const char16_t c = text_.at(at).unicode();
    if (c < 0x80) {
        ensureAdvances();
        return asciiAdvance_[c];
    }
    const char32_t key = units == 2 ? QChar::surrogateToUcs4(c, text_.at(at + 1).unicode()) : char32_t(c);
    auto it = otherAdvance_.constFind(key);
    if (it != otherAdvance_.constEnd())
        return *it;
    const qreal a = QFontMetricsF(font()).horizontalAdvance(text_.mid(at, units));
    otherAdvance_.insert(key, a);
    return a;
}

qreal VbListBox::wrapWidth() const
{
    return std::max<qreal>(1, viewport()->width() - 2 * kMargin);
}

int VbListBox::visibleRows() const
{
    return std::max(1, int((viewport()->height() - 2 * kMargin) / lineHeight_));
}

void VbListBox::relayout()
{
    rows_.clear();
    layoutFromRow(0);
}

void VbListBox::layoutFromRow(qsizetype row)
{
    qsizetype pos = row < qsizetype(rows_.size()) ? rows_[std::size_t(row)] : 0;
    rows_.resize(std::size_t(row));
    const char16_t *d = reinterpret_cast<const char16_t *>(text_.constData());
    const qsizetype n = text_.size();
    const qreal width = wrapWidth();
    layoutWidth_ = width;
    if (n > 0)
        ensureAdvances();
    // Lines of printable ASCII that fit the width take one row each; that
    // is every line of a generated list, so they are only counted.
    const qsizetype fitting = fixedAdvance_ > 0 ? qsizetype(std::floor(width / fixedAdvance_)) : -1;
    for (;;) {
        qsizetype end = pos;
        bool plain = true;
        while (end < n) {
            end = skipPrintableAscii(d, end, n);
            if (end == n || isBreak(d[end]))
                break;
            plain = false;
            ++end;
        }
        if (plain && end - pos <= fitting)
            rows_.push_back(pos);
        else
            wrapLine(pos, end, width);
        if (end >= n)
            break;
        pos = end + ((d[end] == u'\r' && end + 1 < n && d[end + 1] == u'\n') ? 2 : 1);
        if (pos == n) {
            // A closing line break leaves an empty last row.
            rows_.push_back(pos);
            break;
        }
    }
    if (rows_.empty())
        rows_.push_back(0);
}

void VbListBox::wrapLine(qsizetype start, qsizetype end, qreal width)
{
    const QChar *d = text_.constData();
    rows_.push_back(start);
    qsizetype rowStart = start;
    qsizetype breakAt = -1; // where the row may end: after spaces, around ideographs
    qreal used = 0;
    qsizetype i = start;
    while (i < end) {
        const char16_t c = d[i].unicode();
        const int units = (QChar::isHighSurrogate(c) && i + 1 < end && d[i + 1].isLowSurrogate()) ? 2 : 1;
        const qreal a = advance(i, units);
        if (c == u' ' || c == u'\t') {
            // Spaces hang past the edge and never start a row.
            used += a;
            i += units;
            breakAt = i;
            continue;
        }
        if (isIdeograph(c) && i > rowStart)
            breakAt = i;
        if (used + a > width && i > rowStart) {
            const qsizetype next = breakAt > rowStart ? breakAt : i;
            rows_.push_back(next);
            rowStart = next;
            breakAt = -1;
            used = 0;
            for (qsizetype j = next; j < i;) {
                const int u = (d[j].isHighSurrogate() && j + 1 < i && d[j + 1].isLowSurrogate()) ? 2 : 1;
                used += advance(j, u);
                j += u;
            }
        }
        used += a;
        i += units;
        if (isIdeograph(c))
            breakAt = i;
    }
}

qsizetype VbListBox::rowOf(qsizetype offset) const
{
    const auto it = std::upper_bound(rows_.begin(), rows_.end(), offset);
    return std::max<qsizetype>(0, qsizetype(it - rows_.begin()) - 1);
}

qsizetype VbListBox::rowEnd(qsizetype row) const
{
    const qsizetype start = rows_[std::size_t(row)];
    qsizetype end = row + 1 < qsizetype(rows_.size()) ? rows_[std::size_t(row + 1)] : text_.size();
    // A row that ends its line holds the line break too, which is not shown.
    if (end > start && isBreak(text_.at(end - 1).unicode())) {
        --end;
        if (end > start && text_.at(end) == u'\n' && text_.at(end - 1) == u'\r')
            --end;
    }
    return end;
}

qsizetype VbListBox::rowNext(qsizetype row) const
{
    return row + 1 < qsizetype(rows_.size()) ? rows_[std::size_t(row + 1)] : text_.size();
}

bool VbListBox::isLineBreak(qsizetype offset) const
{
    return offset >= 0 && offset < text_.size() && isBreak(text_.at(offset).unicode());
}

QRect VbListBox::unitRect(qsizetype offset) const
{
    const qsizetype row = rowOf(offset);
    const qreal y = kMargin + qreal(row - firstVisibleRow()) * lineHeight_;
    const qreal x = xOf(offset);
    const qsizetype next = nextUnit(offset);
    const qreal width = offset < rowEnd(row) ? advance(offset, int(next - offset)) : 1;
    return QRectF(x, y, width, lineHeight_).toAlignedRect();
}

QString VbListBox::rowText(qsizetype row) const
{
    if (row < 0 || row >= qsizetype(rows_.size()))
        return {};
    const qsizetype start = rows_[std::size_t(row)];
    return text_.mid(start, rowEnd(row) - start);
}

qsizetype VbListBox::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

qsizetype VbListBox::rowAtY(int y) const
{
    const qsizetype row = firstVisibleRow() + qsizetype(std::floor((y - kMargin) / lineHeight_));
    return std::clamp<qsizetype>(row, 0, qsizetype(rows_.size()) - 1);
}

qreal VbListBox::xOf(qsizetype offset) const
{
    const qsizetype row = rowOf(offset);
    qreal x = kMargin;
    for (qsizetype i = rows_[std::size_t(row)]; i < offset;) {
        const qsizetype next = nextUnit(i);
        x += advance(i, int(next - i));
        i = next;
    }
    return x;
}

qsizetype VbListBox::offsetAtX(qsizetype row, qreal x) const
{
    const qsizetype end = rowEnd(row);
    qreal at = kMargin;
    qsizetype i = rows_[std::size_t(row)];
    while (i < end) {
        const qsizetype next = nextUnit(i);
        const qreal a = advance(i, int(next - i));
        if (x < at + a / 2)
            return i;
        at += a;
        i = next;
    }
    return end;
}

qsizetype VbListBox::offsetAt(QPoint viewportPos) const
{
    if (viewportPos.y() < 0 && firstVisibleRow() == 0)
        return 0;
    return offsetAtX(rowAtY(viewportPos.y()), viewportPos.x());
}

void VbListBox::updateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    const int shown = visibleRows();
    const qsizetype last = std::max<qsizetype>(0, qsizetype(rows_.size()) - shown);
    bar->setRange(0, int(std::min<qsizetype>(last, INT_MAX)));
    bar->setPageStep(shown);
    bar->setSingleStep(1);
}

// ---- painting -----------------------------------------------------------

void VbListBox::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.setFont(font());
    const QPalette &pal = palette();
    const qsizetype first = firstVisibleRow();
    const qsizetype selStart = selectionStart(), selEnd = selectionEnd();
    const int height = viewport()->height();
    const int width = viewport()->width();
    for (qsizetype r = first; r < qsizetype(rows_.size()); ++r) {
        const qreal y = kMargin + qreal(r - first) * lineHeight_;
        if (y >= height)
            break;
        const qsizetype start = rows_[std::size_t(r)];
        const qsizetype end = rowEnd(r);
        const qsizetype next = r + 1 < qsizetype(rows_.size()) ? rows_[std::size_t(r + 1)] : text_.size();
        const QString row = QString::fromRawData(text_.constData() + start, end - start);
        const QPointF baseline(kMargin, y + ascent_);
        p.setPen(pal.color(QPalette::Text));
        p.drawText(baseline, row);
        if (selStart < std::max(next, start + 1) && selEnd > start && selStart != selEnd) {
            const qreal x1 = selStart <= start ? kMargin : xOf(selStart);
            // A selected line break shows as the rest of its row.
            const qreal x2 = selEnd > end && next != end ? qreal(width) : xOf(std::min(selEnd, end));
            const QRectF band(x1, y, std::max<qreal>(x2 - x1, 0), lineHeight_);
            p.fillRect(band, pal.color(QPalette::Highlight));
            p.save();
            p.setClipRect(band, Qt::IntersectClip);
            p.setPen(pal.color(QPalette::HighlightedText));
            p.drawText(baseline, row);
            p.restore();
        }
    }
    if (caretShown_ && hasFocus()) {
        const qsizetype row = rowOf(cursor_);
        if (row >= first) {
            const qreal y = kMargin + qreal(row - first) * lineHeight_;
            if (y < height)
                p.fillRect(QRectF(xOf(cursor_), y, 1, lineHeight_), pal.color(QPalette::Text));
        }
    }
    // The ring of the focus, in the margin the text keeps from the edges.
    if (hasFocus())
        draw_focus_ring(p, viewport()->rect(), pal);
}

bool VbListBox::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::Resize) {
        // The rows follow the width of the text area, which changes with the
        // box and with its frame and scroll bar.
        if (wrapWidth() != layoutWidth_) {
            const qsizetype firstOffset = rows_[std::size_t(firstVisibleRow())];
            relayout();
            verticalScrollBar()->setValue(int(rowOf(firstOffset)));
        }
        updateScrollBar();
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void VbListBox::changeEvent(QEvent *e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        measureFont();
        relayout();
        updateScrollBar();
        viewport()->update();
    }
}

void VbListBox::scrollContentsBy(int, int)
{
    viewport()->update();
}

// ---- caret and selection ------------------------------------------------

qsizetype VbListBox::nextUnit(qsizetype at) const
{
    const qsizetype n = text_.size();
    if (at >= n)
        return n;
    const QChar c = text_.at(at);
    if (at + 1 < n &&
        ((c == u'\r' && text_.at(at + 1) == u'\n') || (c.isHighSurrogate() && text_.at(at + 1).isLowSurrogate())))
        return at + 2;
    return at + 1;
}

qsizetype VbListBox::previousUnit(qsizetype at) const
{
    if (at <= 0)
        return 0;
    const QChar c = text_.at(at - 1);
    if (at >= 2 &&
        ((c == u'\n' && text_.at(at - 2) == u'\r') || (c.isLowSurrogate() && text_.at(at - 2).isHighSurrogate())))
        return at - 2;
    return at - 1;
}

void VbListBox::setSelection(qsizetype anchor, qsizetype position)
{
    const auto snap = [this](qsizetype at) {
        at = std::clamp<qsizetype>(at, 0, text_.size());
        // Never inside a CR LF or a surrogate pair.
        if (at > 0 && at < text_.size() && nextUnit(previousUnit(at)) != at)
            at = previousUnit(at);
        return at;
    };
    anchor_ = snap(anchor);
    moveCaret(snap(position), true);
}

QString VbListBox::selectedText() const
{
    return clipboardForm(QStringView(text_).mid(selectionStart(), selectionEnd() - selectionStart()));
}

void VbListBox::selectAll()
{
    anchor_ = 0;
    moveCaret(text_.size(), true);
}

void VbListBox::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void VbListBox::cut()
{
    if (!hasSelection() || readOnly_)
        return;
    copy();
    replaceSelection({});
}

void VbListBox::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty())
        replaceSelection(pasted);
}

qsizetype VbListBox::moved(Move move) const
{
    const qsizetype row = rowOf(cursor_);
    const qsizetype rows = qsizetype(rows_.size());
    switch (move) {
    case Move::NextChar: return nextUnit(cursor_);
    case Move::PreviousChar: return previousUnit(cursor_);
    case Move::NextWord: {
        qsizetype at = cursor_;
        while (at < text_.size() && isWordChar(text_.at(at)))
            at = nextUnit(at);
        while (at < text_.size() && !isWordChar(text_.at(at)))
            at = nextUnit(at);
        return at;
    }
    case Move::PreviousWord: {
        qsizetype at = cursor_;
        while (at > 0 && !isWordChar(text_.at(previousUnit(at))))
            at = previousUnit(at);
        while (at > 0 && isWordChar(text_.at(previousUnit(at))))
            at = previousUnit(at);
        return at;
    }
    case Move::NextRow:
    case Move::PreviousRow:
    case Move::NextPage:
    case Move::PreviousPage: {
        // A page moves the caret by the height of the box, rounded up.
        const qsizetype step = (move == Move::NextRow || move == Move::PreviousRow)
                                   ? 1
                                   : qsizetype(std::ceil(viewport()->height() / lineHeight_));
        const bool down = move == Move::NextRow || move == Move::NextPage;
        const qsizetype target = std::clamp<qsizetype>(down ? row + step : row - step, 0, rows - 1);
        if (target == row)
            return down ? (row == rows - 1 && move == Move::NextPage ? rowEnd(row) : cursor_)
                        : (move == Move::PreviousPage ? rows_[0] : cursor_);
        return offsetAtX(target, column_ >= 0 ? column_ : xOf(cursor_));
    }
    case Move::RowStart: return rows_[std::size_t(row)];
    case Move::RowEnd: {
        const qsizetype end = rowEnd(row);
        // The end of a wrapped row is the start of the next: stay before its
        // last character so that the caret stays on this row.
        if (row + 1 < rows && end == rows_[std::size_t(row + 1)] && end > rows_[std::size_t(row)])
            return previousUnit(end);
        return end;
    }
    case Move::TextStart: return 0;
    case Move::TextEnd: return text_.size();
    }
    return cursor_;
}

void VbListBox::moveCaret(qsizetype to, bool select, bool keepColumn)
{
    cursor_ = to;
    if (!select)
        anchor_ = to;
    if (!keepColumn)
        column_ = -1;
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
    reportCaret();
}

void VbListBox::reportCaret()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent caret(this, int(cursor_));
    QAccessible::updateAccessibility(&caret);
    QAccessibleTextSelectionEvent selection(this, int(selectionStart()), int(selectionEnd()));
    selection.setCursorPosition(int(cursor_));
    QAccessible::updateAccessibility(&selection);
}

void VbListBox::ensureCaretVisible()
{
    const qsizetype row = rowOf(cursor_);
    QScrollBar *bar = verticalScrollBar();
    const int shown = visibleRows();
    if (row < bar->value())
        bar->setValue(int(row));
    else if (row >= bar->value() + shown)
        bar->setValue(int(row - shown + 1));
}

void VbListBox::restartBlink()
{
    caretShown_ = true;
    const int interval = QApplication::cursorFlashTime() / 2;
    if (hasFocus() && interval > 0)
        blink_.start(interval, this);
    else
        blink_.stop();
}

// ---- editing ------------------------------------------------------------

void VbListBox::replaceSelection(const QString &typed)
{
    if (readOnly_)
        return;
    QString insert = typed;
    normalizeBreaks(insert);
    if (!edited_) {
        edited_ = true;
        if (normalizeBreaks(text_, &cursor_, &anchor_))
            relayout();
    }
    const qsizetype a = selectionStart(), b = selectionEnd();
    if (a == b && insert.isEmpty())
        return;
    // Rows before the edited line stay as they are.
    qsizetype row = rowOf(a);
    while (row > 0 && !isBreak(text_.at(rows_[std::size_t(row)] - 1).unicode()))
        --row;
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, int(a), text_.mid(a, b - a), insert);
        QAccessible::updateAccessibility(&event);
    }
    text_.replace(a, b - a, insert);
    layoutFromRow(row);
    updateScrollBar();
    moveCaret(a + insert.size(), false);
    Q_EMIT textChanged();
}

void VbListBox::deleteOrSelection(Move move)
{
    if (!hasSelection())
        anchor_ = moved(move);
    replaceSelection({});
}

// ---- input --------------------------------------------------------------

namespace {

struct KeyMove {
    QKeySequence::StandardKey key;
    int move;
    bool select;
};

} // namespace

void VbListBox::keyPressEvent(QKeyEvent *e)
{
    static const KeyMove kMoves[] = {
        {QKeySequence::MoveToNextChar, int(Move::NextChar), false},
        {QKeySequence::MoveToPreviousChar, int(Move::PreviousChar), false},
        {QKeySequence::MoveToNextWord, int(Move::NextWord), false},
        {QKeySequence::MoveToPreviousWord, int(Move::PreviousWord), false},
        {QKeySequence::MoveToNextLine, int(Move::NextRow), false},
        {QKeySequence::MoveToPreviousLine, int(Move::PreviousRow), false},
        {QKeySequence::MoveToNextPage, int(Move::NextPage), false},
        {QKeySequence::MoveToPreviousPage, int(Move::PreviousPage), false},
        {QKeySequence::MoveToStartOfLine, int(Move::RowStart), false},
        {QKeySequence::MoveToEndOfLine, int(Move::RowEnd), false},
        {QKeySequence::MoveToStartOfDocument, int(Move::TextStart), false},
        {QKeySequence::MoveToEndOfDocument, int(Move::TextEnd), false},
        {QKeySequence::SelectNextChar, int(Move::NextChar), true},
        {QKeySequence::SelectPreviousChar, int(Move::PreviousChar), true},
        {QKeySequence::SelectNextWord, int(Move::NextWord), true},
        {QKeySequence::SelectPreviousWord, int(Move::PreviousWord), true},
        {QKeySequence::SelectNextLine, int(Move::NextRow), true},
        {QKeySequence::SelectPreviousLine, int(Move::PreviousRow), true},
        {QKeySequence::SelectNextPage, int(Move::NextPage), true},
        {QKeySequence::SelectPreviousPage, int(Move::PreviousPage), true},
        {QKeySequence::SelectStartOfLine, int(Move::RowStart), true},
        {QKeySequence::SelectEndOfLine, int(Move::RowEnd), true},
        {QKeySequence::SelectStartOfDocument, int(Move::TextStart), true},
        {QKeySequence::SelectEndOfDocument, int(Move::TextEnd), true},
    };
    for (const KeyMove &m : kMoves) {
        if (!e->matches(m.key))
            continue;
        const Move move = Move(m.move);
        const bool vertical =
            move == Move::NextRow || move == Move::PreviousRow || move == Move::NextPage || move == Move::PreviousPage;
        qsizetype to;
        if (!m.select && hasSelection() && move == Move::NextChar)
            to = selectionEnd();
        else if (!m.select && hasSelection() && move == Move::PreviousChar)
            to = selectionStart();
        else
            to = moved(move);
        if (vertical && column_ < 0)
            column_ = xOf(cursor_);
        if (move == Move::NextPage || move == Move::PreviousPage) {
            QScrollBar *bar = verticalScrollBar();
            bar->setValue(bar->value() + (move == Move::NextPage ? 1 : -1) * visibleRows());
        }
        moveCaret(to, m.select, vertical);
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (e->matches(QKeySequence::Copy)) {
        copy();
    } else if (e->matches(QKeySequence::Cut)) {
        cut();
    } else if (e->matches(QKeySequence::Paste)) {
        paste();
    } else if (e->matches(QKeySequence::Delete)) {
        deleteOrSelection(Move::NextChar);
    } else if (e->matches(QKeySequence::DeleteEndOfWord)) {
        deleteOrSelection(Move::NextWord);
    } else if (e->matches(QKeySequence::DeleteStartOfWord)) {
        deleteOrSelection(Move::PreviousWord);
    } else if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) {
        deleteOrSelection(Move::PreviousChar);
    } else if (e->matches(QKeySequence::InsertParagraphSeparator) || e->matches(QKeySequence::InsertLineSeparator)) {
        replaceSelection(QStringLiteral("\r\n"));
    } else {
        const QString typed = e->text();
        const bool command =
            (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !(e->modifiers() & Qt::AltModifier);
        const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(),
                                                               [](QChar c) { return c.isPrint() || c.isSurrogate(); });
        if (command || !printable) {
            e->ignore();
            return;
        }
        replaceSelection(typed);
    }
}

bool VbListBox::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Keys the box acts on are not window shortcuts while it has focus.
        auto *k = static_cast<QKeyEvent *>(e);
        static const QKeySequence::StandardKey kOwn[] = {QKeySequence::SelectAll,
                                                         QKeySequence::Copy,
                                                         QKeySequence::Cut,
                                                         QKeySequence::Paste,
                                                         QKeySequence::Delete,
                                                         QKeySequence::DeleteEndOfWord,
                                                         QKeySequence::DeleteStartOfWord,
                                                         QKeySequence::MoveToStartOfDocument,
                                                         QKeySequence::MoveToEndOfDocument,
                                                         QKeySequence::SelectStartOfDocument,
                                                         QKeySequence::SelectEndOfDocument,
                                                         QKeySequence::MoveToNextWord,
                                                         QKeySequence::MoveToPreviousWord,
                                                         QKeySequence::SelectNextWord,
                                                         QKeySequence::SelectPreviousWord};
        const bool own = std::any_of(std::begin(kOwn), std::end(kOwn), [k](auto key) { return k->matches(key); });
        const bool plainText = !k->text().isEmpty() && k->text().at(0).isPrint() &&
                               !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (own || plainText) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void VbListBox::inputMethodEvent(QInputMethodEvent *e)
{
    if (!e->commitString().isEmpty())
        replaceSelection(e->commitString());
    e->accept();
}

QVariant VbListBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: {
        const qsizetype row = rowOf(cursor_);
        const qreal y = kMargin + qreal(row - firstVisibleRow()) * lineHeight_;
        return QRectF(xOf(cursor_), y, 1, lineHeight_).translated(viewport()->pos()).toRect();
    }
    case Qt::ImCursorPosition: return int(cursor_ - rows_[std::size_t(rowOf(cursor_))]);
    case Qt::ImAnchorPosition:
        return int(std::clamp<qsizetype>(anchor_ - rows_[std::size_t(rowOf(cursor_))], 0, INT_MAX));
    case Qt::ImSurroundingText: {
        const qsizetype row = rowOf(cursor_);
        return text_.mid(rows_[std::size_t(row)], rowEnd(row) - rows_[std::size_t(row)]);
    }
    case Qt::ImCurrentSelection: return selectedText();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void VbListBox::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const qsizetype at = offsetAt(e->position().toPoint());
    moveCaret(at, e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
    dragPos_ = e->position().toPoint();
}

void VbListBox::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragging_ || !(e->buttons() & Qt::LeftButton))
        return;
    dragPos_ = e->position().toPoint();
    moveCaret(offsetAt(dragPos_), true);
    // Held above or below the box, the selection keeps growing row by row.
    if (dragPos_.y() < 0 || dragPos_.y() >= viewport()->height())
        dragScroll_.start(50, this);
    else
        dragScroll_.stop();
}

void VbListBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    dragScroll_.stop();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void VbListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const qsizetype at = offsetAt(e->position().toPoint());
    qsizetype start = at, end = at;
    while (start > 0 && isWordChar(text_.at(previousUnit(start))))
        start = previousUnit(start);
    while (end < text_.size() && isWordChar(text_.at(end)))
        end = nextUnit(end);
    anchor_ = start;
    moveCaret(end, true);
}

void VbListBox::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

QMenu *VbListBox::createContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // No undo, as in the box this one stands in for.
    menu->addAction(menuText("&Undo", QKeySequence::Undo))->setEnabled(false);
    menu->addAction(menuText("&Redo", QKeySequence::Redo))->setEnabled(false);
    menu->addSeparator();
    const bool selected = hasSelection();
    menu->addAction(menuText("Cu&t", QKeySequence::Cut), this, &VbListBox::cut)->setEnabled(selected && !readOnly_);
    menu->addAction(menuText("&Copy", QKeySequence::Copy), this, &VbListBox::copy)->setEnabled(selected);
    menu->addAction(menuText("&Paste", QKeySequence::Paste), this, &VbListBox::paste)
        ->setEnabled(!readOnly_ && !QGuiApplication::clipboard()->text().isEmpty());
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Delete"), this, [this] { replaceSelection({}); })
        ->setEnabled(selected && !readOnly_);
    menu->addSeparator();
    menu->addAction(menuText("Select All", QKeySequence::SelectAll), this, &VbListBox::selectAll)
        ->setEnabled(!text_.isEmpty());
    return menu;
}

void VbListBox::focusInEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusInEvent(e);
    restartBlink();
    viewport()->update();
}

void VbListBox::focusOutEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusOutEvent(e);
    blink_.stop();
    caretShown_ = false;
    viewport()->update();
}

void VbListBox::timerEvent(QTimerEvent *e)
{
    if (e->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update();
    } else if (e->timerId() == dragScroll_.timerId()) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (dragPos_.y() < 0 ? -1 : 1));
        moveCaret(offsetAt(dragPos_), true);
    } else {
        QAbstractScrollArea::timerEvent(e);
    }
}
