/*
 * Turns a picture's batches of triangles into SDL calls on the current render target. A whole
 * picture goes through `Submit`, batch by batch, into `DrawTriangles`. A changed one is first
 * split by `SortShapesIntoBatches`, then `AddCut` gathers the cut triangles in `cutVertices` and
 * `cutIndices`, and these reach `DrawTriangles` too. There, art on sheets is regrouped through
 * `sheetVertices`, and `CountRun` follows the geometry call. The scratch vectors are shared
 * members, so one batch has to be drawn before the next is gathered.
 */
#include "engine/host/render/RendererDevice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/host/render/Backdrop.h"

namespace quorin {

namespace {

/// Runs of triangles that the driver is given before it is told to draw them (see `CountRun`).
constexpr int kMostQueuedRuns = 4;

} // namespace

// The name has to match exactly: SDL's "opengles2" renderer also gets null, and `CountRun` then
// stops at SDL's own flush.
Renderer::Device::DriverCall Renderer::Device::FindDriverFlush(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
        return nullptr;
    return reinterpret_cast<DriverCall>(SDL_GL_GetProcAddress("glFlush"));
}

void Renderer::Device::CountRun() {
    // The run is counted before the limit is checked, so the peak includes it: with a limit of 4,
    // the fourth run records 4 and starts the count again from 0.
    mostQueuedRuns = std::max(mostQueuedRuns, ++queuedRuns);
    if (queuedRuns < kMostQueuedRuns)
        return;
    queuedRuns = 0;
    // SDL batches commands itself, so its queue must reach the driver first; `glFlush` alone would
    // not cover runs that SDL still holds.
    SDL_RenderFlush(renderer.get());
    if (flushDriver)
        flushDriver();
}

void Renderer::Device::Submit(const DrawList& list, const SDL_Rect& area) {
    // Making a texture may switch the render target, so all are made before the first triangle.
    textures.MakeAll(list.GetBatches());

    // A picture with a ground is cleared to it, and the bars beside it to the backdrop. Drawn, the night
    // behind the logo was more than half of what the driver did for the game's first picture.
    const std::optional<DrawList::Ground>& ground = list.GetGround();
    const SDL_Color under =
        ground ? SDL_Color{ground->color.r, ground->color.g, ground->color.b, UINT8_MAX} : kBackdrop;
    SDL_SetRenderDrawColor(renderer.get(), under.r, under.g, under.b, under.a);
    // SDL clears the whole target whatever the viewport, so the bars take the ground's colour too
    // and are put back to the backdrop below.
    SDL_RenderClear(renderer.get());
    if (ground) {
        // The bars are given in pixels of the whole target, while fills are placed relative to the
        // viewport, so it must be reset first.
        SDL_RenderSetViewport(renderer.get(), nullptr);
        ClearRects(BarsBeside(area));
    }
    // From here the list's positions count from the corner of `area`. The viewport is left like
    // this on return.
    SDL_RenderSetViewport(renderer.get(), &area);
    const std::span<const DrawBatch> batches = list.GetBatches();
    for (std::size_t at = 0; at < batches.size(); ++at) {
        const DrawBatch& batch = batches[at];
        // The ground's triangles come first in the first batch, and the clear above has already
        // painted them. If it has 6 indices and the ground takes 6, nothing is left and the batch
        // is skipped; this also keeps empty batches from `DrawTriangles`, which reads the first
        // vertex.
        const std::size_t drawn = at == 0 && ground ? ground->indices : 0;
        if (drawn < batch.indices.size())
            DrawTriangles(batch.texture, batch.vertices, std::span(batch.indices).subspan(drawn));
    }
    textures.Sweep();
}

std::vector<SDL_Rect> Renderer::Device::BarsBeside(const SDL_Rect& area) const {
    int width = 0;
    int height = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer.get()))
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const int right = area.x + area.w;
    const int bottom = area.y + area.h;
    std::vector<SDL_Rect> bars;
    // The side bars take the full height and the others just the width of `area`, so none overlap.
    // For a 1920x1080 target and an area of 1440x1080 at x 240, the left bar is 0 to 240, the
    // right 1680 to 1920, and the two of no height are dropped.
    for (const SDL_Rect& bar :
         {SDL_Rect{0, 0, area.x, height}, SDL_Rect{right, 0, width - right, height},
          SDL_Rect{area.x, 0, area.w, area.y}, SDL_Rect{area.x, bottom, area.w, height - bottom}})
        if (!SDL_RectEmpty(&bar))
            bars.push_back(bar);
    return bars;
}

void Renderer::Device::DrawTriangles(const TextureKey& key, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
    constexpr int kStride = sizeof(Vertex);
    if (!textures.IsOnSheets(key)) {
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer.get(), textures.Get(key), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int));
        CountRun();
        return;
    }
    TextureCache::ArtPlace sheet;
    bool mayNeedLevels = false;
    const auto drawRun = [&] {
        if (sheet.texture && !sheetVertices.empty()) {
            // Decided for the run as a whole, before its call: one triangle that may need levels
            // is enough.
            textures.UseLevels(sheet, mayNeedLevels);
            const Vertex& first = sheetVertices.front();
            // Without indices SDL takes the vertices three by three, so corners shared between
            // triangles are repeated in `sheetVertices`.
            SDL_RenderGeometryRaw(renderer.get(), sheet.texture, &first.position.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                                  kStride, static_cast<int>(sheetVertices.size()), nullptr, 0, 0);
            CountRun();
        }
        sheetVertices.clear();
        mayNeedLevels = false;
    };
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        const std::array<const Vertex*, 3> corners = {&vertices[indices[at]], &vertices[indices[at + 1]],
                                                      &vertices[indices[at + 2]]};
        // The sprite is looked up at the triangle's middle, since a corner may lie on the border
        // between two sprites. Corners at (0, 0), (0.3, 0) and (0, 0.3) give (0.1, 0.1).
        const TextureCache::ArtPlace place =
            textures.Place(key.page, (corners[0]->uv + corners[1]->uv + corners[2]->uv) / 3.0f);
        if (!place.texture)
            continue;
        // Triangles are not sorted by sheet, as later ones must cover earlier ones: sheets A, A,
        // B, A make three runs.
        if (place.texture != sheet.texture) {
            drawRun();
            sheet = place;
        }
        std::array<Vec2, 3> positions;
        std::array<Vec2, 3> uvs;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            Vertex& moved = sheetVertices.emplace_back(*corners[corner]);
            // Moved by the triangle's own `place`, not by `sheet`, which stays that of the run's
            // first triangle.
            moved.uv = place.Move(corners[corner]->uv);
            positions[corner] = moved.position;
            uvs[corner] = moved.uv;
        }
        mayNeedLevels = mayNeedLevels || TextureCache::MayNeedLevels(place, positions, uvs);
    }
    // No change of sheet follows the last run, so it is drawn here.
    drawRun();
}

// Shapes are added in ascending order, which keeps their painting order within a batch. The inner
// lists are emptied rather than replaced, so their memory serves the next picture.
void Renderer::Device::SortShapesIntoBatches(const DrawList& list) {
    shapesOfBatch.resize(list.GetBatches().size());
    for (std::vector<std::size_t>& shapes : shapesOfBatch)
        shapes.clear();
    const std::span<const ShapePlace> places = list.GetPlaces();
    for (std::size_t shape = 0; shape < places.size(); ++shape)
        shapesOfBatch[places[shape].batch].push_back(shape);
}

std::vector<Rect> Renderer::Device::ToAreas(std::span<const SDL_Rect> rects) {
    std::vector<Rect> areas;
    areas.reserve(rects.size());
    // The far corner is exclusive: 30 by 40 pixels at (10, 20) become (10, 20) to (40, 60), and
    // neighbours share an edge without overlapping.
    for (const SDL_Rect& rect : rects)
        areas.push_back({Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)});
    return areas;
}

void Renderer::Device::ClearRects(std::span<const SDL_Rect> rects) {
    if (rects.empty())
        return;
    // Without blending, the fill replaces what was there, alpha included.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderFillRects(renderer.get(), rects.data(), static_cast<int>(rects.size()));
}

void Renderer::Device::CopyRects(SDL_Texture* source, std::span<const SDL_Rect> rects) {
    int width = 0;
    int height = 0;
    if (rects.empty() || SDL_QueryTexture(source, nullptr, nullptr, &width, &height) != 0)
        return;
    copyCorners.clear();
    copyIndices.clear();
    const Vec2 texel = Vec2(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    for (const SDL_Rect& rect : rects) {
        const int first = static_cast<int>(copyCorners.size());
        for (const auto [x, y] :
             {std::pair(rect.x, rect.y), std::pair(rect.x + rect.w, rect.y),
              std::pair(rect.x + rect.w, rect.y + rect.h), std::pair(rect.x, rect.y + rect.h)}) {
            const Vec2 corner(static_cast<float>(x), static_cast<float>(y));
            // White leaves the texture's colours as they are, because SDL multiplies the two. In a
            // source 512 wide, x 128 becomes the coordinate 0.25.
            copyCorners.push_back({corner, Texel{255, 255, 255, 255}, corner * texel});
        }
        // Two triangles share the diagonal of each rectangle. The second rectangle starts at
        // corner 4 and adds 4, 5, 6 and 4, 6, 7.
        copyIndices.insert(copyIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = copyCorners.front();
    SDL_RenderGeometryRaw(renderer.get(), source, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(copyCorners.size()), copyIndices.data(),
                          static_cast<int>(copyIndices.size()), sizeof(int));
}

SdlHandle<SDL_Texture> Renderer::Device::MakeTarget(int width, int height, const char* what) {
    auto target = OwnOrThrow(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        what);
    // A copy from the target replaces the pixels beneath it, and nearest sampling keeps them
    // sharp. A new target's content is undefined, so `UpdateLayer` empties `layerContents` when it
    // makes one, which has every cell drawn.
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
    return target;
}

void Renderer::Device::AddCut(const std::array<Vertex, 3>& triangle, const Rect& bounds, const Rect& area) {
    // Cutting a convex shape along a line adds at most one corner: three, and one for each of the
    // four sides.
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
                // `inward` turns the sign so that inside is zero or more for a lower and an upper
                // edge alike. A corner right on the edge is kept.
                const float fromSide = (from.position[axis] - edge) * inward;
                const float toSide = (to.position[axis] - edge) * inward;
                if (fromSide >= 0 && keptCount < kMostCorners)
                    kept[keptCount++] = from;
                if ((fromSide < 0) != (toSide < 0) && keptCount < kMostCorners) {
                    // The signs differ here, so the divisor cannot be zero. From x 10 to x 30 with
                    // the edge at 15, the sides are -5 and 15, and the share is -5 / -20 = 0.25.
                    const float share = fromSide / (fromSide - toSide);
                    Vertex crossing = from;
                    crossing.position = glm::mix(from.position, to.position, share);
                    // Set outright, since the mix may round to just beside the edge.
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
        // The bounds can overlap the rectangle where the triangle itself misses it; then too few
        // corners remain.
        if (count < 3)
            return;
    }
    const int first = static_cast<int>(cutVertices.size());
    cutVertices.insert(cutVertices.end(), corners.begin(),
                       corners.begin() + static_cast<std::ptrdiff_t>(count));
    // The cut shape is convex, so a fan from its first corner fills it: five corners starting at
    // 10 give 10, 11, 12, then 10, 12, 13, then 10, 13, 14.
    for (int corner = 2; corner < static_cast<int>(count); ++corner)
        cutIndices.insert(cutIndices.end(), {first, first + corner - 1, first + corner});
}

} // namespace quorin
