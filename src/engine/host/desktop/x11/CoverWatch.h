#pragma once

struct SDL_SysWMmsg;
struct SDL_Window;

namespace quorin {

/// Tells whether other windows cover the game's window completely. Only X11 says so; elsewhere the
/// window never counts as covered. Apart from the rest of the desktop code because the X11 headers
/// define names such as `None` and `Bool` as macros.
class CoverWatch {
public:
    /// Asks the display to report the window's visibility, and SDL to pass those reports on.
    explicit CoverWatch(SDL_Window* window);

    /// Takes a message of the windowing system that SDL passed on.
    void Take(const SDL_SysWMmsg& message);
    bool IsCovered() const { return m_IsCovered; }

private:
    unsigned long m_Window = 0;
    bool m_IsCovered = false;
};

} // namespace quorin
