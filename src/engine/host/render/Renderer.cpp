#include "engine/host/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/App.h"
#include "engine/draw/Screen.h"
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

    SdlHandle<SDL_Renderer> renderer;
    TextureCache textures;
    ScenePainter painter;
};

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay)
    : m_Device(std::make_unique<Device>(OpenRenderer(window, waitsForDisplay))) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Device->renderer.get(), &width, &height);
    const SDL_Rect area = FitPicture(width, height);
    if (SDL_RectEmpty(&area))
        return;
    m_Device->Submit(m_Device->painter.Paint(Vec2(area.w, area.h), Pace::Running), area);
    SDL_RenderPresent(m_Device->renderer.get());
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
