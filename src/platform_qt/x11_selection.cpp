/*
 * Probes the owner of the X clipboard on a private XCB connection. It looks up who owns CLIPBOARD,
 * and if there is an owner, asks it for TARGETS on behalf of a hidden input-only window. It then
 * polls for a SelectionNotify until the timeout runs out. The Connection deleter disconnects on
 * every return path. Builds without XCB always report Unknown.
 */
#include "platform_qt/x11_selection.h"

#ifdef QIMORA_HAVE_XCB

#include <QElapsedTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

xcb_atom_t intern(xcb_connection_t *c, const char *name)
{
    // only_if_exists is 0, so the server creates the atom if it does not know it yet; NONE comes
    // back only when the reply itself fails.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_screen_t *screen_of(xcb_connection_t *c, int number)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // This walks to the screen number that xcb_connect reported; a number past the last screen
    // gives nullptr.
    for (int i = 0; it.rem > 0 && i < number; ++i)
        xcb_screen_next(&it);
    return it.rem > 0 ? it.data : nullptr;
}

} // namespace

SelectionOwner probe_clipboard_owner(const char *displayName, int timeoutMs)
{
    int screenNumber = 0;
    Connection c(xcb_connect(displayName, &screenNumber));
    if (xcb_connection_has_error(c.get()))
        return SelectionOwner::Unknown;
    xcb_screen_t *screen = screen_of(c.get(), screenNumber);
    const xcb_atom_t clipboard = intern(c.get(), "CLIPBOARD");
    const xcb_atom_t targets = intern(c.get(), "TARGETS");
    const xcb_atom_t property = intern(c.get(), "QIMORA_CLIPBOARD_PROBE");
    if (!screen || clipboard == XCB_ATOM_NONE || targets == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
        return SelectionOwner::Unknown;

    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c.get(), xcb_get_selection_owner(c.get(), clipboard), nullptr);
    const xcb_window_t holder = owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(owner);
    // With no owner no request is sent at all; the clipboard is simply empty.
    if (holder == XCB_WINDOW_NONE)
        return SelectionOwner::None;

    // The answer comes to a window; an input-only one is never shown.
    const xcb_window_t window = xcb_generate_id(c.get());
    xcb_create_window(c.get(), XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    // The reply data is never read. Only the arrival of the SelectionNotify event matters, since
    // that shows the owner responded.
    xcb_convert_selection(c.get(), window, clipboard, targets, property, XCB_CURRENT_TIME);
    xcb_flush(c.get());

    QElapsedTimer waited;
    waited.start();
    SelectionOwner result = SelectionOwner::Silent;
    for (;;) {
        bool answered = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(c.get())) {
            // The top bit of response_type marks events that another client sent, which a
            // SelectionNotify is, so that bit is masked off before comparing.
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
                answered = true;
            std::free(event);
        }
        if (answered) {
            result = SelectionOwner::Answers;
            break;
        }
        // A broken connection ends the wait as Unknown rather than Silent.
        if (xcb_connection_has_error(c.get())) {
            result = SelectionOwner::Unknown;
            break;
        }
        // The time left is recomputed on each pass: with a 1500 ms timeout and 400 ms already
        // spent, poll waits at most 1100 ms. Events that are not the answer just loop again.
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            break;
        pollfd fd{xcb_get_file_descriptor(c.get()), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left));
    }
    // Whatever the holder writes there later lands on a window that is gone.
    xcb_destroy_window(c.get(), window);
    xcb_flush(c.get());
    return result;
}

#else

SelectionOwner probe_clipboard_owner(const char *, int)
{
    return SelectionOwner::Unknown;
}

#endif
