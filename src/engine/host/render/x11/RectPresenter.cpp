/*
 * Finds the GLX function that copies part of the back buffer to an X11 window, and calls it for a
 * joined set of rectangles. Present calls the pointer untested, so IsAvailable has to be true
 * first; in a build without X11 it stays false.
 */
#include "engine/host/render/x11/RectPresenter.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace quorin {

RectPresenter::RectPresenter(SDL_Window* window) : m_Window(window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, and fails the query if it isn't
    // set.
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
    // Compared name by name, since a plain search would also match a longer name that contains
    // this one.
    constexpr std::string_view kName = "GLX_MESA_copy_sub_buffer";
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == kName) {
            // The three are set together, so a function that is present has its display and window
            // too.
            m_Copy = copy;
            m_Display = info.info.x11.display;
            m_Drawable = info.info.x11.window;
            return;
        }
        // The last name has no space after it; removing more than what is left would be undefined.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
#else
    (void)window;
#endif
}

void RectPresenter::Present(std::span<const SDL_Rect> rects) const {
    int height = 0;
    // With a height of 600, a rectangle at y 10 and 20 high is copied from row 600 - 10 - 20 =
    // 570.
    SDL_GL_GetDrawableSize(m_Window, nullptr, &height);
    // The display counts rows from the bottom.
    for (const SDL_Rect& rect : Join(rects))
        m_Copy(m_Display, m_Drawable, rect.x, height - rect.y - rect.h, rect.w, rect.h);
}

std::vector<SDL_Rect> RectPresenter::Join(std::span<const SDL_Rect> rects, int spare) {
    std::vector<SDL_Rect> joined;
    for (const SDL_Rect& rect : rects)
        if (!SDL_RectEmpty(&rect))
            joined.push_back(rect);
    const auto area = [](const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; };
    // The pair whose bounds add the fewest pixels first, until every pair would add too many.
    while (joined.size() > 1) {
        std::int64_t fewest = spare;
        std::size_t first = 0;
        std::size_t second = 0;
        SDL_Rect bounds{};
        for (std::size_t one = 0; one < joined.size(); ++one)
            for (std::size_t other = one + 1; other < joined.size(); ++other) {
                SDL_Rect both{};
                SDL_UnionRect(&joined[one], &joined[other], &both);
                // Two 10 by 10 squares with a gap of 10 between them have bounds of 30 by 10 and
                // add 300 - 200 = 100. Overlap can make this negative.
                if (const std::int64_t added = area(both) - area(joined[one]) - area(joined[other]);
                    added < fewest) {
                    fewest = added;
                    first = one;
                    second = other;
                    bounds = both;
                }
            }
        // Still equal when no pair came in under `spare`, as a chosen pair has `second` above
        // `first`. That order also keeps `first` valid after the erase.
        if (first == second)
            break;
        joined[first] = bounds;
        joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(second));
    }
    return joined;
}

} // namespace quorin
