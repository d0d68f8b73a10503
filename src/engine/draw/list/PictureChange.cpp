#include "engine/draw/list/PictureChange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace quorin {
namespace {

/// A pixel more on each side, for the filter's reach past the edge.
Rect Padded(const Rect& bounds) {
    return Rect{glm::floor(bounds.min) - 1.0f, glm::ceil(bounds.max) + 1.0f};
}

std::vector<Rect> GatherOnCells(std::span<const Rect> changed, Vec2 size, float cell) {
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
    std::vector<bool> isTouched(static_cast<std::size_t>(columns * rows), false);
    const auto cellOf = [&](float position, int count) {
        return std::clamp(static_cast<int>(std::floor(position / cell)), 0, count - 1);
    };
    for (const Rect& area : changed) {
        if (area.IsEmpty() || area.max.x <= 0 || area.max.y <= 0 || area.min.x >= size.x ||
            area.min.y >= size.y)
            continue;
        // A rectangle that ends on a cell's edge does not reach into that cell.
        const int lastColumn = cellOf(std::nextafter(area.max.x, area.min.x), columns);
        const int lastRow = cellOf(std::nextafter(area.max.y, area.min.y), rows);
        for (int row = cellOf(area.min.y, rows); row <= lastRow; ++row)
            for (int column = cellOf(area.min.x, columns); column <= lastColumn; ++column)
                isTouched[static_cast<std::size_t>(row * columns + column)] = true;
    }

    const auto corner = [&](int column, int row) {
        return glm::min(Vec2(static_cast<float>(column), static_cast<float>(row)) * cell, size);
    };
    struct Run {
        int begin;
        int end;
        std::size_t area;
    };
    std::vector<Rect> areas;
    std::vector<Run> above;
    for (int row = 0; row < rows; ++row) {
        std::vector<Run> runs;
        for (int column = 0; column < columns; ++column) {
            if (!isTouched[static_cast<std::size_t>(row * columns + column)])
                continue;
            const int begin = column;
            while (column < columns && isTouched[static_cast<std::size_t>(row * columns + column)])
                ++column;
            const auto same = std::ranges::find_if(
                above, [&](const Run& run) { return run.begin == begin && run.end == column; });
            if (same != above.end()) {
                areas[same->area].max.y = corner(0, row + 1).y;
                runs.push_back({begin, column, same->area});
            } else {
                areas.push_back({corner(begin, row), corner(column, row + 1)});
                runs.push_back({begin, column, areas.size() - 1});
            }
        }
        above = std::move(runs);
    }
    return areas;
}

} // namespace

PictureChange::Result PictureChange::Find(std::span<const ShapeMark> shown, std::span<const ShapeMark> next,
                                          const std::function<bool(const LiveTexture*)>& isRewritten,
                                          Vec2 size) {
    // For each hash, where it comes in the picture shown, and how many of those lie behind the last match.
    struct Places {
        std::vector<std::size_t> indices;
        std::size_t passed = 0;

        /// The first place at or after `earliest` that is not yet matched.
        std::optional<std::size_t> From(std::size_t earliest, const std::vector<bool>& isMatched) {
            while (passed < indices.size() && indices[passed] < earliest)
                ++passed;
            for (std::size_t at = passed; at < indices.size(); ++at)
                if (!isMatched[indices[at]])
                    return indices[at];
            return std::nullopt;
        }
    };
    std::unordered_map<std::uint64_t, Places> looks;
    std::unordered_map<std::uint64_t, Places> arts;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        looks[shown[index].look].indices.push_back(index);
        arts[shown[index].art].indices.push_back(index);
    }
    const auto isSlight = [](const ShapeMark& was, const ShapeMark& is) {
        const Vec2 moved =
            glm::max(glm::abs(is.bounds.min - was.bounds.min), glm::abs(is.bounds.max - was.bounds.max));
        const auto shade = [&](std::uint8_t Texel::* channel) {
            return std::abs(int{is.color.*channel} - int{was.color.*channel});
        };
        return std::max(moved.x, moved.y) < kSlightMove &&
               std::max({shade(&Texel::r), shade(&Texel::g), shade(&Texel::b), shade(&Texel::a)}) <=
                   kSlightShade;
    };

    Result result;
    std::vector<bool> isMatched(shown.size(), false);
    std::vector<Rect> changed;
    // Shapes are matched in order, so that the shapes kept lie over one another as they did.
    std::size_t earliest = 0;
    for (const ShapeMark& mark : next) {
        std::optional<std::size_t> match;
        if (!mark.live || !isRewritten(mark.live)) {
            if (const auto found = looks.find(mark.look); found != looks.end())
                match = found->second.From(earliest, isMatched);
            if (!match)
                if (const auto found = arts.find(mark.art); found != arts.end())
                    if (const auto same = found->second.From(earliest, isMatched);
                        same && isSlight(shown[*same], mark))
                        match = same;
        }
        if (!match) {
            changed.push_back(Padded(mark.bounds));
            result.shown.push_back(mark);
            continue;
        }
        isMatched[*match] = true;
        earliest = *match + 1;
        result.shown.push_back(shown[*match]);
        ShapeMark& kept = result.shown.back();
        if (kept.sameFor < std::numeric_limits<std::uint32_t>::max())
            ++kept.sameFor;
    }
    for (std::size_t index = 0; index < shown.size(); ++index)
        if (!isMatched[index])
            changed.push_back(Padded(shown[index].bounds));
    result.areas = Gather(changed, size);
    return result;
}

std::vector<bool> PictureChange::FindStill(std::span<const ShapeMark> shapes, std::span<const Rect> changing,
                                           Vec2 size, std::uint32_t settled) {
    constexpr float kStillCell = 16;
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / kStillCell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / kStillCell)));
    const auto cellOf = [](float position, int count) {
        return std::clamp(static_cast<int>(std::floor(position / kStillCell)), 0, count - 1);
    };
    // The cells of a rectangle, or none when it lies off the picture.
    struct Cells {
        int left = 0;
        int right = -1;
        int top = 0;
        int bottom = -1;
    };
    const auto cellsOf = [&](const Rect& bounds) {
        if (bounds.IsEmpty() || bounds.max.x <= 0 || bounds.max.y <= 0 || bounds.min.x >= size.x ||
            bounds.min.y >= size.y)
            return Cells{};
        return Cells{cellOf(bounds.min.x, columns),
                     cellOf(std::nextafter(bounds.max.x, bounds.min.x), columns), cellOf(bounds.min.y, rows),
                     cellOf(std::nextafter(bounds.max.y, bounds.min.y), rows)};
    };
    // Cells where the picture is drawn again, and of those, the ones under a shape that is drawn over the
    // layer: a shape there that comes later is drawn over it too, so that it stays over it.
    enum class Cell : std::uint8_t { Kept, Changing, Over };
    std::vector<Cell> cells(static_cast<std::size_t>(columns * rows), Cell::Kept);
    const auto at = [&](int column, int row) -> Cell& {
        return cells[static_cast<std::size_t>(row * columns + column)];
    };
    for (const Rect& area : changing) {
        const Cells range = cellsOf(area);
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                at(column, row) = Cell::Changing;
    }
    std::vector<bool> isStill(shapes.size(), false);
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const Cells range = cellsOf(Padded(shapes[index].bounds));
        bool isClear = shapes[index].sameFor >= settled;
        for (int row = range.top; row <= range.bottom && isClear; ++row)
            for (int column = range.left; column <= range.right && isClear; ++column)
                isClear = at(column, row) != Cell::Over;
        isStill[index] = isClear;
        if (isClear)
            continue;
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                if (at(column, row) == Cell::Changing)
                    at(column, row) = Cell::Over;
    }
    return isStill;
}

std::vector<Rect> PictureChange::Gather(std::span<const Rect> changed, Vec2 size) {
    for (float cell = kCell;; cell *= 2) {
        std::vector<Rect> areas = GatherOnCells(changed, size, cell);
        if (areas.size() <= kMostAreas || cell >= std::max(size.x, size.y))
            return areas;
    }
}

} // namespace quorin
