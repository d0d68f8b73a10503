#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/base/ZeroedAllocator.h"

namespace quorin {

/// A colour as the graphics card takes it. Alpha is premultiplied.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Texel White(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }
    bool operator==(const Texel&) const = default;
};

/// Pixels that the game makes as it runs, counted from the top left. Always held by a `shared_ptr`:
/// the renderer uploads the rows that changed, and lets its copy go when the texture is gone.
class LiveTexture : public std::enable_shared_from_this<LiveTexture> {
public:
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    /// What a texel holds.
    enum class Channels : std::uint8_t {
        Colour,
        /// White at the texel's alpha, the alpha alone held: a quarter of the memory, for glyphs.
        WhiteCoverage,
    };

    /// Starts clear.
    LiveTexture(int width, int height, Channels channels = Channels::Colour);
    /// A copy of a part of `bitmap`.
    LiveTexture(const Bitmap& bitmap, const TexelRect& area);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    Channels GetChannels() const { return m_Channels; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }
    /// Empty for white coverage.
    std::span<const Texel> GetTexels() const { return m_Texels; }
    /// The alphas of white coverage, row by row; empty for colour.
    std::span<const std::uint8_t> GetCoverage() const { return m_Coverage; }

    Texel Get(int x, int y) const {
        return m_Channels == Channels::Colour ? m_Texels[IndexOf(x, y)]
                                              : Texel::White(m_Coverage[IndexOf(x, y)]);
    }
    /// White coverage keeps the alpha alone.
    void Set(int x, int y, Texel texel) {
        if (m_Channels == Channels::Colour)
            m_Texels[IndexOf(x, y)] = texel;
        else
            m_Coverage[IndexOf(x, y)] = texel.a;
        m_Changed = {std::min(m_Changed.begin, y), std::max(m_Changed.end, y + 1)};
    }

    /// Whether rows have been written since the last `TakeChangedRows`.
    bool HasChanges() const { return m_Changed.begin < m_Changed.end; }
    /// The rows written since the last call; none when `begin` is not below `end`.
    Rows TakeChangedRows();

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * m_Width + x; }

    int m_Width;
    int m_Height;
    Channels m_Channels;
    /// Zeroed storage: a page of glyphs holds memory for the rows that its glyphs have reached alone.
    std::vector<Texel, ZeroedAllocator<Texel>> m_Texels;
    std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> m_Coverage;
    Rows m_Changed;
};

} // namespace quorin
