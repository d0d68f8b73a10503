#include "engine/host/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/App.h"
#include "engine/draw/Screen.h"
#include "engine/draw/list/PictureChange.h"
#include "engine/draw/list/ScenePainter.h"
#include "engine/host/render/TextureCache.h"

namespace quorin {
namespace {

/// Shows beside the picture in a window of another shape, and wherever nothing is drawn.
constexpr SDL_Color kBackdrop{0x2a, 0x24, 0x50, 0xff};

SdlHandle<SDL_Renderer> OpenRenderer(SDL_Window* window, bool waitsForDisplay) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    return OwnOrThrow(SDL_CreateRenderer(window, -1, flags), "a renderer");
}

SDL_Rect FitPicture(int width, int height) {
    const float aspect = App::Get<Screen>().GetAspect();
    const int fitWidth = std::min(width, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
    const int fitHeight = std::min(height, static_cast<int>(std::lround(static_cast<float>(width) / aspect)));
    return {(width - fitWidth) / 2, (height - fitHeight) / 2, fitWidth, fitHeight};
}

SDL_Rect ToPixels(const Rect& rect, const SDL_Rect& within) {
    const SDL_Rect rounded{static_cast<int>(std::floor(rect.min.x)), static_cast<int>(std::floor(rect.min.y)),
                           static_cast<int>(std::ceil(rect.max.x) - std::floor(rect.min.x)),
                           static_cast<int>(std::ceil(rect.max.y) - std::floor(rect.min.y))};
    SDL_Rect clipped{};
    return SDL_IntersectRect(&rounded, &within, &clipped) ? clipped : SDL_Rect{};
}

} // namespace

struct Renderer::Device {
    explicit Device(SdlHandle<SDL_Renderer> opened) : renderer(std::move(opened)), textures(renderer.get()) {}

    void Submit(const DrawList& list, const SDL_Rect& area) {
        // Making a texture may switch the render target, so all are made before the first triangle.
        for (const DrawBatch& batch : list.GetBatches())
            textures.Get(batch.texture);

        SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_RenderClear(renderer.get());
        SDL_RenderSetViewport(renderer.get(), &area);
        for (const DrawBatch& batch : list.GetBatches())
            SubmitBatch(batch);
        textures.Sweep();
    }

    void SubmitBatch(const DrawBatch& batch) {
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(renderer.get(), textures.Get(batch.texture), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }

    /// Only the triangles that reach into the rectangle: the others would cost the driver their setting up.
    void SubmitWithin(const DrawBatch& batch, const SDL_Rect& rect) {
        const Rect within{Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)};
        reaching.clear();
        for (std::size_t at = 0; at + 2 < batch.indices.size(); at += 3) {
            const Vec2 a = batch.vertices[batch.indices[at]].position;
            const Vec2 b = batch.vertices[batch.indices[at + 1]].position;
            const Vec2 c = batch.vertices[batch.indices[at + 2]].position;
            const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
            // Touching counts: a sliver of a pixel may still be drawn.
            if (bounds.min.x <= within.max.x && within.min.x <= bounds.max.x &&
                bounds.min.y <= within.max.y && within.min.y <= bounds.max.y)
                reaching.insert(reaching.end(), batch.indices.begin() + static_cast<std::ptrdiff_t>(at),
                                batch.indices.begin() + static_cast<std::ptrdiff_t>(at + 3));
        }
        if (reaching.empty())
            return;
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(renderer.get(), textures.Get(batch.texture), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.vertices.size()), reaching.data(),
                              static_cast<int>(reaching.size()), sizeof(int));
    }

    /// Where the prepared picture differs from the one kept, in pixels of the picture.
    std::vector<SDL_Rect> FindChange(const DrawList& list) {
        const SDL_Rect whole{0, 0, area.w, area.h};
        if (!picture) {
            const std::span<const ShapeMark> shapes = list.GetShapes();
            nextShown.assign(shapes.begin(), shapes.end());
            return {whole};
        }
        const auto isRewritten = [this](const LiveTexture* live) { return !textures.IsUpToDate(*live); };
        PictureChange::Result found =
            PictureChange::Find(shownShapes, list.GetShapes(), isRewritten, Vec2(area.w, area.h));
        nextShown = std::move(found.shown);
        std::vector<SDL_Rect> changed;
        for (const Rect& rect : found.areas)
            if (const SDL_Rect pixels = ToPixels(rect, whole); !SDL_RectEmpty(&pixels))
                changed.push_back(pixels);
        return changed;
    }

    void KeepPictureOfSize(int width, int height) {
        int keptWidth = 0;
        int keptHeight = 0;
        if (picture && SDL_QueryTexture(picture.get(), nullptr, nullptr, &keptWidth, &keptHeight) == 0 &&
            keptWidth == width && keptHeight == height)
            return;
        picture = OwnOrThrow(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, width, height),
                             "the picture");
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    }

    /// Draws the changed rectangles into the kept picture and shows it.
    void ShowChanged(const DrawList& list) {
        for (const DrawBatch& batch : list.GetBatches())
            textures.Get(batch.texture);
        // The first picture goes straight to the window: copying it would cost the driver another program
        // to make before anything can be seen. The next picture is drawn whole into the kept one.
        if (!picture && !hasShownAny) {
            Submit(list, area);
            SDL_RenderPresent(renderer.get());
            hasShownAny = true;
            changed.clear();
            return;
        }
        KeepPictureOfSize(area.w, area.h);
        if (!changed.empty()) {
            SDL_SetRenderTarget(renderer.get(), picture.get());
            for (const SDL_Rect& rect : changed) {
                SDL_RenderSetClipRect(renderer.get(), &rect);
                SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
                SDL_RenderFillRect(renderer.get(), &rect);
                for (const DrawBatch& batch : list.GetBatches())
                    SubmitWithin(batch, rect);
            }
            SDL_RenderSetClipRect(renderer.get(), nullptr);
            SDL_SetRenderTarget(renderer.get(), nullptr);
        }
        SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_RenderSetViewport(renderer.get(), nullptr);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, &area);
        SDL_RenderPresent(renderer.get());
        shownShapes.swap(nextShown);
        changed.clear();
        textures.Sweep();
    }

    SdlHandle<SDL_Renderer> renderer;
    TextureCache textures;
    ScenePainter painter;
    /// The picture as last shown, kept to draw over.
    SdlHandle<SDL_Texture> picture;
    std::vector<ShapeMark> shownShapes;
    /// What the picture will be once the prepared changes are shown.
    std::vector<ShapeMark> nextShown;
    /// Of the window, for the picture prepared last.
    SDL_Rect area{};
    std::vector<SDL_Rect> changed;
    std::vector<int> reaching;
    const DrawList* prepared = nullptr;
    bool isRefreshDue = false;
    bool hasShownAny = false;
};

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay)
    : m_Device(std::make_unique<Device>(OpenRenderer(window, waitsForDisplay))) {}

Renderer::~Renderer() = default;

Renderer::Change Renderer::Prepare() {
    Device& device = *m_Device;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.renderer.get(), &width, &height);
    const SDL_Rect area = FitPicture(width, height);
    device.prepared = nullptr;
    if (SDL_RectEmpty(&area))
        return {};
    if (area.w != device.area.w || area.h != device.area.h)
        device.picture.reset();
    device.isRefreshDue = device.isRefreshDue || !SDL_RectEquals(&area, &device.area);
    device.area = area;
    device.prepared = &device.painter.Paint(Vec2(area.w, area.h), Pace::Running);
    device.changed = device.FindChange(*device.prepared);
    float changedPixels = 0;
    for (const SDL_Rect& rect : device.changed)
        changedPixels += static_cast<float>(rect.w) * static_cast<float>(rect.h);
    return {.isAny = !device.changed.empty() || device.isRefreshDue,
            .share = changedPixels / (static_cast<float>(area.w) * static_cast<float>(area.h))};
}

void Renderer::Show() {
    if (!m_Device->prepared)
        return;
    m_Device->ShowChanged(*m_Device->prepared);
    m_Device->prepared = nullptr;
    m_Device->isRefreshDue = false;
}

void Renderer::Draw() {
    Prepare();
    Show();
}

void Renderer::Refresh() {
    m_Device->isRefreshDue = true;
    m_Device->picture.reset();
}

Bitmap Renderer::ReadShown() {
    SDL_Renderer* renderer = m_Device->renderer.get();
    int width = 0;
    int height = 0;
    if (!m_Device->picture ||
        SDL_QueryTexture(m_Device->picture.get(), nullptr, nullptr, &width, &height) != 0)
        return {};
    Bitmap picture{width, height, std::vector<std::uint8_t>(sizeof(Texel) * width * height)};
    SDL_SetRenderTarget(renderer, m_Device->picture.get());
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                         width * static_cast<int>(sizeof(Texel)));
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

Bitmap Renderer::Capture(int width, int height) {
    SDL_Renderer* renderer = m_Device->renderer.get();
    const auto target = OwnOrThrow(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        "a picture");
    SDL_SetRenderTarget(renderer, target.get());
    m_Device->Submit(m_Device->painter.Paint(Vec2(width, height), Pace::Still), {0, 0, width, height});

    Bitmap picture{width, height, std::vector<std::uint8_t>(sizeof(Texel) * width * height)};
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                         width * static_cast<int>(sizeof(Texel)));
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    constexpr int kBitsPerTexel = 32;
    Bitmap picture = Capture(width, height);
    const auto surface = OwnOrThrow(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), width, height, kBitsPerTexel,
                                           width * static_cast<int>(sizeof(Texel)), SDL_PIXELFORMAT_RGBA32),
        "a picture");
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace quorin
