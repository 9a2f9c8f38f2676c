/*
 * Sizes a window for its screen: the room is the free area less the frame, scroll-bar thickness is
 * added only in the directions that scroll, and the frame is estimated until the window manager
 * draws one.
 */
#include "widgets/window_fit.h"

#include <QtMath>

#include <algorithm>

WindowFit fit_window(QSize content, QRect available, QMargins frame, int scrollBar)
{
    const int roomWidth = std::max(1, available.width() - frame.left() - frame.right());
    const int roomHeight = std::max(1, available.height() - frame.top() - frame.bottom());
    if (content.width() <= roomWidth && content.height() <= roomHeight)
        return {content, false};
    // A scroll bar for one direction takes room in the other, which may then
    // need its own bar too.
    bool tooWide = content.width() > roomWidth;
    bool tooHigh = content.height() > roomHeight;
    if (tooHigh && !tooWide)
        tooWide = content.width() + scrollBar > roomWidth;
    if (tooWide && !tooHigh)
        tooHigh = content.height() + scrollBar > roomHeight;
    // E.g. content 800x600, room 790x700, bar 17: too wide, 617 still fits, so the window is
    // 790x617.
    const int width = std::min(roomWidth, content.width() + (tooHigh ? scrollBar : 0));
    const int height = std::min(roomHeight, content.height() + (tooWide ? scrollBar : 0));
    return {QSize(width, height), true};
}

QMargins assumed_window_frame(qreal devicePixelRatio)
{
    // A ratio of zero or less counts as 1, so the division below never divides by zero.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounds up, e.g. 30/1.75 = 17.14 gives 18.
    return QMargins(0, qCeil(30 / ratio), 0, 0);
}
