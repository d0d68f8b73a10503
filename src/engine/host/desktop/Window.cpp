#include "engine/host/desktop/Window.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/draw/list/LiveTexture.h"
#include "engine/host/desktop/x11/Background.h"
#include "engine/host/render/Backdrop.h"

#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace quorin {
namespace {

constexpr glm::ivec2 kPhoneSize{640, 1138};
constexpr glm::ivec2 kSmallestWindow{180, 240};
constexpr float kShareOfDisplay = 0.92f;

bool IsSetInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back to drawing where nobody can see it.
const char* DisplayDrivers() {
    const bool hasX11 = IsSetInEnvironment("DISPLAY");
    if (IsSetInEnvironment("WAYLAND_DISPLAY")) {
        return hasX11 ? "x11,wayland" : "wayland";
    }
    if (!hasX11 && !IsSetInEnvironment("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return "x11";
}

/// Art is decoded and halved in buffers of a few MiB that live for a moment. Left to itself, the C library
/// soon takes such blocks from its heap rather than from the system, and then keeps the heap at its highest:
/// tens of MiB that the game no longer uses but still holds. Blocks of this size or more go back at once.
void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

/// The game draws flat pictures, and its render targets have no depth: left to itself, SDL would ask the
/// driver for a depth buffer beside the window's picture, bytes held and never read.
void AskForColourAlone() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

/// Without a graphics card, the software driver would share the drawing of each picture among threads of
/// its own, one a core, and take the next picture's runs while they draw the last: for the small changes of
/// the game's pictures the threads cost more than they save, and every picture queued holds MiB. Drawing on
/// the game's thread, it has drawn what it was given when told to draw. A player's own setting stands.
/// The driver reads it as it loads, and no other thread runs yet.
void DrawOnTheGamesThreadWithoutAGraphicsCard() {
    setenv("LP_NUM_THREADS", "0", /*replace=*/0);
}

void StartVideo(Window::Mode mode) {
    ReturnLargeBlocksToTheSystem();
    DrawOnTheGamesThreadWithoutAGraphicsCard();
#if __has_feature(address_sanitizer)
    // Graphics drivers leak, and are unloaded before they could be named in a suppression.
    // Looking for leaks now takes the place of the search at exit.
    __lsan_do_leak_check();
#endif
    if (mode == Window::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Quorin");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot use the display: ") + SDL_GetError());
    }
    AskForColourAlone();
}

std::optional<glm::ivec2> UsableDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return std::nullopt;
    return glm::ivec2(usable.w, usable.h);
}

glm::ivec2 SizeThatFitsDisplay() {
    const std::optional<glm::ivec2> usable = UsableDisplay();
    if (!usable)
        return kPhoneSize;
    return Vec2(kPhoneSize) * (kShareOfDisplay * static_cast<float>(usable->y) / kPhoneSize.y);
}

Texel WithStraightAlpha(Texel texel) {
    for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b})
        *channel =
            static_cast<std::uint8_t>(std::min(*channel * UINT8_MAX / std::max<int>(texel.a, 1), UINT8_MAX));
    return texel;
}

float PointsPerUnit(Vec2 windowSize, Vec2 screenSize) {
    return std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
}

} // namespace

glm::ivec2 Window::FitToDisplay(glm::ivec2 wanted, glm::ivec2 usable) {
    const float share =
        std::min({1.0f, kShareOfDisplay * static_cast<float>(usable.y) / static_cast<float>(wanted.y),
                  static_cast<float>(usable.x) / static_cast<float>(wanted.x)});
    if (share >= 1)
        return wanted;
    return glm::max(glm::ivec2(Vec2(wanted) * share), kSmallestWindow);
}

Window::Window(Mode mode, std::optional<glm::ivec2> size, const std::function<void()>& displayOpened) {
    StartVideo(mode);
    if (displayOpened)
        displayOpened();
    glm::ivec2 points = size ? *size : SizeThatFitsDisplay();
    // Taller than the display, its title bar would open above the top, out of reach. An offscreen window
    // keeps the size asked for: it is a picture's.
    if (const std::optional<glm::ivec2> usable = UsableDisplay(); size && usable && mode == Mode::OnDisplay)
        points = FitToDisplay(*size, *usable);
    m_Handle = SDL_CreateWindow("Quorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Handle) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(m_Handle, kSmallestWindow.x, kSmallestWindow.y);
    // The player sees the window at once, in the colour behind the game, while the game starts. Where the
    // display can paint that colour behind the window, it does as the window maps, and the driver presents
    // nothing before the first scene: its first present, with what it sets up for it, held the first scene's
    // picture back by about as long as it took.
    if (mode == Mode::OnDisplay)
        if (SDL_Renderer* renderer = OpenWindowRenderer(m_Handle, /*waitsForDisplay=*/false)) {
            const bool isPaintedBehind = PaintBehind(m_Handle, kBackdrop);
            SDL_ShowWindow(m_Handle);
            if (!isPaintedBehind)
                ShowBackdrop(renderer);
            m_IsBackdropShown = true;
        }
}

Window::~Window() {
    SDL_DestroyWindow(m_Handle);
    SDL_Quit();
}

void Window::SetIcon(std::string_view spriteName) {
    const Bitmap picture = App::Get<Assets>().DecodeSprite(spriteName);
    if (picture.rgba.empty())
        return;
    std::vector<Texel> texels(static_cast<std::size_t>(picture.width) * picture.height);
    std::memcpy(texels.data(), picture.rgba.data(), picture.rgba.size());
    std::ranges::transform(texels, texels.begin(), WithStraightAlpha);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), picture.width, picture.height, 32,
                                                           picture.width * static_cast<int>(sizeof(Texel)),
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Handle, icon);
    SDL_FreeSurface(icon);
}

void Window::Show() {
    SDL_ShowWindow(m_Handle);
}

Vec2 Window::ToScreen(Vec2 point, Vec2 screenSize) const {
    const Vec2 fromCentre = (point - Size() / 2.0f) / PointsPerUnit(Size(), screenSize);
    return screenSize / 2.0f + Vec2(fromCentre.x, -fromCentre.y);
}

Vec2 Window::FromScreen(Vec2 position, Vec2 screenSize) const {
    const Vec2 fromCentre = (position - screenSize / 2.0f) * PointsPerUnit(Size(), screenSize);
    return Size() / 2.0f + Vec2(fromCentre.x, -fromCentre.y);
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_Handle, &size.x, &size.y);
    return size;
}

} // namespace quorin
