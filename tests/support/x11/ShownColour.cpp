/*
 * Reads one pixel back from the X server and turns it into 8-bit colour channels with the masks of
 * the window's visual.
 */
#include "support/x11/ShownColour.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include <bit>
#include <cstdint>

namespace quorin {
namespace {

std::uint8_t FromMask(unsigned long pixel, unsigned long mask) {
    // An empty mask leaves nothing to divide by. For mask 0xF800 the shift is 11 and most is 31,
    // so a field of 16 gives 16 * 255 / 31 = 131.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long most = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * UINT8_MAX / most);
}

} // namespace

std::optional<SDL_Color> ShownColour(SDL_Window* window, int x, int y) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version to know which layout of info the caller has.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Display* display = info.info.x11.display;
    XSync(display, False);
    XWindowAttributes attributes{};
    // XGetImage raises an X error for a point outside the window.
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0 || !attributes.visual ||
        x < 0 || y < 0 || x >= attributes.width || y >= attributes.height)
        return std::nullopt;
    XImage* image = XGetImage(display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    const Visual& visual = *attributes.visual;
    return SDL_Color{FromMask(pixel, visual.red_mask), FromMask(pixel, visual.green_mask),
                     FromMask(pixel, visual.blue_mask), SDL_ALPHA_OPAQUE};
#else
    (void)window;
    (void)x;
    (void)y;
    return std::nullopt;
#endif
}

} // namespace quorin
