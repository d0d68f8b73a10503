/*
 * Sorts the shapes of a picture into batches by texture without changing what covers what. `Add`
 * marks a shape with its hashes, has `ChooseBatch` pick or start a batch, and appends the
 * triangles there. The grid of top batches gives a quick first answer, and the bounds kept for
 * each batch may then allow an earlier one. `Reset` has to come before the first shape, since it
 * sets the scale of the grid.
 */
#include "engine/draw/list/DrawList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace quorin {
namespace {

/// Up to how many shapes a batch keeps the bounds of each; past that, only those of all together.
constexpr std::size_t kMostBoundsKept = 32;
/// From how many columns of the grid on, minus one, a shape is looked up over whole rows.
constexpr int kWideShape = 7;

/// Whether a batch may lie over the bounds, as far as what it keeps of its shapes tells.
bool LiesOver(const DrawList::BatchBounds& kept, const Rect& bounds) {
    if (!kept.all.Overlaps(bounds))
        return false;
    // A full list may lack the bounds of later shapes, so the batch then counts as lying over
    // whatever meets the bounds of all.
    return kept.each.size() == kMostBoundsKept ||
           std::ranges::any_of(kept.each, [&](const Rect& other) { return other.Overlaps(bounds); });
}

// Clamps before the cast, as a float beyond the range of int has no defined result. A position
// that is not a number gives cell 0, because `std::max` then keeps its first argument.
int CellAt(float position, int cellCount) {
    return static_cast<int>(std::min(std::max(0.0f, position), static_cast<float>(cellCount - 1)));
}

/// Mixes plain values in eight bytes at a time: a shape's look is hashed for every shape of every frame, and
/// a hash of each byte in turn took about half of the work of taking the shape.
class LookHash {
public:
    template <class Value>
    void Add(const Value& value) {
        static_assert(std::is_trivially_copyable_v<Value>);
        std::array<unsigned char, sizeof(Value)> bytes;
        std::memcpy(bytes.data(), &value, sizeof(Value));
        for (std::size_t at = 0; at < sizeof(Value); at += sizeof(std::uint64_t)) {
            // The zeros fill up a last word that is short: a value of 12 bytes gives two words,
            // the second with 4 bytes of its own.
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, std::min(sizeof(word), sizeof(Value) - at));
            m_Hash = (m_Hash ^ word) * kMultiplier;
            m_Hash ^= m_Hash >> kShift;
        }
    }
    std::uint64_t Get() const { return m_Hash; }

private:
    static constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15;
    static constexpr int kShift = 29;
    std::uint64_t m_Hash = 0xcbf29ce484222325;
};

ShapeMark MarkShape(const TextureKey& texture, const Polygon& shape, Texel color, const Rect& bounds,
                    std::uint32_t whole) {
    LookHash art;
    // The fields go in one at a time, since the key as a whole may have padding bytes, which need
    // not be equal in equal keys.
    art.Add(texture.page);
    art.Add(texture.sprite);
    art.Add(texture.effect);
    art.Add(texture.live);
    for (const Polygon::Corner& corner : shape.GetCorners())
        art.Add(corner.uv);
    LookHash look = art;
    look.Add(color);
    for (const Polygon::Corner& corner : shape.GetCorners())
        look.Add(corner.position);
    return {.look = look.Get(),
            .art = art.Get(),
            .bounds = bounds,
            .color = color,
            .live = texture.live,
            .whole = whole};
}

} // namespace

void DrawList::Reset(Vec2 size) {
    m_Size = size;
    m_CellsPerPixel = Vec2(kColumns / size.x, kRows / size.y);
    // Only the count goes back to 0. The batches stay in their vector with their memory, and
    // `StartBatch` empties each when it is used again.
    m_BatchCount = 0;
    m_WholeCount = 0;
    m_TopBatch = {};
    m_Shapes.clear();
    m_Places.clear();
    m_Ground.reset();
}

void DrawList::MarkGround() {
    m_Ground.reset();
    if (m_Shapes.empty() || m_Shapes.front().color.a != UINT8_MAX)
        return;
    std::size_t indices = 0;
    for (std::size_t shape = 0; shape < m_Shapes.size(); ++shape) {
        const ShapePlace& place = m_Places[shape];
        // One shape of another colour or in another batch rules out a ground. Two rectangles of 6
        // indices each, at 0 and 6, give a ground of 12 indices.
        if (m_Shapes[shape].color != m_Shapes.front().color || place.batch != 0 ||
            place.firstIndex != indices)
            return;
        indices += place.indexCount;
    }
    m_Ground = Ground{m_Shapes.front().color, indices};
}

void DrawList::Add(const TextureKey& texture, const Polygon& shape, Texel color, const Rect& bounds,
                   std::uint32_t whole) {
    // Each call adds one entry here and one to `m_Places`, so that the same index finds both.
    m_Shapes.push_back(MarkShape(texture, shape, color, bounds, whole));
    DrawBatch& batch = ChooseBatch(texture, bounds);
    const int first = static_cast<int>(batch.vertices.size());
    const std::size_t firstIndex = batch.indices.size();
    for (const Polygon::Corner& corner : shape.GetCorners())
        batch.vertices.push_back({corner.position, color, corner.uv});
    // A fan around the first corner, which fills convex shapes: four corners that start at vertex
    // 4 give the triangles 4, 5, 6 and 4, 6, 7.
    for (int corner = 2; corner < std::ssize(shape.GetCorners()); ++corner) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + corner - 1);
        batch.indices.push_back(first + corner);
    }
    m_Places.push_back({.batch = static_cast<std::uint32_t>(&batch - m_Batches.data()),
                        .firstIndex = static_cast<std::uint32_t>(firstIndex),
                        .indexCount = static_cast<std::uint32_t>(batch.indices.size() - firstIndex)});
}

// Finds the highest batch in the cells that the shape touches, then a batch of the texture from
// there on, and last tries to go further back. Joining the highest batch itself is fine, as
// triangles within a batch are drawn in the order they were added.
DrawBatch& DrawList::ChooseBatch(const TextureKey& texture, const Rect& bounds) {
    const int left = CellAt(bounds.min.x * m_CellsPerPixel.x, kColumns);
    const int right = CellAt(bounds.max.x * m_CellsPerPixel.x, kColumns);
    const int top = CellAt(bounds.min.y * m_CellsPerPixel.y, kRows);
    const int bottom = CellAt(bounds.max.y * m_CellsPerPixel.y, kRows);

    std::uint16_t covered = 0;
    if (right - left >= kWideShape) {
        // A wide shape reads whole rows, which the compiler does a row at a time, and then its own columns.
        std::array<std::uint16_t, kColumns> most{};
        for (int row = top; row <= bottom; ++row)
            for (int column = 0; column < kColumns; ++column)
                most[column] = std::max(most[column], m_TopBatch[row][column]);
        for (int column = left; column <= right; ++column)
            covered = std::max(covered, most[column]);
    } else {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                covered = std::max(covered, m_TopBatch[row][column]);
    }

    std::size_t chosen = FindEarlierBatch(texture, bounds, FindBatch(texture, covered));
    if (chosen == m_BatchCount)
        chosen = StartBatch(texture);
    // The maximum matters when an earlier batch was chosen: a cell must go on naming the last
    // batch that draws in it.
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            m_TopBatch[row][column] = std::max(m_TopBatch[row][column], static_cast<std::uint16_t>(chosen));
    BatchBounds& kept = m_BatchBounds[chosen];
    // `StartBatch` empties `each` but leaves `all` from an earlier picture, so the first shape
    // replaces it.
    kept.all = kept.each.empty() ? bounds : kept.all.Union(bounds);
    if (kept.each.size() < kMostBoundsKept)
        kept.each.push_back(bounds);
    return m_Batches[chosen];
}

std::size_t DrawList::FindBatch(const TextureKey& texture, std::size_t earliest) const {
    for (std::size_t index = earliest; index < m_BatchCount; ++index)
        if (m_Batches[index].texture == texture)
            return index;
    return m_BatchCount;
}

std::size_t DrawList::StartBatch(const TextureKey& texture) {
    if (m_BatchCount == m_Batches.size()) {
        m_Batches.emplace_back();
        m_BatchBounds.emplace_back();
    }
    DrawBatch& batch = m_Batches[m_BatchCount];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    m_BatchBounds[m_BatchCount].each.clear();
    return m_BatchCount++;
}

std::size_t DrawList::FindEarlierBatch(const TextureKey& texture, const Rect& bounds,
                                       std::size_t latest) const {
    // Stops at the first batch of the texture, so that no bounds are tested where going back could
    // gain nothing.
    std::size_t earliest = 0;
    while (earliest < latest && m_Batches[earliest].texture != texture)
        ++earliest;
    // Going back past a batch, of any texture, puts the shape before that batch's shapes.
    std::size_t chosen = latest;
    // With batches of textures A, B and C and a new shape of A, `latest` may be 3, the batch
    // count, which has no bounds to test. If neither C nor B lies over the shape, it joins batch
    // 0; if B does, the result stays 3 and a new batch is started.
    for (std::size_t index = latest; index > earliest; --index) {
        if (index < m_BatchCount && LiesOver(m_BatchBounds[index], bounds))
            return chosen;
        if (m_Batches[index - 1].texture == texture)
            chosen = index - 1;
    }
    return chosen;
}

} // namespace quorin
