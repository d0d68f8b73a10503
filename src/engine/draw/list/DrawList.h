#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/draw/list/LiveTexture.h"
#include "engine/draw/list/Polygon.h"

namespace quorin {

/// How the colours of a sprite are changed before they are tinted.
enum class SpriteEffect : std::uint8_t { None, Grey, White };

/// Names a texture without knowing the graphics library. It is one of the three kinds.
struct TextureKey {
    /// A page of the sprite atlas.
    int page = -1;
    /// A sprite by itself, with `effect` applied.
    const Sprite* sprite = nullptr;
    SpriteEffect effect = SpriteEffect::None;
    LiveTexture* live = nullptr;

    bool operator==(const TextureKey&) const = default;
};

struct Vertex {
    /// Device pixels from the top left.
    Vec2 position{};
    Texel color;
    Vec2 uv{};
};

/// Triangles of one texture: one draw call.
struct DrawBatch {
    TextureKey texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// One shape of a picture as far as telling two pictures apart goes: what it looks like, and where.
struct ShapeMark {
    /// A hash of its texture, corners and colour.
    std::uint64_t look = 0;
    /// A hash of its texture and texture coordinates alone: the same part of the art, wherever it lies.
    std::uint64_t art = 0;
    /// In device pixels.
    Rect bounds;
    Texel color;
    /// The texture whose texels may change under the same look.
    const LiveTexture* live = nullptr;
    /// How many pictures in a row have shown it unchanged before this one.
    std::uint32_t sameFor = 0;
    /// Shapes next to one another with the same number other than 0 are pieces of one drawing, such as
    /// the slices of a stretched sprite, whose edges meet: they are kept or drawn again together.
    std::uint32_t whole = 0;
};

/// Where a shape's triangles lie in the batches: a run of `indexCount` indices from `firstIndex`.
struct ShapePlace {
    std::uint32_t batch = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// One frame's triangles, sorted into as few batches as give the same picture.
///
/// Shapes arrive back to front. A shape joins the earliest batch of its texture that is not behind
/// anything it covers, so a list of alternating cards and labels costs two calls and not two per row.
/// What it covers is first looked up on a coarse grid, and then, for a batch of its texture before
/// that, by the bounds of the shapes between: a label beside a button shares a cell with it, but lies
/// under nothing of it. Memory is kept from frame to frame.
class DrawList {
public:
    /// Empties the list for a picture of this many device pixels.
    void Reset(Vec2 size);
    /// The shape is in device pixels and lies within `bounds`. It is a piece of the drawing `whole` (see
    /// `ShapeMark::whole`), unless that is 0.
    void Add(const TextureKey& texture, const Polygon& shape, Texel color, const Rect& bounds,
             std::uint32_t whole = 0);
    /// A number for the pieces of one drawing, not yet given in this picture.
    std::uint32_t StartWhole() { return ++m_WholeCount; }

    Vec2 GetSize() const { return m_Size; }
    /// Back to front.
    std::span<const DrawBatch> GetBatches() const { return {m_Batches.data(), m_BatchCount}; }
    /// Every shape in the order it arrived.
    std::span<const ShapeMark> GetShapes() const { return m_Shapes; }
    /// For each shape, where its triangles are.
    std::span<const ShapePlace> GetPlaces() const { return m_Places; }

    /// Shapes under all others that fill the whole picture with one opaque colour: their colour, and how
    /// many indices of the first batch draw them, from its first on. A driver may clear the picture to that
    /// colour rather than draw them, which costs it next to nothing.
    struct Ground {
        Texel color;
        std::size_t indices = 0;
    };
    /// The shapes so far fill the whole picture, as one plain rectangle over all of it does. They are its
    /// ground if they are of one opaque colour and lie at the start of the first batch.
    void MarkGround();
    const std::optional<Ground>& GetGround() const { return m_Ground; }

    /// What a batch keeps of where its shapes lie: the bounds of all, and of each while they are few.
    struct BatchBounds {
        Rect all;
        std::vector<Rect> each;
    };

private:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 56;

    DrawBatch& ChooseBatch(const TextureKey& texture, const Rect& bounds);
    /// The first batch of the texture from `earliest` on, or the batch count if there is none.
    std::size_t FindBatch(const TextureKey& texture, std::size_t earliest) const;
    /// The earliest batch of the texture, from `latest` back, after which nothing lies over `bounds`.
    std::size_t FindEarlierBatch(const TextureKey& texture, const Rect& bounds, std::size_t latest) const;
    std::size_t StartBatch(const TextureKey& texture);

    Vec2 m_Size{};
    Vec2 m_CellsPerPixel{};
    std::vector<DrawBatch> m_Batches;
    std::vector<BatchBounds> m_BatchBounds;
    std::size_t m_BatchCount = 0;
    std::uint32_t m_WholeCount = 0;
    std::vector<ShapeMark> m_Shapes;
    std::vector<ShapePlace> m_Places;
    std::optional<Ground> m_Ground;
    /// For each cell of a coarse grid over the picture, the last batch that draws in it.
    std::array<std::array<std::uint16_t, kColumns>, kRows> m_TopBatch{};
};

} // namespace quorin
