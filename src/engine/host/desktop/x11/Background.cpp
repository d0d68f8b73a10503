/*
 * Turns a colour into a pixel value of the window's own X11 visual and makes it the window's
 * background. Each channel is scaled into its mask by `InMask`. Where SDL uses another windowing
 * system, or the visual's pixels are not built from channels, nothing is changed and the answer is
 * false.
 */
#include "engine/host/desktop/x11/Background.h"

#include <SDL_syswm.h>

#include <bit>
#include <cstdint>

namespace quorin {
namespace {

/// An 8-bit channel in the bits of `mask`.
unsigned long InMask(std::uint8_t channel, unsigned long mask) {
    // Counting the zeros of an empty mask would give the full width of the type, and shifting by
    // that is undefined.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long most = mask >> shift;
    // Scales to the mask's width, rounded to the nearest: 42 in the mask 0xf800 has shift 11 and
    // most 31, so (1302 + 127) / 255 = 5, placed as 0x2800. The mask's bits must be adjacent.
    return ((channel * most + UINT8_MAX / 2) / UINT8_MAX) << shift;
}

} // namespace

bool PaintBehind(SDL_Window* window, SDL_Color colour) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // is set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0 || !attributes.visual)
        return false;
    const Visual& visual = *attributes.visual;
    if (visual.c_class != TrueColor && visual.c_class != DirectColor)
        return false;
    const unsigned long colours = visual.red_mask | visual.green_mask | visual.blue_mask;
    // Of a deeper visual, the bits beside the colours are its alpha: opaque.
    const unsigned long depth = attributes.depth >= 32 ? ~0UL : (1UL << attributes.depth) - 1;
    const unsigned long pixel = InMask(colour.r, visual.red_mask) | InMask(colour.g, visual.green_mask) |
                                InMask(colour.b, visual.blue_mask) | (depth & ~colours & 0xffffffffUL);
    XSetWindowBackground(display, info.info.x11.window, pixel);
    return true;
#else
    (void)window;
    (void)colour;
    return false;
#endif
}

} // namespace quorin
