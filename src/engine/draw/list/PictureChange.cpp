/*
 * Compares two pictures by the marks of their shapes, to draw again only what differs and to reuse
 * a layer of shapes that have stopped changing. `Find` matches the shapes and gathers the changed
 * areas. `FindStill` works out on a grid of cells which shapes can be in the layer, and `Contents`
 * hashes what each cell of it holds. `TakeFromLayer` later follows the same hashes to see where
 * the layer can be copied. These steps must agree on the padding, the cells and the order of the
 * shapes, or the hashes would not meet.
 */
#include "engine/draw/list/PictureChange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

namespace quorin {
namespace {

/// A pixel more on each side, for the filter's reach past the edge.
Rect Padded(const Rect& bounds) {
    // Whole pixels come first, then the extra one: 10.4 to 20.2 becomes 9 to 22.
    return Rect{glm::floor(bounds.min) - 1.0f, glm::ceil(bounds.max) + 1.0f};
}

// The defaults make an empty range, with the last cell before the first, so that loops over it do
// nothing.
struct CellRange {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
};

/// Of the cells of `range` on a grid of `cell` pixels, those for which `isIn` holds, as few rectangles: a run
/// of cells in a row, joined with the run above it of the same columns.
template <class IsIn>
std::vector<Rect> JoinedCells(const CellRange& range, float cell, Vec2 size, const IsIn& isIn) {
    const auto corner = [&](int column, int row) {
        // The cells at the right and bottom may reach past the picture, so their corners are cut
        // to its size.
        return glm::min(Vec2(static_cast<float>(column), static_cast<float>(row)) * cell, size);
    };
    // A run of touched cells, from `begin` up to but without `end`, and the index of its rectangle
    // in `cells`. An index stays good when the vector grows, where a pointer would not.
    struct Run {
        int begin;
        int end;
        std::size_t part;
    };
    std::vector<Rect> cells;
    std::vector<Run> above;
    std::vector<Run> runs;
    for (int row = range.top; row <= range.bottom; ++row) {
        runs.clear();
        for (int column = range.left; column <= range.right; ++column) {
            if (!isIn(column, row))
                continue;
            const int begin = column;
            while (column <= range.right && isIn(column, row))
                ++column;
            // Only a run with the same two ends can make the rectangle above taller. Columns 2 to
            // 4 in two rows give one rectangle, but columns 2 to 5 in the second row start
            // another.
            const auto same = std::ranges::find_if(
                above, [&](const Run& run) { return run.begin == begin && run.end == column; });
            if (same != above.end()) {
                cells[same->part].max.y = corner(0, row + 1).y;
                runs.push_back({begin, column, same->part});
            } else {
                cells.push_back({corner(begin, row), corner(column, row + 1)});
                runs.push_back({begin, column, cells.size() - 1});
            }
        }
        // Only the row just done is kept, so a row without touched cells ends every rectangle
        // above it.
        std::swap(above, runs);
    }
    return cells;
}

std::vector<Rect> GatherOnCells(std::span<const Rect> changed, Vec2 size, float cell) {
    // At least one cell each way, so that a picture without size still has a valid grid.
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
    std::vector<bool> isTouched(static_cast<std::size_t>(columns * rows), false);
    const auto cellOf = [&](float position, int count) {
        return std::clamp(static_cast<int>(std::floor(position / cell)), 0, count - 1);
    };
    for (const Rect& area : changed) {
        // Areas off the picture have to go before the clamping in `cellOf`, which would otherwise
        // move them into the cells at its edge.
        if (area.IsEmpty() || area.max.x <= 0 || area.max.y <= 0 || area.min.x >= size.x ||
            area.min.y >= size.y)
            continue;
        // A rectangle that ends on a cell's edge does not reach into that cell.
        const int lastColumn = cellOf(std::nextafter(area.max.x, area.min.x), columns);
        // With cells of 16 pixels, an area that ends at 32 has its last point just below 32, in
        // cell 1 and not in cell 2.
        const int lastRow = cellOf(std::nextafter(area.max.y, area.min.y), rows);
        for (int row = cellOf(area.min.y, rows); row <= lastRow; ++row)
            for (int column = cellOf(area.min.x, columns); column <= lastColumn; ++column)
                isTouched[static_cast<std::size_t>(row * columns + column)] = true;
    }

    return JoinedCells(
        {.left = 0, .right = columns - 1, .top = 0, .bottom = rows - 1}, cell, size,
        [&](int column, int row) { return isTouched[static_cast<std::size_t>(row * columns + column)]; });
}

} // namespace

// Looks first for the same look, then for the same art that has moved or changed shade only
// slightly. A shape without a match is drawn again where it is now, and a shown shape that nothing
// matched is drawn over where it was. Both areas are needed, the second to uncover what lay
// beneath.
PictureChange::Result PictureChange::Find(std::span<const ShapeMark> shown, std::span<const ShapeMark> next,
                                          const std::function<bool(const LiveTexture*)>& isRewritten,
                                          Vec2 size, float slightMove) {
    // Each hash with where it comes in the picture shown, in the order of both: the first place of a hash at
    // or after the last match is found by halving. Every place before that match is passed, and none after
    // it is matched yet.
    using Place = std::pair<std::uint64_t, std::size_t>;
    std::vector<Place> looks;
    std::vector<Place> arts;
    looks.reserve(shown.size());
    arts.reserve(shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index) {
        looks.emplace_back(shown[index].look, index);
        arts.emplace_back(shown[index].art, index);
    }
    std::ranges::sort(looks);
    std::ranges::sort(arts);
    const auto firstFrom = [](const std::vector<Place>& places, std::uint64_t hash,
                              std::size_t earliest) -> std::optional<std::size_t> {
        // Pairs sort by hash and then by place, so the lower bound is the first place of this hash
        // that is not before `earliest`. Looking for a hash at places 1, 4 and 9 from 3 on finds
        // 4.
        const auto found = std::ranges::lower_bound(places, Place(hash, earliest));
        if (found == places.end() || found->first != hash)
            return std::nullopt;
        return found->second;
    };
    const auto isSlight = [slightMove](const ShapeMark& was, const ShapeMark& is) {
        const Vec2 moved =
            glm::max(glm::abs(is.bounds.min - was.bounds.min), glm::abs(is.bounds.max - was.bounds.max));
        const auto shade = [&](std::uint8_t Texel::* channel) {
            return std::abs(int{is.color.*channel} - int{was.color.*channel});
        };
        // The comparison is strict, so with a `slightMove` of 0 no shape passes, not even one that
        // has not moved.
        return std::max(moved.x, moved.y) < slightMove &&
               std::max({shade(&Texel::r), shade(&Texel::g), shade(&Texel::b), shade(&Texel::a)}) <=
                   kSlightShade;
    };

    Result result;
    result.shown.reserve(next.size());
    result.matched.reserve(next.size());
    std::vector<bool> isMatched(shown.size(), false);
    std::vector<Rect> changed;
    // Shapes are matched in order, so that the shapes kept lie over one another as they did.
    std::size_t earliest = 0;
    for (const ShapeMark& mark : next) {
        std::optional<std::size_t> match;
        // A rewritten live texture keeps its address and therefore the look of its shapes, so the
        // hashes cannot show the change. Such a shape is left unmatched.
        if (!mark.live || !isRewritten(mark.live)) {
            match = firstFrom(looks, mark.look, earliest);
            // Only the first place of the same art is tried. If that one is too far off, the shape
            // is drawn again, even if a later one would have been near enough.
            if (!match)
                if (const auto same = firstFrom(arts, mark.art, earliest);
                    same && isSlight(shown[*same], mark))
                    match = same;
        }
        if (!match) {
            changed.push_back(Padded(mark.bounds));
            result.shown.push_back(mark);
            result.matched.push_back(kUnmatched);
            continue;
        }
        isMatched[*match] = true;
        // If A, B, C were shown and A, C, B come next, A and C match and B does not, because its
        // old place is already passed. B is then drawn again, as its change of order requires.
        earliest = *match + 1;
        // Keeps the mark as it was drawn, not as it is now, so that small moves add up when this
        // result is passed as `shown` next time. With a `slightMove` of 0.5, a shape that creeps
        // 0.2 each time is kept at 0.2 and 0.4 and drawn again at 0.6.
        result.shown.push_back(shown[*match]);
        result.matched.push_back(*match);
        ShapeMark& kept = result.shown.back();
        // Stops at the largest number, since wrapping round to 0 would make a long unchanged shape
        // look new.
        if (kept.sameFor < std::numeric_limits<std::uint32_t>::max())
            ++kept.sameFor;
    }
    // Where a piece of a drawing is drawn again, so are those of its pieces that have crept: left as they
    // were shown, they would no longer meet it, and a gap or an overlap would run along their edges.
    for (std::size_t first = 0; first < next.size();) {
        std::size_t end = first + 1;
        // Shapes numbered 0 do not join, so each of them is a group of one.
        while (next[first].whole != 0 && end < next.size() && next[end].whole == next[first].whole)
            ++end;
        const auto pieces = std::views::iota(first, end);
        if (std::ranges::any_of(pieces,
                                [&](std::size_t piece) { return result.matched[piece] == kUnmatched; }))
            for (const std::size_t piece : pieces)
                if (const std::size_t match = result.matched[piece];
                    match != kUnmatched && shown[match].look != next[piece].look) {
                    // Giving up the match makes the loop below add the old bounds too, so this has
                    // to run before it.
                    isMatched[match] = false;
                    changed.push_back(Padded(next[piece].bounds));
                    result.shown[piece] = next[piece];
                    result.matched[piece] = kUnmatched;
                }
        first = end;
    }
    for (std::size_t index = 0; index < shown.size(); ++index)
        if (!isMatched[index])
            changed.push_back(Padded(shown[index].bounds));
    result.areas = Gather(changed, size);
    return result;
}

namespace {

/// The cells of the still grid that a rectangle touches, or none when it lies off the picture.
CellRange CellsOf(const Rect& bounds, Vec2 size, int columns, int rows) {
    constexpr float kCell = PictureChange::kStillCell;
    if (bounds.IsEmpty() || bounds.max.x <= 0 || bounds.max.y <= 0 || bounds.min.x >= size.x ||
        bounds.min.y >= size.y)
        return {};
    const auto cellOf = [](float position, int count) {
        return std::clamp(static_cast<int>(std::floor(position / kCell)), 0, count - 1);
    };
    // A rectangle that ends on a cell's edge does not reach into that cell.
    return {cellOf(bounds.min.x, columns), cellOf(std::nextafter(bounds.max.x, bounds.min.x), columns),
            cellOf(bounds.min.y, rows), cellOf(std::nextafter(bounds.max.y, bounds.min.y), rows)};
}

/// The hash of a cell of the layer that holds nothing, and of one that holds a shape more.
constexpr std::uint64_t kEmptyCell = 0x9e3779b97f4a7c15ull;

// The result depends on the order of the looks as well as on which they are, so two shapes that
// swap places give a cell another hash.
std::uint64_t WithLook(std::uint64_t hash, std::uint64_t look) {
    return (hash ^ look) * 0x100000001b3ull + (hash >> 29);
}

/// The still cells of `range` for which `isIn` holds, as `JoinedCells` gives them, cut to `areas`.
template <class IsIn>
std::vector<Rect> CellsWithin(const CellRange& range, Vec2 size, std::span<const Rect> areas,
                              const IsIn& isIn) {
    const std::vector<Rect> cells = JoinedCells(range, PictureChange::kStillCell, size, isIn);
    std::vector<Rect> parts;
    for (const Rect& cell : cells)
        for (const Rect& area : areas) {
            const Rect part{glm::max(cell.min, area.min), glm::min(cell.max, area.max)};
            // Drops parts that merely touch an area and have no width or height. Cells do not
            // overlap each other, so the parts overlap only if the areas do.
            if (part.min.x < part.max.x && part.min.y < part.max.y)
                parts.push_back(part);
        }
    return parts;
}

} // namespace

// Finds for each cell in `areas` how many of the first shapes the layer already shows there, and
// puts that number in `limit`. Cells with a number above 0 are copied from the layer and the
// others are cleared, so that together they make up the areas.
PictureChange::Taken PictureChange::TakeFromLayer(std::span<const ShapeMark> shapes,
                                                  std::span<const std::uint64_t> held,
                                                  std::span<const std::uint32_t> heldFor,
                                                  std::span<const Rect> areas, Vec2 size) {
    Taken taken;
    Still& still = taken.still;
    still.size = size;
    still.columns = std::max(1, static_cast<int>(std::ceil(size.x / kStillCell)));
    still.rows = std::max(1, static_cast<int>(std::ceil(size.y / kStillCell)));
    still.isSettled.assign(shapes.size(), true);
    const auto cellCount = static_cast<std::size_t>(still.columns * still.rows);
    still.limit.assign(cellCount, 0);
    // Each cell drawn again follows the looks of its shapes in order until they hash as the layer's do, or a
    // shape has changed since the layer was drawn there.
    enum class Search : std::uint8_t { Skipped, Going, Ended };
    std::vector<Search> search(cellCount, Search::Skipped);
    std::vector<std::uint64_t> hash(cellCount, kEmptyCell);
    // Without a layer of this picture's cells, every cell drawn again is drawn whole.
    const bool isHeld = held.size() == cellCount && heldFor.size() == cellCount;
    for (const Rect& area : areas) {
        const CellRange range = CellsOf(area, size, still.columns, still.rows);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column) {
                const auto cell = static_cast<std::size_t>(row * still.columns + column);
                // A cell that holds nothing in the layer has nothing to copy, so its search ends
                // at once with the limit 0.
                search[cell] = isHeld && held[cell] != kEmptyCell ? Search::Going : Search::Ended;
            }
    }
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const ShapeMark& shape = shapes[index];
        // The same padding as in `Contents`. With another reach, a cell would follow other shapes
        // than those hashed for the layer, and would not match.
        const CellRange range = CellsOf(Padded(shape.bounds), size, still.columns, still.rows);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column) {
                const auto cell = static_cast<std::size_t>(row * still.columns + column);
                if (search[cell] != Search::Going)
                    continue;
                // The look alone misses new texels in a live texture, but `sameFor` starts again
                // from 0 when its shape is drawn again. If the layer has held the cell for 5
                // pictures and the shape has been the same for 3, the cell cannot be copied.
                if (shape.sameFor < heldFor[cell]) {
                    search[cell] = Search::Ended;
                    continue;
                }
                hash[cell] = WithLook(hash[cell], shape.look);
                if (hash[cell] == held[cell]) {
                    // If the layer holds shapes 0 and 2 in this cell, the hash meets after shape 2
                    // and the limit is 3. A later shape 5 is not in the copy.
                    still.limit[cell] = index + 1;
                    search[cell] = Search::Ended;
                }
            }
    }
    // A search that is still going after the last shape never met the hash of the layer. It counts
    // as drawn with the limit 0, so its cell is cleared like one that ended early.
    const auto isDrawn = [&](int column, int row) {
        return search[static_cast<std::size_t>(row * still.columns + column)] != Search::Skipped;
    };
    const CellRange whole{.left = 0, .right = still.columns - 1, .top = 0, .bottom = still.rows - 1};
    taken.copied = CellsWithin(whole, size, areas, [&](int column, int row) {
        return isDrawn(column, row) &&
               still.limit[static_cast<std::size_t>(row * still.columns + column)] > 0;
    });
    taken.cleared = CellsWithin(whole, size, areas, [&](int column, int row) {
        return isDrawn(column, row) &&
               still.limit[static_cast<std::size_t>(row * still.columns + column)] == 0;
    });
    return taken;
}

// Sets a limit only in cells that are changing: the index of the first shape there that is not
// settled. With shapes 0 and 1 settled, 2 not and 3 settled again, the limit is 2, as shape 3 lies
// over one that may still change.
PictureChange::Still PictureChange::FindStill(std::span<const ShapeMark> shapes,
                                              std::span<const Rect> changing, Vec2 size,
                                              std::uint32_t settled) {
    Still still;
    still.size = size;
    still.columns = std::max(1, static_cast<int>(std::ceil(size.x / kStillCell)));
    still.rows = std::max(1, static_cast<int>(std::ceil(size.y / kStillCell)));
    constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
    // Marks a changing cell for which no unsettled shape has been found yet. It is far above the
    // index of a real shape, so the two cannot be mixed up.
    constexpr std::size_t kChanging = kUnlimited - 1;
    std::vector<std::size_t>& limit = still.limit;
    limit.assign(static_cast<std::size_t>(still.columns * still.rows), kUnlimited);
    const auto at = [&](int column, int row) -> std::size_t& {
        return limit[static_cast<std::size_t>(row * still.columns + column)];
    };
    for (const Rect& area : changing) {
        const CellRange range = CellsOf(area, size, still.columns, still.rows);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                at(column, row) = kChanging;
    }
    still.isSettled.resize(shapes.size());
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        still.isSettled[index] = shapes[index].sameFor >= settled;
        if (still.isSettled[index])
            continue;
        const CellRange range = CellsOf(Padded(shapes[index].bounds), size, still.columns, still.rows);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                if (at(column, row) == kChanging)
                    at(column, row) = index;
    }
    // Cells that change although all their shapes are settled get no limit, and the mark must not
    // be left in the result as if it were an index.
    for (std::size_t& cell : limit)
        if (cell == kChanging)
            cell = kUnlimited;
    return still;
}

// `shapes` must be the list that this was made from, since `isSettled` is read by the same index.
// A cell that takes in no shape keeps `kEmptyCell`, the value by which `TakeFromLayer` knows that
// there is nothing to copy.
std::vector<std::uint64_t> PictureChange::Still::Contents(std::span<const ShapeMark> shapes) const {
    std::vector<std::uint64_t> contents(limit.size(), kEmptyCell);
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        if (!isSettled[index])
            continue;
        const CellRange range = CellsOf(Padded(shapes[index].bounds), size, columns, rows);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                if (IsIn(index, column, row)) {
                    std::uint64_t& hash = contents[static_cast<std::size_t>(row * columns + column)];
                    hash = WithLook(hash, shapes[index].look);
                }
    }
    return contents;
}

std::vector<Rect> PictureChange::Still::Parts(std::size_t shape, const Rect& bounds, bool inLayer,
                                              std::span<const Rect> areas) const {
    const Rect reach = Padded(bounds);
    // A quick way out for shapes away from all areas, before any cells are joined.
    if (std::ranges::none_of(areas, [&](const Rect& area) { return area.Overlaps(reach); }))
        return {};
    // For one shape, the calls with `inLayer` true and false choose opposite cells, so between
    // them they cover its reach within the areas without drawing a cell twice.
    return CellsWithin(CellsOf(reach, size, columns, rows), size, areas,
                       [&](int column, int row) { return IsIn(shape, column, row) == inLayer; });
}

// Starts with small cells, which fit the changes closely, and doubles them while they give too
// many areas. It ends at the latest when one cell covers the picture, which gives one area at
// most: for 1000 by 600 pixels, at the first cell of 1000 or more. Without changes, the first
// round returns no areas.
std::vector<Rect> PictureChange::Gather(std::span<const Rect> changed, Vec2 size) {
    for (float cell = kCell;; cell *= 2) {
        std::vector<Rect> areas = GatherOnCells(changed, size, cell);
        if (areas.size() <= kMostAreas || cell >= std::max(size.x, size.y))
            return areas;
    }
}

} // namespace quorin
