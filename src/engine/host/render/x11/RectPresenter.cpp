#include "engine/host/render/x11/RectPresenter.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

namespace quorin {

RectPresenter::RectPresenter(SDL_Window* window) : m_Window(window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GL_GetCurrentContext() || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // Asking for a function's address always gives one; whether it works, only the list of extensions says.
    using ListFunction = const char*(void* display, int screen);
    auto* list = reinterpret_cast<ListFunction*>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto* copy = reinterpret_cast<CopyFunction*>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    const char* extensions =
        list ? list(info.info.x11.display, DefaultScreen(info.info.x11.display)) : nullptr;
    if (!copy || !extensions)
        return;
    constexpr std::string_view kName = "GLX_MESA_copy_sub_buffer";
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == kName) {
            m_Copy = copy;
            m_Display = info.info.x11.display;
            m_Drawable = info.info.x11.window;
            return;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
#else
    (void)window;
#endif
}

void RectPresenter::Present(std::span<const SDL_Rect> rects) const {
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, nullptr, &height);
    // The display counts rows from the bottom.
    for (const SDL_Rect& rect : rects)
        m_Copy(m_Display, m_Drawable, rect.x, height - rect.y - rect.h, rect.w, rect.h);
}

} // namespace quorin
