/*
 * Holds the dig's rules without any drawing: cells with hit points, and treasures lying under
 * them. Each treasure lists the cells still covering it, and Damage shortens that list until the
 * treasure is free. Placing records only cells with hit points left at that moment, so SetGridHP
 * belongs before the treasures.
 */
#include "minigames/dig/HardwareDigBoard.h"

#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

struct PieceShape {
    std::string_view goodsID;
    DigSpot size;
};

constexpr std::array kChipPieces{PieceShape{"item2001", {1, 1}}, PieceShape{"item2002", {1, 2}},
                                 PieceShape{"item2003", {2, 1}}, PieceShape{"item2004", {2, 2}}};

/// Whether [a, a + aLength) and [b, b + bLength) share a whole cell.
bool Share(int a, int aLength, int b, int bLength) {
    return a < b + bLength && b < a + aLength;
}

} // namespace

// Goods outside the table take a single cell. One listed piece is 1 by 1 as well, so the size does
// not tell a chip piece; IsChipPiece does.
DigSpot TreasureSizeOf(std::string_view goodsID) {
    for (const PieceShape& piece : kChipPieces)
        if (piece.goodsID == goodsID)
            return piece.size;
    return {1, 1};
}

bool IsChipPiece(std::string_view goodsID) {
    return std::ranges::any_of(kChipPieces,
                               [&](const PieceShape& piece) { return piece.goodsID == goodsID; });
}

// Keeps the bounding box of the spots, both ends included, so a board need not start at zero. An
// empty board leaves early, as front() needs a cell.
HardwareDigBoard::HardwareDigBoard(std::vector<DigSpot> cells) {
    for (const DigSpot spot : cells)
        m_Cells.push_back({.spot = spot});
    if (m_Cells.empty())
        return;
    m_Low = m_High = m_Cells.front().spot;
    for (const Cell& cell : m_Cells) {
        m_Low = {std::min(m_Low.x, cell.spot.x), std::min(m_Low.y, cell.spot.y)};
        m_High = {std::max(m_High.x, cell.spot.x), std::max(m_High.y, cell.spot.y)};
    }
}

DigSpot HardwareDigBoard::Size() const {
    if (m_Cells.empty())
        return {0, 0};
    return {m_High.x - m_Low.x + 1, m_High.y - m_Low.y + 1};
}

void HardwareDigBoard::SetGridHP(int grid2Count) {
    const int cellCount = static_cast<int>(m_Cells.size());
    if (grid2Count >= cellCount) {
        if (grid2Count > cellCount || cellCount > 0)
            LLog::e("", Format("希望设置{0},但是只有{1}个格子", grid2Count, cellCount));
        grid2Count = cellCount;
    }
    std::vector<int> left(m_Cells.size());
    for (int i = 0; i < cellCount; ++i)
        left[i] = i;
    // Draws cells at random without putting them back. The first grid2Count get two hit points,
    // the rest one: 8 among 25 cells gives 8 of two and 17 of one, 33 hits to clear them all.
    while (!left.empty()) {
        const std::size_t drawn = RandomIndex(left.size());
        Cell& cell = m_Cells[left[drawn]];
        cell.maxHP = cell.hp = grid2Count > 0 ? 2 : 1;
        if (grid2Count > 0)
            --grid2Count;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

bool HardwareDigBoard::Fits(DigSpot corner, DigSpot size) const {
    // m_High is the last cell itself, hence the + 1. On columns 0 to 4 a width of 2 fits at x = 3,
    // as 5 is not above 5, but not at x = 4.
    if (corner.x < m_Low.x || corner.y < m_Low.y || corner.x + size.x > m_High.x + 1 ||
        corner.y + size.y > m_High.y + 1)
        return false;
    return std::ranges::none_of(m_Treasures, [&](const Treasure& other) {
        return Share(corner.x, size.x, other.spot.x, other.size.x) &&
               Share(corner.y, size.y, other.spot.y, other.size.y);
    });
}

// The cell is the treasure's low corner, and an index outside the board throws. The result is its
// index in m_Treasures; when it does not fit, nothing changes.
std::optional<int> HardwareDigBoard::PlaceTreasureAt(DefaultGoods goods, int cell) {
    const DigSpot size = TreasureSizeOf(goods.goodsID);
    const DigSpot corner = m_Cells.at(cell).spot;
    if (!Fits(corner, size))
        return std::nullopt;
    Treasure treasure{.goods = std::move(goods), .spot = corner, .size = size};
    for (int i = 0; i < static_cast<int>(m_Cells.size()); ++i) {
        const DigSpot spot = m_Cells[i].spot;
        if (Share(corner.x, size.x, spot.x, 1) && Share(corner.y, size.y, spot.y, 1) &&
            m_Cells[i].CurHP() > 0)
            treasure.overlaps.push_back(i);
    }
    m_Treasures.push_back(std::move(treasure));
    return static_cast<int>(m_Treasures.size()) - 1;
}

std::optional<int> HardwareDigBoard::PlaceTreasure(DefaultGoods goods) {
    std::vector<int> candidates(m_Cells.size());
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i)
        candidates[i] = i;
    // Each failed corner is struck off, so the search ends after at most one try per cell and
    // gives up only when none fits. The goods are copied for each try, as a failed one uses up its
    // copy.
    while (!candidates.empty()) {
        const std::size_t drawn = RandomIndex(candidates.size());
        if (const std::optional<int> placed = PlaceTreasureAt(goods, candidates[drawn]))
            return placed;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
    LLog::e("淘硬件", Format("无法插入宝物, 剩余可遍历格子数 count = {0},", candidates.size()));
    return std::nullopt;
}

// Takes one hit point and returns the treasures this hit freed. A cell already cleared, or one
// that still has a point left, returns none. Fits keeps treasures apart, so a cell covers at most
// one.
std::vector<int> HardwareDigBoard::Damage(int cell) {
    Cell& hit = m_Cells.at(cell);
    if (hit.CurHP() <= 0)
        return {};
    --hit.hp;
    std::vector<int> cleared;
    if (hit.CurHP() > 0)
        return cleared;
    for (int i = 0; i < static_cast<int>(m_Treasures.size()); ++i) {
        Treasure& treasure = m_Treasures[i];
        const auto found = std::ranges::find(treasure.overlaps, cell);
        if (found == treasure.overlaps.end())
            continue;
        treasure.overlaps.erase(found);
        if (treasure.overlaps.empty() && !treasure.hasPicked) {
            // Marks the treasure as reported; it stays in the list, so the indices of the others
            // hold.
            treasure.hasPicked = true;
            cleared.push_back(i);
        }
    }
    return cleared;
}

std::optional<int> HardwareDigBoard::CellAt(DigSpot spot) const {
    for (int i = 0; i < static_cast<int>(m_Cells.size()); ++i)
        if (m_Cells[i].spot == spot)
            return i;
    return std::nullopt;
}

} // namespace quorin
