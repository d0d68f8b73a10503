#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quorin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPixelsPerUnit = 100;
/// The screen that every layout is drawn for, in reference pixels.
inline constexpr Vec2 kReferenceSize{640, 1138};

/// An upright rectangle; y grows upwards, so min is its bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A mapping from one plane to another: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 vector) const {
        return {xAxis.x * vector.x + yAxis.x * vector.y, xAxis.y * vector.x + yAxis.y * vector.y};
    }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    /// The upright bounds of the mapped rectangle.
    Rect Apply(const Rect& rect) const;

    /// Negative when the mapping mirrors, zero when it flattens.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A flattening mapping has no inverse; then every point goes to the origin.
    Affine Inverse() const;

    /// The mapping that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace quorin
