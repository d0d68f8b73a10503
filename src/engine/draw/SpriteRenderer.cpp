/*
 * Draws a node's whole sprite in one colour, over bounds worked out from its size and pivot.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/list/SpriteBrush.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(Drawable)
REGISTER_COMPONENT(SpriteRenderer)

Rect SpriteRenderer::GetBounds() const {
    const Sprite* sprite = GetSprite();
    return sprite ? BoundsOf(*sprite) : Rect();
}

// A 200 by 100 sprite with its pivot at (50, 25) gets its corner at (-0.5, -0.75) and the size (2,
// 1).
Rect SpriteRenderer::BoundsOf(const Sprite& sprite) {
    const Vec2 corner(-sprite.pivotX, sprite.pivotY - sprite.height);
    return Rect::FromCorner(corner / kPixelsPerUnit, Vec2(sprite.width, sprite.height) / kPixelsPerUnit);
}

void SpriteRenderer::Paint(Painter& painter) {
    if (const Sprite* sprite = GetSprite())
        SpriteBrush(painter, *sprite, SpriteEffect::None, GetColor()).PaintWhole(GetBounds());
}

} // namespace quorin
