#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/draw/list/PictureChange.h"
#include "engine/draw/list/ScenePainter.h"
#include "engine/host/render/Renderer.h"
#include "engine/host/render/TextureCache.h"
#include "engine/host/render/x11/RectPresenter.h"

// The renderer's device: what it draws with and keeps between pictures. Its drawing is in
// RendererDrawing.cpp, the picture kept and drawn over where it changed in RendererChanges.cpp.

namespace quorin {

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

struct Renderer::Device {
    Device(SdlHandle<SDL_Renderer> opened, SDL_Window* window)
        : renderer(std::move(opened)),
          textures(renderer.get()),
          presenter(window),
          flushDriver(FindDriverFlush(renderer.get())) {}

    using DriverCall = void (*)();

    /// `glFlush` where the renderer draws through OpenGL, else null.
    static DriverCall FindDriverFlush(SDL_Renderer* renderer);

    /// Counts a run of triangles handed to SDL, and once `kMostQueuedRuns` wait, has the driver draw them.
    /// A software driver holds every run queued, sorted into the tiles that it covers, until it draws them:
    /// the frames of a wing, handed to it whole, took it MiB that the heap kept afterwards. Drawing on the
    /// game's own thread (see `Window`), the driver has drawn them when told to.
    void CountRun();

    /// The whole picture into `area` of the target, and the backdrop around it.
    void Submit(const DrawList& list, const SDL_Rect& area);

    /// The parts of the target beside `area`.
    std::vector<SDL_Rect> BarsBeside(const SDL_Rect& area) const;

    /// A page's art is drawn from the sheets that hold its sprites: each triangle from its sprite's, in
    /// the order given, a run of triangles of one sheet at a time.
    void DrawTriangles(const TextureKey& key, std::span<const Vertex> vertices, std::span<const int> indices);

    /// The shapes of a batch, each cut to the rectangles that `partsOf` gives it (which do not overlap), in
    /// one call: a pass for each rectangle would cost the driver its setting up of every call again.
    template <class Parts>
    void SubmitWithin(const DrawList& list, std::size_t batchIndex, const Parts& partsOf);

    /// The shapes of each batch in order.
    void SortShapesIntoBatches(const DrawList& list);

    static std::vector<Rect> ToAreas(std::span<const SDL_Rect> rects);

    /// Clears the rectangles of the target to the backdrop.
    void ClearRects(std::span<const SDL_Rect> rects);

    /// Brings the layer of still shapes up to date with `still`, whose cells hold `contents`, drawing it
    /// again only in the cells whose shapes there have changed since it was drawn.
    void UpdateLayer(const DrawList& list, const PictureChange::Still& still,
                     std::span<const ShapeMark> reach, std::vector<std::uint64_t> contents);

    /// The rectangles of `source` to the same rectangles of the target, in one call: a copy each cost the
    /// driver its setting up of a call for every rectangle. The source is sampled at its texels' centres.
    void CopyRects(SDL_Texture* source, std::span<const SDL_Rect> rects);

    SdlHandle<SDL_Texture> MakeTarget(int width, int height, const char* what);

    /// The part of a triangle inside the rectangle. Its texture coordinates follow its corners linearly, so
    /// the cut draws each pixel as the whole triangle would. The rectangles do not overlap, and lie on whole
    /// pixels, so no pixel is drawn twice.
    void AddCut(const std::array<Vertex, 3>& triangle, const Rect& bounds, const Rect& area);

    /// Where the prepared picture differs from the one kept, in pixels of the picture.
    std::vector<SDL_Rect> FindChange(const DrawList& list, float slightMove);

    void KeepPictureOfSize(int width, int height);

    /// Whether a picture is kept to draw the next one over.
    bool IsKept() const { return presenter.IsAvailable() ? isKeptInWindow : picture != nullptr; }

    /// Draws the changed rectangles over the kept picture and shows it.
    void ShowChanged(const DrawList& list);

    /// The window's back buffer keeps the picture: the changes are drawn there, and only they are shown.
    void ShowChangedInWindow(const DrawList& list);

    void ShowChangedInPicture(const DrawList& list);

    /// What has not changed for a while is kept in a layer of its own, so that where the picture changes
    /// only the shapes over it are drawn again, over the layer copied beneath them. Draws into `target`,
    /// or into the window's picture when it is null.
    void DrawChanged(const DrawList& list, SDL_Texture* target);

    /// Whether the layer is to be drawn again before this picture: when it has none of the cells, or the
    /// cells drawn again while it was stale there have added up to `kStaleCellsForLayer`.
    bool IsLayerDue(std::span<const std::uint64_t> contents, std::span<const Rect> areas);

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
    DriverCall flushDriver = nullptr;
    /// The runs handed to SDL since the driver was last told to draw them, and the most there have been.
    int queuedRuns = 0;
    int mostQueuedRuns = 0;
    const DrawList* prepared = nullptr;
    bool isRefreshDue = false;
    /// The kept picture is to be sent to the window whole at the next `Show`.
    bool isResendDue = false;
    bool hasShownAny = false;
};

} // namespace quorin
