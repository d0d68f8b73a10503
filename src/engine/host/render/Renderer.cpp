#include "engine/host/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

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

/// A shape shown unchanged this many times joins the layer of still shapes: about a second of an idle
/// scene, so that what moves now and then does not go in and out of it at every step.
constexpr std::uint32_t kSettledPictures = 12;

/// The layer is drawn again once this many cells have been drawn again while it was stale in them, counted
/// picture by picture: in the idle hall about every tenth picture, where drawing it at every one cost the
/// driver a scene of its own each time.
constexpr std::size_t kStaleCellsForLayer = 256;

SdlHandle<SDL_Renderer> OpenRenderer(SDL_Window* window, bool waitsForDisplay) {
    return OwnOrThrow(OpenWindowRenderer(window, waitsForDisplay), "a renderer");
}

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

SDL_Rect ToPixels(const Rect& rect, const SDL_Rect& within) {
    const SDL_Rect rounded{static_cast<int>(std::floor(rect.min.x)), static_cast<int>(std::floor(rect.min.y)),
                           static_cast<int>(std::ceil(rect.max.x) - std::floor(rect.min.x)),
                           static_cast<int>(std::ceil(rect.max.y) - std::floor(rect.min.y))};
    SDL_Rect clipped{};
    return SDL_IntersectRect(&rounded, &within, &clipped) ? clipped : SDL_Rect{};
}

/// The corners of each shape of a picture, three to a triangle.
class ShapeCorners {
public:
    std::span<const Vertex> Of(std::size_t shape) const {
        const auto [first, count] = m_Spans[shape];
        return std::span(m_Corners).subspan(first, count);
    }

    /// The corners of the shapes of `list`, or of the shape of `before` that `matched` names for it.
    void Take(const DrawList& list, std::span<const std::size_t> matched, const ShapeCorners& before) {
        m_Corners.clear();
        m_Spans.clear();
        const std::span<const ShapePlace> places = list.GetPlaces();
        for (std::size_t shape = 0; shape < places.size(); ++shape) {
            const std::size_t first = m_Corners.size();
            if (shape < matched.size() && matched[shape] != PictureChange::kUnmatched) {
                const std::span<const Vertex> kept = before.Of(matched[shape]);
                m_Corners.insert(m_Corners.end(), kept.begin(), kept.end());
            } else {
                const ShapePlace& place = places[shape];
                const DrawBatch& batch = list.GetBatches()[place.batch];
                for (std::size_t at = place.firstIndex; at < place.firstIndex + place.indexCount; ++at)
                    m_Corners.push_back(batch.vertices[batch.indices[at]]);
            }
            m_Spans.emplace_back(first, m_Corners.size() - first);
        }
    }

private:
    std::vector<Vertex> m_Corners;
    std::vector<std::pair<std::size_t, std::size_t>> m_Spans;
};

} // namespace

struct Renderer::Device {
    Device(SdlHandle<SDL_Renderer> opened, SDL_Window* window)
        : renderer(std::move(opened)), textures(renderer.get()), presenter(window) {}

    void Submit(const DrawList& list, const SDL_Rect& area) {
        // Making a texture may switch the render target, so all are made before the first triangle.
        textures.MakeAll(list.GetBatches());

        SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_RenderClear(renderer.get());
        SDL_RenderSetViewport(renderer.get(), &area);
        for (const DrawBatch& batch : list.GetBatches())
            SubmitBatch(batch);
        textures.Sweep();
    }

    void SubmitBatch(const DrawBatch& batch) { DrawTriangles(batch.texture, batch.vertices, batch.indices); }

    /// A page's art is drawn from the sheets that hold its sprites: each triangle from its sprite's, in
    /// the order given, a run of triangles of one sheet at a time.
    void DrawTriangles(const TextureKey& key, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
        constexpr int kStride = sizeof(Vertex);
        if (!textures.IsOnSheets(key)) {
            const Vertex& first = vertices.front();
            SDL_RenderGeometryRaw(renderer.get(), textures.Get(key), &first.position.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                                  kStride, static_cast<int>(vertices.size()), indices.data(),
                                  static_cast<int>(indices.size()), sizeof(int));
            return;
        }
        TextureCache::ArtPlace sheet;
        bool mayNeedLevels = false;
        const auto drawRun = [&] {
            if (sheet.texture && !sheetVertices.empty()) {
                textures.UseLevels(sheet, mayNeedLevels);
                const Vertex& first = sheetVertices.front();
                SDL_RenderGeometryRaw(renderer.get(), sheet.texture, &first.position.x, kStride,
                                      reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                                      kStride, static_cast<int>(sheetVertices.size()), nullptr, 0, 0);
            }
            sheetVertices.clear();
            mayNeedLevels = false;
        };
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            const std::array<const Vertex*, 3> corners = {&vertices[indices[at]], &vertices[indices[at + 1]],
                                                          &vertices[indices[at + 2]]};
            const TextureCache::ArtPlace place =
                textures.Place(key.page, (corners[0]->uv + corners[1]->uv + corners[2]->uv) / 3.0f);
            if (!place.texture)
                continue;
            if (place.texture != sheet.texture) {
                drawRun();
                sheet = place;
            }
            std::array<Vec2, 3> positions;
            std::array<Vec2, 3> uvs;
            for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                Vertex& moved = sheetVertices.emplace_back(*corners[corner]);
                moved.uv = place.Move(corners[corner]->uv);
                positions[corner] = moved.position;
                uvs[corner] = moved.uv;
            }
            mayNeedLevels = mayNeedLevels || TextureCache::MayNeedLevels(place, positions, uvs);
        }
        drawRun();
    }

    /// The shapes of a batch, each cut to the rectangles that `partsOf` gives it (which do not overlap), in
    /// one call: a pass for each rectangle would cost the driver its setting up of every call again.
    template <class Parts>
    void SubmitWithin(const DrawList& list, std::size_t batchIndex, const Parts& partsOf) {
        const DrawBatch& batch = list.GetBatches()[batchIndex];
        cutVertices.clear();
        cutIndices.clear();
        for (const std::size_t shape : shapesOfBatch[batchIndex]) {
            const std::vector<Rect> areas = partsOf(shape);
            if (areas.empty())
                continue;
            const std::span<const Vertex> shapeCorners = nextCorners.Of(shape);
            for (std::size_t at = 0; at + 2 < shapeCorners.size(); at += 3) {
                const std::array<Vertex, 3> corners = {shapeCorners[at], shapeCorners[at + 1],
                                                       shapeCorners[at + 2]};
                const Rect bounds{
                    glm::min(corners[0].position, glm::min(corners[1].position, corners[2].position)),
                    glm::max(corners[0].position, glm::max(corners[1].position, corners[2].position))};
                for (const Rect& area : areas)
                    if (bounds.Overlaps(area))
                        AddCut(corners, bounds, area);
            }
        }
        if (cutIndices.empty())
            return;
        DrawTriangles(batch.texture, cutVertices, cutIndices);
    }

    /// The shapes of each batch in order.
    void SortShapesIntoBatches(const DrawList& list) {
        shapesOfBatch.resize(list.GetBatches().size());
        for (std::vector<std::size_t>& shapes : shapesOfBatch)
            shapes.clear();
        const std::span<const ShapePlace> places = list.GetPlaces();
        for (std::size_t shape = 0; shape < places.size(); ++shape)
            shapesOfBatch[places[shape].batch].push_back(shape);
    }

    static std::vector<Rect> ToAreas(std::span<const SDL_Rect> rects) {
        std::vector<Rect> areas;
        areas.reserve(rects.size());
        for (const SDL_Rect& rect : rects)
            areas.push_back({Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)});
        return areas;
    }

    /// Clears the rectangles of the target to the backdrop.
    void ClearRects(std::span<const SDL_Rect> rects) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_RenderFillRects(renderer.get(), rects.data(), static_cast<int>(rects.size()));
    }

    /// Brings the layer of still shapes up to date with `still`, whose cells hold `contents`, drawing it
    /// again only in the cells whose shapes there have changed since it was drawn.
    void UpdateLayer(const DrawList& list, const PictureChange::Still& still,
                     std::span<const ShapeMark> reach, std::vector<std::uint64_t> contents) {
        const SDL_Rect whole{0, 0, area.w, area.h};
        int layerWidth = 0;
        int layerHeight = 0;
        if (!layer || SDL_QueryTexture(layer.get(), nullptr, nullptr, &layerWidth, &layerHeight) != 0 ||
            layerWidth != area.w || layerHeight != area.h) {
            // Let go first, or the driver would hold two layers for a moment.
            layer.reset();
            layer = MakeTarget(area.w, area.h, "the still layer");
            layerContents.clear();
        } else if (layerContents.size() != contents.size()) {
            layerContents.clear();
        }
        layerDrawnAt.resize(contents.size());
        std::vector<Rect> differing;
        for (int row = 0; row < still.rows; ++row)
            for (int column = 0; column < still.columns; ++column) {
                const auto cell = static_cast<std::size_t>(row * still.columns + column);
                if (layerContents.empty() || layerContents[cell] != contents[cell]) {
                    const Vec2 corner = Vec2(column, row) * PictureChange::kStillCell;
                    differing.push_back({corner, corner + PictureChange::kStillCell});
                    layerDrawnAt[cell] = shownPictures;
                }
            }
        layerContents = std::move(contents);
        staleCells = 0;
        std::vector<SDL_Rect> rects;
        for (const Rect& rect : PictureChange::Gather(differing, Vec2(area.w, area.h)))
            if (const SDL_Rect pixels = ToPixels(rect, whole); !SDL_RectEmpty(&pixels))
                rects.push_back(pixels);
        if (rects.empty())
            return;
        SDL_SetRenderTarget(renderer.get(), layer.get());
        ClearRects(rects);
        const std::vector<Rect> areas = ToAreas(rects);
        for (std::size_t batch = 0; batch < list.GetBatches().size(); ++batch)
            SubmitWithin(list, batch, [&](std::size_t shape) {
                return still.Parts(shape, reach[shape].bounds, true, areas);
            });
    }

    /// The rectangles of `source` to the same rectangles of the target, in one call: a copy each cost the
    /// driver its setting up of a call for every rectangle. The source is sampled at its texels' centres.
    void CopyRects(SDL_Texture* source, std::span<const SDL_Rect> rects) {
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
                copyCorners.push_back({corner, Texel{255, 255, 255, 255}, corner * texel});
            }
            copyIndices.insert(copyIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = copyCorners.front();
        SDL_RenderGeometryRaw(renderer.get(), source, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(copyCorners.size()), copyIndices.data(),
                              static_cast<int>(copyIndices.size()), sizeof(int));
    }

    SdlHandle<SDL_Texture> MakeTarget(int width, int height, const char* what) {
        auto target = OwnOrThrow(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_TARGET, width, height),
                                 what);
        SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
        return target;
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
    std::vector<SDL_Rect> FindChange(const DrawList& list, float slightMove) {
        const SDL_Rect whole{0, 0, area.w, area.h};
        const std::span<const ShapeMark> shapes = list.GetShapes();
        if (!IsKept()) {
            nextShown.assign(shapes.begin(), shapes.end());
            nextCorners.Take(list, {}, shownCorners);
            return {whole};
        }
        const auto isRewritten = [this](const LiveTexture* live) { return !textures.IsUpToDate(*live); };
        PictureChange::Result found =
            PictureChange::Find(shownShapes, shapes, isRewritten, Vec2(area.w, area.h), slightMove);
        nextShown = std::move(found.shown);
        // A shape that has crept is kept as it was shown, corners and colour, wherever the picture is drawn
        // again around it: no seam runs through it, and it reaches no further than before.
        for (std::size_t shape = 0; shape < found.matched.size(); ++shape)
            if (nextShown[shape].look == shapes[shape].look)
                found.matched[shape] = PictureChange::kUnmatched;
        nextCorners.Take(list, found.matched, shownCorners);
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
        picture.reset();
        layer.reset();
        picture = MakeTarget(width, height, "the picture");
        layerContents.clear();
        recentChanges.clear();
    }

    /// Whether a picture is kept to draw the next one over.
    bool IsKept() const { return presenter.IsAvailable() ? isKeptInWindow : picture != nullptr; }

    /// Draws the changed rectangles over the kept picture and shows it.
    void ShowChanged(const DrawList& list) {
        textures.MakeAll(list.GetBatches());
        if (presenter.IsAvailable()) {
            ShowChangedInWindow(list);
        } else {
            ShowChangedInPicture(list);
        }
        shownShapes.swap(nextShown);
        std::swap(shownCorners, nextCorners);
        ++shownPictures;
        changed.clear();
        textures.Sweep();
    }

    /// The window's back buffer keeps the picture: the changes are drawn there, and only they are shown.
    void ShowChangedInWindow(const DrawList& list) {
        if (!isKeptInWindow) {
            // A whole picture is swapped in, which lets the driver fit its buffers to a window of a new
            // size; the back buffer that comes out of the swap may hold anything, so it is drawn again.
            Submit(list, area);
            SDL_RenderPresent(renderer.get());
            Submit(list, area);
            SDL_RenderFlush(renderer.get());
            isKeptInWindow = true;
            // The layer is drawn whole again at the next change. It is kept: the driver holds the one let go
            // until a new one has taken its place, two at once for a moment each time the window comes back
            // into sight.
            layerContents.clear();
            recentChanges.clear();
            return;
        }
        if (!changed.empty()) {
            DrawChanged(list, nullptr);
            SDL_RenderFlush(renderer.get());
        }
        for (SDL_Rect& rect : changed) {
            rect.x += area.x;
            rect.y += area.y;
        }
        if (isResendDue) {
            // The back buffer still holds the picture, and the backdrop around it: the window takes it all.
            int width = 0;
            int height = 0;
            SDL_GetRendererOutputSize(renderer.get(), &width, &height);
            changed.assign(1, SDL_Rect{0, 0, width, height});
        }
        presenter.Present(changed);
    }

    void ShowChangedInPicture(const DrawList& list) {
        // The first picture goes straight to the window: copying it would cost the driver another program
        // to make before anything can be seen. The next picture is drawn whole into the kept one.
        if (!picture && !hasShownAny) {
            Submit(list, area);
            SDL_RenderPresent(renderer.get());
            hasShownAny = true;
            return;
        }
        KeepPictureOfSize(area.w, area.h);
        if (!changed.empty()) {
            DrawChanged(list, picture.get());
            SDL_SetRenderTarget(renderer.get(), nullptr);
        }
        SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        SDL_RenderSetViewport(renderer.get(), nullptr);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, &area);
        SDL_RenderPresent(renderer.get());
    }

    /// What has not changed for a while is kept in a layer of its own, so that where the picture changes
    /// only the shapes over it are drawn again, over the layer copied beneath them. Draws into `target`,
    /// or into the window's picture when it is null.
    void DrawChanged(const DrawList& list, SDL_Texture* target) {
        SortShapesIntoBatches(list);
        // What changed in the last pictures is likely to change again: a shape over anything there stays
        // out of the layer, rather than going into it and out again with each step of a walk.
        recentChanges.push_back(ToAreas(changed));
        if (recentChanges.size() > kSettledPictures)
            recentChanges.pop_front();
        std::vector<Rect> changing;
        for (const std::vector<Rect>& areas : recentChanges)
            changing.insert(changing.end(), areas.begin(), areas.end());
        // Each shape's cells are those of where it is drawn and of where it was last drawn, when it has
        // crept by less than is worth drawing.
        std::vector<ShapeMark> reach = nextShown;
        const std::span<const ShapeMark> drawn = list.GetShapes();
        for (std::size_t shape = 0; shape < reach.size() && shape < drawn.size(); ++shape)
            reach[shape].bounds = reach[shape].bounds.Union(drawn[shape].bounds);
        const Vec2 size(area.w, area.h);
        const PictureChange::Still still = PictureChange::FindStill(reach, changing, size, kSettledPictures);
        std::vector<std::uint64_t> contents = still.Contents(reach);
        const std::vector<Rect> areas = ToAreas(changed);
        // Drawing the layer is a scene of its own for the driver, whose threads all wake for it however
        // little is drawn: it is drawn again only once the cells drawn from it stale have added up to what
        // that costs. In between, a cell is drawn from what the layer still holds right there, or whole.
        if (IsLayerDue(contents, areas))
            UpdateLayer(list, still, reach, std::move(contents));
        std::vector<std::uint32_t> heldFor(layerContents.size());
        for (std::size_t cell = 0; cell < heldFor.size(); ++cell)
            heldFor[cell] = shownPictures - layerDrawnAt[cell];
        const PictureChange::Taken taken =
            PictureChange::TakeFromLayer(reach, layerContents, heldFor, areas, size);
        SDL_SetRenderTarget(renderer.get(), target);
        if (!target)
            SDL_RenderSetViewport(renderer.get(), &area);
        const SDL_Rect whole{0, 0, area.w, area.h};
        std::vector<SDL_Rect> copied;
        for (const Rect& rect : taken.copied)
            if (const SDL_Rect pixels = ToPixels(rect, whole); !SDL_RectEmpty(&pixels))
                copied.push_back(pixels);
        CopyRects(layer.get(), copied);
        std::vector<SDL_Rect> cleared;
        for (const Rect& rect : taken.cleared)
            if (const SDL_Rect pixels = ToPixels(rect, whole); !SDL_RectEmpty(&pixels))
                cleared.push_back(pixels);
        if (!cleared.empty())
            ClearRects(cleared);
        for (std::size_t batch = 0; batch < list.GetBatches().size(); ++batch)
            SubmitWithin(list, batch, [&](std::size_t shape) {
                return taken.still.Parts(shape, reach[shape].bounds, false, areas);
            });
    }

    /// Whether the layer is to be drawn again before this picture: when it has none of the cells, or the
    /// cells drawn again while it was stale there have added up to `kStaleCellsForLayer`.
    bool IsLayerDue(std::span<const std::uint64_t> contents, std::span<const Rect> areas) {
        int layerWidth = 0;
        int layerHeight = 0;
        if (!layer || layerContents.size() != contents.size() ||
            SDL_QueryTexture(layer.get(), nullptr, nullptr, &layerWidth, &layerHeight) != 0 ||
            layerWidth != area.w || layerHeight != area.h)
            return true;
        const int columns =
            static_cast<int>(std::ceil(static_cast<float>(area.w) / PictureChange::kStillCell));
        std::vector<bool> isCounted(contents.size(), false);
        for (const Rect& rect : areas) {
            const int left = static_cast<int>(rect.min.x / PictureChange::kStillCell);
            const int top = static_cast<int>(rect.min.y / PictureChange::kStillCell);
            const int right = static_cast<int>(std::ceil(rect.max.x / PictureChange::kStillCell));
            const int bottom = static_cast<int>(std::ceil(rect.max.y / PictureChange::kStillCell));
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column) {
                    const auto cell = static_cast<std::size_t>(row * columns + column);
                    if (cell < contents.size() && !isCounted[cell] && layerContents[cell] != contents[cell]) {
                        isCounted[cell] = true;
                        ++staleCells;
                    }
                }
        }
        return staleCells >= kStaleCellsForLayer;
    }

    SdlHandle<SDL_Renderer> renderer;
    TextureCache textures;
    RectPresenter presenter;
    /// With the `presenter`, whether the window's back buffer holds the picture as last shown.
    bool isKeptInWindow = false;
    ScenePainter painter;
    /// The picture as last shown, kept to draw over.
    SdlHandle<SDL_Texture> picture;
    std::vector<ShapeMark> shownShapes;
    /// What the picture will be once the prepared changes are shown.
    std::vector<ShapeMark> nextShown;
    /// The triangles of each shape as drawn in the picture shown, and as the prepared changes draw them.
    ShapeCorners shownCorners;
    ShapeCorners nextCorners;
    /// Of the window, for the picture prepared last.
    SDL_Rect area{};
    std::vector<SDL_Rect> changed;
    /// The shapes that have not changed for a while, drawn by themselves, cell by cell as
    /// `PictureChange::Still::Contents` marks them.
    SdlHandle<SDL_Texture> layer;
    std::vector<std::uint64_t> layerContents;
    /// Of each cell of the layer, the picture that last drew it, counted by `shownPictures`.
    std::vector<std::uint32_t> layerDrawnAt;
    std::uint32_t shownPictures = 0;
    /// The cells drawn again, picture by picture, while the layer was stale in them, since it was drawn.
    std::size_t staleCells = 0;
    std::vector<std::vector<std::size_t>> shapesOfBatch;
    /// The rectangles drawn again for each of the last pictures.
    std::deque<std::vector<Rect>> recentChanges;
    std::vector<Vertex> cutVertices;
    std::vector<int> cutIndices;
    std::vector<Vertex> sheetVertices;
    std::vector<Vertex> copyCorners;
    std::vector<int> copyIndices;
    const DrawList* prepared = nullptr;
    bool isRefreshDue = false;
    /// The kept picture is to be sent to the window whole at the next `Show`.
    bool isResendDue = false;
    bool hasShownAny = false;
};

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
    device.prepared = nullptr;
    if (SDL_RectEmpty(&area))
        return {};
    if (!SDL_RectEquals(&area, &device.area)) {
        device.picture.reset();
        device.isKeptInWindow = false;
    }
    device.isRefreshDue = device.isRefreshDue || !SDL_RectEquals(&area, &device.area);
    device.area = area;
    device.textures.SetPixelScale(PixelScale(area.h));
    device.prepared = &device.painter.Paint(Vec2(area.w, area.h), Pace::Running);
    device.changed = device.FindChange(*device.prepared, isPlayed ? 0.0f : PictureChange::kSlightMove);
    float changedPixels = 0;
    for (const SDL_Rect& rect : device.changed)
        changedPixels += static_cast<float>(rect.w) * static_cast<float>(rect.h);
    return {.isAny = !device.changed.empty() || device.isRefreshDue || device.isResendDue,
            .share = changedPixels / (static_cast<float>(area.w) * static_cast<float>(area.h))};
}

void Renderer::ShowBackdrop() {
    quorin::ShowBackdrop(m_Device->renderer.get());
}

void Renderer::Show() {
    if (!m_Device->prepared)
        return;
    m_Device->ShowChanged(*m_Device->prepared);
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

void Renderer::Refresh() {
    m_Device->isRefreshDue = true;
    m_Device->picture.reset();
    m_Device->isKeptInWindow = false;
}

Bitmap Renderer::ReadShown() {
    Device& device = *m_Device;
    SDL_Renderer* renderer = device.renderer.get();
    if (device.presenter.IsAvailable()) {
        if (!device.isKeptInWindow)
            return {};
        const SDL_Rect& area = device.area;
        Bitmap picture{area.w, area.h, std::vector<std::uint8_t>(sizeof(Texel) * area.w * area.h)};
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
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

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
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                         width * static_cast<int>(sizeof(Texel)));
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

std::int64_t Renderer::CountArtTexels() const {
    return m_Device->textures.CountHeldTexels();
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
