#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// A compressed sheet is stored in blocks of four by four texels, and the driver takes an upload into it only
// in whole blocks: each level's part of a room must start and end on a block's edge.
namespace quorin::texture_cache {

inline constexpr int kBlockTexels = 4;

/// The step, in a sheet's own units, of the places and sides of its rooms, so that each of its levels
/// holds every room in whole blocks: `deepestShift` is the number of halvings from a unit to a texel of
/// its last level (a sheet of `levels` from the pages' level `base`, counted in texels of their full size,
/// has base + levels - 1; a shrunk sheet, of one level and counted in its own texels, none).
constexpr int BlockStep(int deepestShift) {
    return kBlockTexels << deepestShift;
}

/// `side` made whole steps.
constexpr int ToSteps(int side, int step) {
    return (side + step - 1) / step * step;
}

/// Rows of one level of a room, gathered into bands of whole blocks before they go up: each band is a
/// block tall, and its rows are made whole blocks wide with clear texels, as are the rows that the last
/// band lacks. Where the room was given whole steps on its sheet, the clear texels lie in its own room.
class BlockRows {
public:
    /// A band's rows from `top` (the number of rows gone up before it), `width` texels each.
    using Upload = std::function<void(int top, int width, int height, std::span<const std::uint8_t> rgba)>;

    BlockRows(int width, Upload upload);

    /// Whole rows of the level's width, four bytes a texel.
    void Add(std::span<const std::uint8_t> rgba);
    /// Sends the last band, made a block tall.
    void Finish();

private:
    void Send();

    int m_Width;
    int m_BlockWidth;
    Upload m_Upload;
    std::vector<std::uint8_t> m_Band;
    int m_Rows = 0;
    int m_Top = 0;
};

} // namespace quorin::texture_cache
