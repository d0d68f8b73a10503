/*
 * Builds a four-cornered piece from a rectangle and trims it one half plane at a time, with
 * positions and texture coordinates carried together in each corner. A mapping moves the positions
 * alone, so later cuts and clips must be given in the space that the corners are in by then.
 */
#include "engine/draw/list/Polygon.h"

namespace quorin {

Polygon::Polygon(const Rect& rect, const Rect& uv) {
    m_Corners[0] = {rect.min, uv.min};
    m_Corners[1] = {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}};
    m_Corners[2] = {rect.max, uv.max};
    m_Corners[3] = {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}};
}

Rect Polygon::GetBounds() const {
    Rect bounds{m_Corners[0].position, m_Corners[0].position};
    for (const Corner& corner : GetCorners())
        bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

void Polygon::Transform(const Affine& mapping) {
    for (std::size_t i = 0; i < m_Count; ++i)
        m_Corners[i].position = mapping.Apply(m_Corners[i].position);
}

void Polygon::Cut(const HalfPlane& side) {
    // The corners are rewritten in place below, so the walk reads from a copy.
    const Polygon whole = *this;
    m_Count = 0;
    const auto keep = [this](const Corner& corner) {
        if (m_Count < kMostCorners)
            m_Corners[m_Count++] = corner;
    };
    for (std::size_t i = 0; i < whole.m_Count; ++i) {
        const Corner& from = whole.m_Corners[i];
        const Corner& to = whole.m_Corners[(i + 1) % whole.m_Count];
        const float fromDepth = glm::dot(from.position - side.point, side.inward);
        const float toDepth = glm::dot(to.position - side.point, side.inward);
        if (fromDepth >= 0)
            keep(from);
        // A corner exactly on the line has depth 0: it is kept above and adds no second one here.
        // Depths 3 and -1 give a share of 3/4 along the edge.
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            keep({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
        }
    }
}

void Polygon::Clip(const Rect& rect) {
    Cut({rect.min, {1, 0}});
    Cut({rect.min, {0, 1}});
    Cut({rect.max, {-1, 0}});
    Cut({rect.max, {0, -1}});
}

} // namespace quorin
