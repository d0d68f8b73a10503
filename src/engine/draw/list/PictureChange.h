#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/draw/list/DrawList.h"

namespace quorin {

/// Where a picture differs from the one shown before it, so that only those pixels need drawing again.
///
/// A shape of the same look in both, in the same order relative to the others that both share, draws the
/// same pixels; every other shape, in either picture, marks its bounds as changed. Outside them the two
/// pictures are therefore the same. A shape of the same art that has moved by less than `kSlightMove` and
/// changed colour by no more than `kSlightShade` counts as the same, but is remembered as it was shown, so
/// that such changes add up until they are worth drawing: a slow animation is drawn a few times a second.
/// Where the picture is drawn again anyway, such a shape is drawn as it was shown (`Result::matched` says
/// which shape of the picture shown it is), so that no seam runs through it and the change goes no further.
/// The pieces of one drawing (`ShapeMark::whole`) are left as shown only together: where one is drawn
/// again, those that have crept are drawn where they now are too, so that their edges still meet.
class PictureChange {
public:
    /// Of each edge, in pixels. A coin that swells and shrinks by two pixels, or a seated guest's bob, is
    /// drawn in steps of a pixel, at a few pictures a second rather than at every one.
    static constexpr float kSlightMove = 1.0f;
    /// Of each channel, out of 255.
    static constexpr int kSlightShade = 3;

    static constexpr std::size_t kUnmatched = static_cast<std::size_t>(-1);

    struct Result {
        /// Rectangles of whole cells to draw again.
        std::vector<Rect> areas;
        /// What the picture is once they are drawn, to be found changes against next time.
        std::vector<ShapeMark> shown;
        /// Of each shape of `next`, the shape of `shown` that it is matched with, or `kUnmatched`. Where
        /// `shown` differs from `next`, the shape has crept and is to be drawn as that one was.
        std::vector<std::size_t> matched;
    };

    /// Changes are gathered on a grid of square cells this many pixels wide: those of the stillness, so
    /// that a walker's step draws little more than the pixels it changes.
    static constexpr float kCell = 16;
    /// Each rectangle costs a pass over the shapes in it; past this many the cells grow.
    static constexpr std::size_t kMostAreas = 48;

    /// Rectangles of whole cells of a picture of `size` pixels. `isRewritten` tells whether a live texture's
    /// texels have changed since `shown` was drawn. A shape counts as unchanged while it has crept by less
    /// than `slightMove` (and its colour by no more than `kSlightShade`): at 0 every shape is drawn exactly
    /// as it is, and one that had crept is drawn where it now is at once.
    static Result Find(std::span<const ShapeMark> shown, std::span<const ShapeMark> next,
                       const std::function<bool(const LiveTexture*)>& isRewritten, Vec2 size,
                       float slightMove = kSlightMove);

    /// Stillness is decided on a grid of square cells this many pixels wide.
    static constexpr float kStillCell = 16;

    /// Where each shape lies in a layer kept under the others, cell by cell. In a cell where the picture
    /// may be drawn again, the layer holds the shapes under the first one there that has changed in the last
    /// pictures, and the rest are drawn over it in their order: copying the layer and drawing them gives the
    /// picture that drawing all of them would. A shape that lies over a changing one in one corner is thus
    /// taken from the layer everywhere else.
    struct Still {
        Vec2 size;
        int columns = 0;
        int rows = 0;
        /// Of each shape, whether it has been shown unchanged for long enough to join the layer.
        std::vector<bool> isSettled;
        /// Of each cell, the shapes before this one may lie in the layer there.
        std::vector<std::size_t> limit;

        bool IsIn(std::size_t shape, int column, int row) const {
            return isSettled[shape] && shape < limit[static_cast<std::size_t>(row * columns + column)];
        }
        /// Of each cell, a hash of the looks of the shapes that the layer holds there, in order: where it
        /// is the same as when the layer was drawn, the layer holds the same pixels there.
        std::vector<std::uint64_t> Contents(std::span<const ShapeMark> shapes) const;
        /// The parts of `areas` within the cells of a shape of `bounds` where it lies in the layer
        /// (`inLayer`) or is drawn over it; they overlap neither each other nor anything outside `areas`.
        std::vector<Rect> Parts(std::size_t shape, const Rect& bounds, bool inLayer,
                                std::span<const Rect> areas) const;
    };

    /// Decides `Still` for shapes shown unchanged for at least `settled` pictures. Within the `changing`
    /// rectangles, a cell's layer ends under its first shape that has not settled; elsewhere it holds every
    /// shape that has, since it is not copied there until those rectangles change and it is decided again.
    static Still FindStill(std::span<const ShapeMark> shapes, std::span<const Rect> changing, Vec2 size,
                           std::uint32_t settled);

    /// What a layer drawn some pictures ago still gives where the picture is drawn again.
    struct Taken {
        /// Of each cell, how many of the shapes from the first the layer holds as they are now: those under
        /// `still.limit` are copied from it (`Still::IsIn`), and the rest drawn over them.
        Still still;
        /// The parts of the rectangles drawn again that are copied from the layer, and those cleared to the
        /// backdrop, where it holds nothing that is still right; they do not overlap.
        std::vector<Rect> copied;
        std::vector<Rect> cleared;
    };

    /// Of each cell within `areas`, how many of `shapes` from the first are just what the layer holds there:
    /// `held` hashes the looks it was drawn with, as `Still::Contents` does, and `heldFor` counts the
    /// pictures since; a shape counts only if it has been shown unchanged for at least as long (a live
    /// texture's texels may change under the same look). Where the layer holds anything else, a shape that
    /// has changed or gone since or shapes over one that has come, the cell is cleared and drawn whole.
    static Taken TakeFromLayer(std::span<const ShapeMark> shapes, std::span<const std::uint64_t> held,
                               std::span<const std::uint32_t> heldFor, std::span<const Rect> areas,
                               Vec2 size);

    /// The cells that the rectangles touch, as few rectangles: a run of cells in a row, joined with the
    /// runs below it of the same width.
    static std::vector<Rect> Gather(std::span<const Rect> changed, Vec2 size);
};

} // namespace quorin
