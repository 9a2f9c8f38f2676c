#pragma once
// How large a window whose content has a fixed size opens on a screen: the
// whole content where the screen's free area holds it, else as much as the
// area holds, its content scrolling.
#include <QMargins>
#include <QRect>
#include <QSize>

struct WindowFit {
    QSize size;   // the window's client area, in logical pixels
    bool scrolls; // smaller than the content: scroll bars are shown
};

// `available` is the screen's free area (without task bars), `frame` what
// the window manager draws around the client area (the title bar above all),
// `scrollBar` the thickness of a scroll bar; all in logical pixels.
WindowFit fit_window(QSize content, QRect available, QMargins frame, int scrollBar);

// The frame assumed before the window manager has drawn one: a title bar of
// 30 device pixels, the height of a Windows 10/11 caption at 100 %.
QMargins assumed_window_frame(qreal devicePixelRatio);
