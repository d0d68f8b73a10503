/*
 * Builds and inverts affine mappings and finds the bounds of mapped rectangles.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <numbers>

namespace quorin {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Each extent sums the absolute shares of both axes: a 2 by 2 square turned by 45 degrees gets
    // bounds about 2.83 wide.
    return Rect::FromCenter(Apply(rect.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes first: scale 2 at (10, 0) gives the origin (-5, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace quorin
