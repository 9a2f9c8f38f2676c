#pragma once
// The busy cursor shown while the window works (a big-base split, a large
// generation, an export can take well over a tenth of a second and the
// window answers nothing meanwhile).
//
// BusyCursor shows the wait cursor for its lifetime; guards nest. A
// BusyCursorPause inside one brings the normal cursor back for its own
// lifetime, for a message box the user has to click.
#include <functional>

class QAbstractButton;

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

class BusyCursorPause {
public:
    BusyCursorPause();
    ~BusyCursorPause();
    BusyCursorPause(const BusyCursorPause &) = delete;
    BusyCursorPause &operator=(const BusyCursorPause &) = delete;

private:
    bool paused_ = false;
};

class QWidget;

// How a button's action is run: the window's entry puts up the busy cursor
// and keeps the button (`element`) off while the action works. A page or
// panel built without a window runs its actions as they are.
using ButtonEntry = std::function<void(QWidget *element, const std::function<void()> &action)>;
inline void run_directly(QWidget *, const std::function<void()> &action)
{
    action();
}

// Runs `action` on every click of `button`, as the window runs a page's
// buttons: under the busy cursor, with the button off until the action is
// done (so a second click cannot start it again while it yields).
void connect_busy(QAbstractButton *button, std::function<void()> action);
