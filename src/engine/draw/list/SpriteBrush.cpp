/*
 * Fills an area with a sprite, either stretched as one piece or cut into a grid of nine whose
 * borders keep their proportions while the middle stretches. The constructor settles texture and
 * texture coordinates once, and each piece is then trimmed by the given sides and handed to the
 * painter under one shared mark.
 */
#include "engine/draw/list/SpriteBrush.h"

#include "engine/assets/Assets.h"
#include "engine/base/App.h"

#include <algorithm>

namespace quorin {

SpriteBrush::SpriteBrush(Painter& painter, const Sprite& sprite, SpriteEffect effect, Color tint)
    : m_Painter(painter), m_Sprite(sprite), m_Tint(tint), m_Whole(painter.StartWhole()) {
    // With an effect the texture is named by sprite and effect, so no atlas page is looked up and
    // m_Uv keeps its initial value.
    if (effect != SpriteEffect::None) {
        m_Texture = {.sprite = &sprite, .effect = effect};
        return;
    }
    const AtlasPage& page = App::Get<Assets>().GetPage(sprite.page);
    m_Texture.page = sprite.page;
    m_Uv = UvOf(sprite.texels, page.width, page.height);
}

bool SpriteBrush::IsSliced() const {
    const SpriteSlice& slice = m_Sprite.slice;
    return slice.left + slice.top + slice.right + slice.bottom > 0;
}

void SpriteBrush::Paint(const Rect& area, std::initializer_list<HalfPlane> sides) const {
    if (!IsSliced()) {
        PaintPiece(area, m_Uv, sides);
        return;
    }
    const Vec2 size(m_Sprite.width, m_Sprite.height);
    // Low is left and bottom, because positions run up from the area's minimum and m_Uv.min is the
    // bottom left corner of the sprite.
    const Vec2 low(m_Sprite.slice.left, m_Sprite.slice.bottom);
    const Vec2 high(m_Sprite.slice.right, m_Sprite.slice.top);
    const Vec2 scale = BorderScale(area.Size());
    // Only the lines are scaled, not the texture coordinates. With borders of 10 on a sprite 30
    // wide, an area 100 wide at scale 1 is split at 10 and 90, the texture at 1/3 and 2/3.
    const Vec2 lines[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvs[] = {m_Uv.min, m_Uv.PointAt(low / size), m_Uv.PointAt(1.f - high / size), m_Uv.max};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            PaintPiece({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                       {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, sides);
}

/// Corners keep their shape: the ends of a bar follow its thickness, and a small frame shrinks all round.
Vec2 SpriteBrush::BorderScale(Vec2 size) const {
    const Vec2 borders(m_Sprite.slice.left + m_Sprite.slice.right,
                       m_Sprite.slice.top + m_Sprite.slice.bottom);
    // A bar with ends only: they grow with its height until they meet. Ends of 10 and 10 on a
    // sprite 20 high, in an area 30 by 40, get min(2, 1.5) = 1.5. Paint calls this for sliced
    // sprites only, so the other sum is not zero.
    if (borders.y == 0)
        return {std::min(size.y / m_Sprite.height, size.x / borders.x), 1};
    if (borders.x == 0)
        return {1, std::min(size.x / m_Sprite.width, size.y / borders.y)};
    // Borders are never enlarged here: sums of 20 in an area 10 by 40 give 0.5.
    return Vec2(std::min({1.f, size.x / borders.x, size.y / borders.y}));
}

void SpriteBrush::PaintPiece(const Rect& area, const Rect& uv, std::initializer_list<HalfPlane> sides) const {
    if (area.IsEmpty())
        return;
    Polygon piece(area, uv);
    for (const HalfPlane& side : sides)
        piece.Cut(side);
    m_Painter.Fill(piece, m_Texture, m_Tint, m_Whole);
}

Rect UvOf(const TexelRect& texels, int textureWidth, int textureHeight) {
    const Vec2 size(textureWidth, textureHeight);
    // Texel rows count downwards, so the minimum takes the lower edge: y 64 and height 32 on a
    // page 256 high give v from 0.375 to 0.25.
    return {Vec2(texels.x, texels.y + texels.height) / size, Vec2(texels.x + texels.width, texels.y) / size};
}

} // namespace quorin
