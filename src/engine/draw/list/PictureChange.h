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
class PictureChange {
public:
    /// Of each edge, in pixels.
    static constexpr float kSlightMove = 0.34f;
    /// Of each channel, out of 255.
    static constexpr int kSlightShade = 3;

    struct Result {
        /// Rectangles of whole cells to draw again.
        std::vector<Rect> areas;
        /// What the picture is once they are drawn, to be found changes against next time.
        std::vector<ShapeMark> shown;
    };

    /// Changes are gathered on a grid of square cells this many pixels wide.
    static constexpr float kCell = 32;
    /// Each rectangle costs a pass over the shapes in it; past this many the cells grow.
    static constexpr std::size_t kMostAreas = 48;

    /// Rectangles of whole cells of a picture of `size` pixels. `isRewritten` tells whether a live texture's
    /// texels have changed since `shown` was drawn.
    static Result Find(std::span<const ShapeMark> shown, std::span<const ShapeMark> next,
                       const std::function<bool(const LiveTexture*)>& isRewritten, Vec2 size);

    /// Which shapes may be drawn once into a layer kept under the others: those shown unchanged for at least
    /// `settled` pictures that lie, within the `changing` rectangles, under no shape that may not. Where
    /// those rectangles are drawn again, copying the layer and drawing the rest over it in order gives the
    /// picture that drawing all of them would.
    static std::vector<bool> FindStill(std::span<const ShapeMark> shapes, std::span<const Rect> changing,
                                       Vec2 size, std::uint32_t settled);

    /// The cells that the rectangles touch, as few rectangles: a run of cells in a row, joined with the
    /// runs below it of the same width.
    static std::vector<Rect> Gather(std::span<const Rect> changed, Vec2 size);
};

} // namespace quorin
