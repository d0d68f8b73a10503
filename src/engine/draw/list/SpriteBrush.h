#pragma once

#include "engine/draw/list/Painter.h"

#include <initializer_list>

namespace quorin {

/// Draws one sprite over rectangles, keeping the borders of a sliced one. What one brush paints is one
/// drawing to the picture's changes, so that its pieces always meet where they were drawn together.
class SpriteBrush {
public:
    SpriteBrush(Painter& painter, const Sprite& sprite, SpriteEffect effect, Color tint);

    bool IsSliced() const;
    /// Only what lies on all of `sides` is drawn.
    void Paint(const Rect& area, std::initializer_list<HalfPlane> sides = {}) const;
    /// Stretches the sprite evenly, slices or not.
    void PaintWhole(const Rect& area) const { PaintPiece(area, m_Uv, {}); }

private:
    Vec2 BorderScale(Vec2 size) const;
    void PaintPiece(const Rect& area, const Rect& uv, std::initializer_list<HalfPlane> sides) const;

    Painter& m_Painter;
    const Sprite& m_Sprite;
    Color m_Tint;
    TextureKey m_Texture;
    Rect m_Uv = kWholeTexture;
    std::uint32_t m_Whole;
};

/// The texture coordinates of a part of a texture.
Rect UvOf(const TexelRect& texels, int textureWidth, int textureHeight);

} // namespace quorin
