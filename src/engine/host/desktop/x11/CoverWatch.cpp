/*
 * Follows whether the window is fully hidden, from the X11 visibility events that SDL hands on.
 * The constructor subscribes to them, and `Take` keeps the latest state until the next such event.
 */
#include "engine/host/desktop/x11/CoverWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace quorin {

CoverWatch::CoverWatch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    // `XSelectInput` replaces this client's whole mask, so the events SDL already selected are
    // read first and kept in it.
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0)
        return;
    // SDL asks for many kinds of events, but not for this one.
    XSelectInput(display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    XFlush(display);
    // Set only once the request is made. After an early return it stays 0, which matches no
    // window's event, so the window keeps counting as uncovered.
    m_Window = info.info.x11.window;
    // SDL leaves these messages off by default.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)window;
#endif
}

void CoverWatch::Take(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == VisibilityNotify && event.xvisibility.window == m_Window)
        m_IsCovered = event.xvisibility.state == VisibilityFullyObscured;
#else
    (void)message;
#endif
}

} // namespace quorin
