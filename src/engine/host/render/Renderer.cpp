/*
 * Draws the scene into the window, a capture or a screenshot. A frame has two steps: `Prepare`
 * poses, paints the draw list and finds what changed, and `Show` puts that list on the window, so
 * a caller can look at the change in between and skip showing it. The `Device` holds what passes
 * between them: the prepared list, the area, the changed rectangles and the flags for work still
 * due. `Capture` paints into a texture of its own with the same painter and textures, and
 * `SaveScreenshot` writes its result to a file.
 */
#include "engine/host/render/RendererDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/list/PictureChange.h"
#include "engine/draw/list/ScenePainter.h"
#include "engine/host/render/Backdrop.h"
#include "engine/host/render/TextureCache.h"
#include "engine/host/render/x11/RectPresenter.h"

namespace quorin {
namespace {

// Turns a null renderer into an exception. If the window already had a renderer, the handle takes
// over that one.
SdlHandle<SDL_Renderer> OpenRenderer(SDL_Window* window, bool waitsForDisplay) {
    return OwnOrThrow(OpenWindowRenderer(window, waitsForDisplay), "a renderer");
}

// The largest centred area of the screen's aspect. A window of 1000 by 800 at aspect 0.5 gives 400
// by 800, starting at x 300. A side of zero gives an empty area.
SDL_Rect FitPicture(int width, int height) {
    const float aspect = App::Get<Screen>().GetAspect();
    const int fitWidth = std::min(width, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
    const int fitHeight = std::min(height, static_cast<int>(std::lround(static_cast<float>(width) / aspect)));
    return {(width - fitWidth) / 2, (height - fitHeight) / 2, fitWidth, fitHeight};
}

/// Device pixels to a reference pixel in a picture `height` pixels high.
float PixelScale(int height) {
    return static_cast<float>(height) / (Camera::VisibleArea().Size().y * kPixelsPerUnit);
}

} // namespace

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay)
    : m_Device(std::make_unique<Device>(OpenRenderer(window, waitsForDisplay), window)) {}

Renderer::~Renderer() = default;

Renderer::Change Renderer::Prepare(bool isPlayed) {
    Animator::PoseAll();
    Device& device = *m_Device;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.renderer.get(), &width, &height);
    const SDL_Rect area = FitPicture(width, height);
    // Cleared before the early return, so that a `Show` after it draws nothing instead of an older
    // list.
    device.prepared = nullptr;
    if (SDL_RectEmpty(&area))
        return {};
    // A kept picture of another size or place cannot be updated in parts, so both forms of it are
    // dropped.
    if (!SDL_RectEquals(&area, &device.area)) {
        device.picture.reset();
        device.isKeptInWindow = false;
    }
    // Compares with the old area, so it must come before the assignment below. The flag also keeps
    // an earlier request alive until a `Show` fulfils it.
    device.isRefreshDue = device.isRefreshDue || !SDL_RectEquals(&area, &device.area);
    device.area = area;
    device.textures.SetPixelScale(PixelScale(area.h));
    device.prepared = &device.painter.Paint(Vec2(area.w, area.h), Pace::Running);
    // While played, the allowance for movement is zero; otherwise moves up to `kSlightMove` may be
    // passed over.
    device.changed = device.FindChange(*device.prepared, isPlayed ? 0.0f : PictureChange::kSlightMove);
    float changedPixels = 0;
    for (const SDL_Rect& rect : device.changed)
        changedPixels += static_cast<float>(rect.w) * static_cast<float>(rect.h);
    // `share` counts the changed rectangles alone: one of 40 by 80 in an area of 400 by 800 is
    // 0.01. A refresh or resend that is due sets `isAny` without adding to it.
    return {.isAny = !device.changed.empty() || device.isRefreshDue || device.isResendDue,
            .share = changedPixels / (static_cast<float>(area.w) * static_cast<float>(area.h))};
}

void Renderer::ShowBackdrop() {
    quorin::ShowBackdrop(m_Device->renderer.get());
}

int Renderer::CountMostQueuedRuns() const {
    return m_Device->mostQueuedRuns;
}

void Renderer::Show() {
    if (!m_Device->prepared)
        return;
    m_Device->ShowChanged(*m_Device->prepared);
    // A prepared list is shown once; another `Show` without a `Prepare` does nothing. The flags
    // are cleared only here, so a frame that is prepared but skipped leaves its work due.
    m_Device->prepared = nullptr;
    m_Device->isRefreshDue = false;
    m_Device->isResendDue = false;
}

void Renderer::Draw() {
    Prepare();
    Show();
}

void Renderer::ShowAgain() {
    // Without a kept picture the next one is drawn whole anyway.
    m_Device->isResendDue = m_Device->IsKept();
}

// Drops the kept picture in both its forms, the texture and the window's own content, so nothing
// older can be built upon.
void Renderer::Refresh() {
    m_Device->isRefreshDue = true;
    m_Device->picture.reset();
    m_Device->isKeptInWindow = false;
}

Bitmap Renderer::ReadShown() {
    Device& device = *m_Device;
    SDL_Renderer* renderer = device.renderer.get();
    // With the presenter the kept picture is the window's own content, otherwise it is a texture.
    // Either way the result is empty when no picture is kept.
    if (device.presenter.IsAvailable()) {
        if (!device.isKeptInWindow)
            return {};
        const SDL_Rect& area = device.area;
        Bitmap picture{area.w, area.h, std::vector<std::uint8_t>(sizeof(Texel) * area.w * area.h)};
        // `area` is counted from the window's corner, so the viewport is set back to the whole
        // output before reading.
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                             area.w * static_cast<int>(sizeof(Texel)));
        return picture;
    }
    int width = 0;
    int height = 0;
    if (!device.picture || SDL_QueryTexture(device.picture.get(), nullptr, nullptr, &width, &height) != 0)
        return {};
    Bitmap picture{width, height, std::vector<std::uint8_t>(sizeof(Texel) * width * height)};
    SDL_SetRenderTarget(renderer, device.picture.get());
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                         width * static_cast<int>(sizeof(Texel)));
    // Back to the window, or later drawing would go into the kept picture.
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

// Works at any size, whatever the window's, and throws if the texture cannot be made. The pixel
// scale is left at the capture's height; `Prepare` sets the window's again before it paints.
Bitmap Renderer::Capture(int width, int height) {
    Animator::PoseAll();
    SDL_Renderer* renderer = m_Device->renderer.get();
    const auto target = OwnOrThrow(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        "a picture");
    SDL_SetRenderTarget(renderer, target.get());
    m_Device->textures.SetPixelScale(PixelScale(height));
    m_Device->Submit(m_Device->painter.Paint(Vec2(width, height), Pace::Still), {0, 0, width, height});

    Bitmap picture{width, height, std::vector<std::uint8_t>(sizeof(Texel) * width * height)};
    // Reads from the current target, so it must come before the target is set back to the window.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                         width * static_cast<int>(sizeof(Texel)));
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

std::int64_t Renderer::CountArtTexels() const {
    return m_Device->textures.CountHeldTexels();
}

std::int64_t Renderer::CountArtBytes() const {
    return m_Device->textures.CountHeldBytes();
}

void Renderer::SetCompressingArt(bool compresses) {
    m_Device->textures.SetCompressing(compresses);
}

void Renderer::SetClock(std::function<std::chrono::steady_clock::time_point()> clock) {
    m_Device->textures.SetClock(std::move(clock));
}

void Renderer::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    constexpr int kBitsPerTexel = 32;
    Bitmap picture = Capture(width, height);
    // The surface uses the pixels of `picture` without copying them, so `picture` is declared
    // first and outlives it.
    const auto surface = OwnOrThrow(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), width, height, kBitsPerTexel,
                                           width * static_cast<int>(sizeof(Texel)), SDL_PIXELFORMAT_RGBA32),
        "a picture");
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace quorin
