#include "engine/host/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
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

    /// The batch cut to the changed rectangles, in one call: a pass for each rectangle would cost the
    /// driver its setting up of every call again.
    void SubmitWithin(const DrawBatch& batch, std::span<const Rect> areas) {
        cutVertices.clear();
        cutIndices.clear();
        for (std::size_t at = 0; at + 2 < batch.indices.size(); at += 3) {
            const std::array<Vertex, 3> corners = {batch.vertices[batch.indices[at]],
                                                   batch.vertices[batch.indices[at + 1]],
                                                   batch.vertices[batch.indices[at + 2]]};
            const Rect bounds{
                glm::min(corners[0].position, glm::min(corners[1].position, corners[2].position)),
                glm::max(corners[0].position, glm::max(corners[1].position, corners[2].position))};
            for (const Rect& area : areas)
                if (bounds.Overlaps(area))
                    AddCut(corners, bounds, area);
        }
        if (cutIndices.empty())
            return;
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = cutVertices.front();
        SDL_RenderGeometryRaw(renderer.get(), textures.Get(batch.texture), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(cutVertices.size()), cutIndices.data(),
                              static_cast<int>(cutIndices.size()), sizeof(int));
    }

    /// The part of a triangle inside the rectangle. Its texture coordinates follow its corners linearly, so
    /// the cut draws each pixel as the whole triangle would. The rectangles do not overlap, and lie on whole
    /// pixels, so no pixel is drawn twice.
    void AddCut(const std::array<Vertex, 3>& triangle, const Rect& bounds, const Rect& area) {
        constexpr std::size_t kMostCorners = 7;
        std::array<Vertex, kMostCorners> corners{};
        std::size_t count = 3;
        std::copy(triangle.begin(), triangle.end(), corners.begin());
        if (bounds.min.x < area.min.x || bounds.min.y < area.min.y || bounds.max.x > area.max.x ||
            bounds.max.y > area.max.y) {
            // Each side of the rectangle keeps what lies within it: the coordinate along `axis` at least
            // (or at most) `edge`.
            const auto cut = [&](int axis, float edge, float inward) {
                std::array<Vertex, kMostCorners> kept{};
                std::size_t keptCount = 0;
                for (std::size_t at = 0; at < count; ++at) {
                    const Vertex& from = corners[at];
                    const Vertex& to = corners[(at + 1) % count];
                    const float fromSide = (from.position[axis] - edge) * inward;
                    const float toSide = (to.position[axis] - edge) * inward;
                    if (fromSide >= 0 && keptCount < kMostCorners)
                        kept[keptCount++] = from;
                    if ((fromSide < 0) != (toSide < 0) && keptCount < kMostCorners) {
                        const float share = fromSide / (fromSide - toSide);
                        Vertex crossing = from;
                        crossing.position = glm::mix(from.position, to.position, share);
                        crossing.position[axis] = edge;
                        crossing.uv = glm::mix(from.uv, to.uv, share);
                        kept[keptCount++] = crossing;
                    }
                }
                corners = kept;
                count = keptCount;
            };
            cut(0, area.min.x, 1);
            cut(0, area.max.x, -1);
            cut(1, area.min.y, 1);
            cut(1, area.max.y, -1);
            if (count < 3)
                return;
        }
        const int first = static_cast<int>(cutVertices.size());
        cutVertices.insert(cutVertices.end(), corners.begin(),
                           corners.begin() + static_cast<std::ptrdiff_t>(count));
        for (int corner = 2; corner < static_cast<int>(count); ++corner)
            cutIndices.insert(cutIndices.end(), {first, first + corner - 1, first + corner});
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
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
            SDL_RenderFillRects(renderer.get(), changed.data(), static_cast<int>(changed.size()));
            changedAreas.clear();
            for (const SDL_Rect& rect : changed)
                changedAreas.push_back({Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)});
            for (const DrawBatch& batch : list.GetBatches())
                SubmitWithin(batch, changedAreas);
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
    std::vector<Rect> changedAreas;
    std::vector<Vertex> cutVertices;
    std::vector<int> cutIndices;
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
