#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <span>

namespace quorin {

/// Texture coordinates run down from the top, so a rectangle's bottom left corner gets the larger v.
inline constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

/// The side of a line through `point` that `inward` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};

/// A convex piece of a textured rectangle. Clipping is done by cutting these, which costs no draw call.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// Each cut can add one corner: four for a fill or shine and four for clipping.
    static constexpr std::size_t kMostCorners = 12;

    Polygon(const Rect& rect, const Rect& uv);

    std::span<const Corner> GetCorners() const { return {m_Corners.data(), m_Count}; }
    bool IsEmpty() const { return m_Count < 3; }
    Rect GetBounds() const;

    void Transform(const Affine& mapping);
    /// Keeps what lies on the side.
    void Cut(const HalfPlane& side);
    void Clip(const Rect& rect);

private:
    std::array<Corner, kMostCorners> m_Corners;
    std::size_t m_Count = 4;
};

} // namespace quorin
