#pragma once

#include "economy/goods/Goods.h"

#include <optional>
#include <vector>

namespace quorin {

/// A cell or a treasure's corner on the dig board, in whole cells: column right, row up.
struct DigSpot {
    int x = 0;
    int y = 0;

    bool operator==(const DigSpot&) const = default;
};

/// The width and height in cells that a buried goods takes: the chip pieces come in four shapes.
DigSpot TreasureSizeOf(std::string_view goodsID);
/// Whether a goods is a chip piece, paid as chips rather than put in the bag.
bool IsChipPiece(std::string_view goodsID);

/// The dig board without a scene: cells with hit points, and the treasures buried under them.
class HardwareDigBoard {
public:
    struct Cell {
        DigSpot spot;
        int maxHP = 1;
        int hp = 1;

        /// Never below 0.
        int CurHP() const { return hp < 0 ? 0 : hp; }
    };

    struct Treasure {
        DefaultGoods goods;
        DigSpot spot;
        DigSpot size{1, 1};
        /// The cells still over it, by index.
        std::vector<int> overlaps;
        bool hasPicked = false;
    };

    /// A fresh board of these cells, each with 1 hit point and nothing under it.
    explicit HardwareDigBoard(std::vector<DigSpot> cells = {});

    /// The board's size: from the lowest cell to past the highest.
    DigSpot Size() const;

    /// Exactly `grid2Count` cells, drawn at random, take 2 hit points and the others 1. More than the board
    /// has is logged and gives every cell 2.
    void SetGridHP(int grid2Count);

    /// Buries the goods on a random cell where it fits inside the board and touches no other treasure. The
    /// treasure's index, or none (logged) when nowhere is left.
    std::optional<int> PlaceTreasure(DefaultGoods goods);
    /// Buries the goods with its corner on that cell, or refuses as `PlaceTreasure` would there.
    std::optional<int> PlaceTreasureAt(DefaultGoods goods, int cell);

    /// Takes a hit point off a cell that has one left. The treasures that this clears, in the order they were
    /// buried; nothing when the cell was already clear.
    std::vector<int> Damage(int cell);

    const std::vector<Cell>& Cells() const { return m_Cells; }
    const std::vector<Treasure>& Treasures() const { return m_Treasures; }
    /// The cell at a spot, if the board has one there.
    std::optional<int> CellAt(DigSpot spot) const;

private:
    bool Fits(DigSpot corner, DigSpot size) const;

    std::vector<Cell> m_Cells;
    std::vector<Treasure> m_Treasures;
    DigSpot m_Low;
    DigSpot m_High;
};

} // namespace quorin
