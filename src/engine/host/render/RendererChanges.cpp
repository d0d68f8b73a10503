#include "engine/host/render/RendererDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/host/render/Backdrop.h"

namespace quorin {

namespace {

/// A shape shown unchanged this many times joins the layer of still shapes: about a second of an idle
/// scene, so that what moves now and then does not go in and out of it at every step.
constexpr std::uint32_t kSettledPictures = 12;

/// The layer is drawn again once this many cells have been drawn again while it was stale in them, counted
/// picture by picture: in the idle hall about every tenth picture, where drawing it at every one cost the
/// driver a scene of its own each time.
constexpr std::size_t kStaleCellsForLayer = 256;

SDL_Rect ToPixels(const Rect& rect, const SDL_Rect& within) {
    const SDL_Rect rounded{static_cast<int>(std::floor(rect.min.x)), static_cast<int>(std::floor(rect.min.y)),
                           static_cast<int>(std::ceil(rect.max.x) - std::floor(rect.min.x)),
                           static_cast<int>(std::ceil(rect.max.y) - std::floor(rect.min.y))};
    SDL_Rect clipped{};
    return SDL_IntersectRect(&rounded, &within, &clipped) ? clipped : SDL_Rect{};
}

} // namespace

template <class Parts>
void Renderer::Device::SubmitWithin(const DrawList& list, std::size_t batchIndex, const Parts& partsOf) {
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

void Renderer::Device::UpdateLayer(const DrawList& list, const PictureChange::Still& still,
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
        SubmitWithin(list, batch,
                     [&](std::size_t shape) { return still.Parts(shape, reach[shape].bounds, true, areas); });
}

std::vector<SDL_Rect> Renderer::Device::FindChange(const DrawList& list, float slightMove) {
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

void Renderer::Device::KeepPictureOfSize(int width, int height) {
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

void Renderer::Device::ShowChanged(const DrawList& list) {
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

void Renderer::Device::ShowChangedInWindow(const DrawList& list) {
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

void Renderer::Device::ShowChangedInPicture(const DrawList& list) {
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

void Renderer::Device::DrawChanged(const DrawList& list, SDL_Texture* target) {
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

bool Renderer::Device::IsLayerDue(std::span<const std::uint64_t> contents, std::span<const Rect> areas) {
    int layerWidth = 0;
    int layerHeight = 0;
    if (!layer || layerContents.size() != contents.size() ||
        SDL_QueryTexture(layer.get(), nullptr, nullptr, &layerWidth, &layerHeight) != 0 ||
        layerWidth != area.w || layerHeight != area.h)
        return true;
    const int columns = static_cast<int>(std::ceil(static_cast<float>(area.w) / PictureChange::kStillCell));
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

} // namespace quorin
