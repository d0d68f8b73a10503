/*
 * Paints a sprite whole, as a bar or as a sector of a disc, and can lay a moving highlight over
 * it. Paint first finds the area that the sprite takes up, then builds a brush with the texture
 * for the effect, and hands both to the helper for the fill direction. The helpers cut shapes out
 * of the area with half planes, each given by a point on its edge and a heading towards the side
 * that is kept.
 */
#include "engine/draw/Image.h"

#include "engine/draw/list/SpriteBrush.h"
#include "engine/scene/Register.h"

#include <cmath>
#include <numbers>

namespace quorin {
namespace {

/// A stripe of the highlight; its edges are shares of the way across the image.
struct ShineStripe {
    float from;
    float to;
};

constexpr ShineStripe kShineStripes[] = {{-0.30f, -0.25f}, {-0.20f, 0}};
constexpr float kShineAlpha = 0.6f;
constexpr Vec2 kShineHeading{0.88f, -0.47f};

// A silhouette comes from a white texture that the brush's colour tints. Alpha is left out of the
// test for black, so a half transparent black counts as black too.
SpriteEffect ChooseTexture(ImageEffect effect, Color color) {
    if (effect == ImageEffect::Grey)
        return SpriteEffect::Grey;
    // A black tint is a silhouette already, and needs no texture of its own.
    const bool isBlack = color.WithAlpha(0) == Color{0, 0, 0, 0};
    return effect == ImageEffect::Silhouette && !isBlack ? SpriteEffect::White : SpriteEffect::None;
}

// The part grows from the side opposite to its direction: Left at a fill of 0.25 runs from 0.75 of
// the width to the right edge. The round directions do not come here, so the default stands for
// Right.
Rect FilledPart(const Rect& area, FillDirection direction, float fill) {
    switch (direction) {
    case FillDirection::Left:
        return {area.PointAt({1 - fill, 0}), area.max};
    case FillDirection::Up:
        return {area.min, area.PointAt({1, fill})};
    case FillDirection::Down:
        return {area.PointAt({0, 1 - fill}), area.max};
    default:
        return {area.min, area.PointAt({fill, 1})};
    }
}

// A sliced sprite is laid out anew in the shorter rectangle, which keeps its borders. Any other is
// laid out over the full area and cut at the four edges of the filled part, so its picture is not
// squeezed.
void PaintBar(const SpriteBrush& brush, const Rect& area, const Rect& filled) {
    if (brush.IsSliced())
        brush.Paint(filled);
    else
        brush.Paint(
            area, {{filled.min, {1, 0}}, {filled.min, {0, 1}}, {filled.max, {-1, 0}}, {filled.max, {0, -1}}});
}

/// `turn` is 1 for clockwise and -1 for anticlockwise. More than half a disc is not convex, so it is two
/// parts.
void PaintSector(const SpriteBrush& brush, const Rect& area, float fill, float turn) {
    const float angle = fill * 2 * std::numbers::pi_v<float>;
    const HalfPlane firstHalf{area.Center(), {turn, 0}};
    // Clockwise at a fill of 0.25, the angle is a quarter turn and this heading is (0, 1): with
    // the right half it leaves the upper right quarter. At 0.75 the heading is (0, -1), and the
    // second part below adds the lower left quarter to the whole right half.
    const HalfPlane beforeEnd{area.Center(), {-std::cos(angle) * turn, std::sin(angle)}};
    if (fill <= 0.5f) {
        brush.Paint(area, {firstHalf, beforeEnd});
        return;
    }
    brush.Paint(area, {firstHalf});
    brush.Paint(area, {{area.Center(), {-turn, 0}}, beforeEnd});
}

void PaintShine(const SpriteBrush& brush, const Rect& area, float progress) {
    // The distance from the top left corner to the bottom right one, measured along the heading.
    const float way = glm::dot(area.Size(), glm::abs(kShineHeading));
    // The front runs past 1 so that the hindmost stripe can leave as well. At progress 0 it is 0
    // and both stripes lie before the corner; at 0.5 it is 0.65 and they cover 0.35 to 0.40 and
    // 0.45 to 0.65; at 1 it is 1.3 and they have about left the image.
    const float front = progress * (1 - kShineStripes[0].from);
    const auto pointAt = [&](float share) {
        return area.PointAt({0, 1}) + kShineHeading * way * (front + share);
    };
    for (const ShineStripe& stripe : kShineStripes)
        brush.Paint(area, {{pointAt(stripe.from), kShineHeading}, {pointAt(stripe.to), -kShineHeading}});
}

} // namespace

REGISTER_COMPONENT(Graphic)
REGISTER_COMPONENT(Image)

void Image::OnBuilt() {
    const Node& node = GetNode();
    if (node.GetSizeDelta() == Vec2(0) && node.GetAnchors().Size() == Vec2(0))
        SizeToSprite();
}

void Image::SizeToSprite() {
    if (const Sprite* sprite = GetSprite())
        GetNode().SetSize({sprite->width, sprite->height});
}

void Image::SetFill(float fill) {
    SettlePose();
    // Written so that 0 / 0, the progress of an empty goal, counts as nothing.
    m_Fill = fill > 0 ? std::min(fill, 1.f) : 0;
}

// Each axis is judged by its own borders: a sprite sliced only at left and right answers -1 for
// its width, but its own height.
float Image::GetPreferredWidth() const {
    const Sprite* sprite = GetSprite();
    return sprite && sprite->slice.left + sprite->slice.right == 0 ? sprite->width : -1;
}

float Image::GetPreferredHeight() const {
    const Sprite* sprite = GetSprite();
    return sprite && sprite->slice.top + sprite->slice.bottom == 0 ? sprite->height : -1;
}

Rect Image::GetArea(const Sprite& sprite) const {
    const Rect& rect = GetNode().GetRect();
    if (!m_KeepAspect)
        return rect;
    const Vec2 size(sprite.width, sprite.height);
    // The smaller ratio wins: a sprite of 100 by 50 in a rectangle of 300 by 100 has room for 3
    // and 2, so it is shown at 200 by 100.
    const Vec2 room = rect.Size() / size;
    return Rect::FromCenter(rect.Center(), size * std::min(room.x, room.y));
}

// A sprite kept to its aspect, or only partly filled, leaves some of the rectangle bare.
bool Image::IsOpaque() const {
    if (GetAlpha() < 1 || m_Fill < 1 || m_KeepAspect)
        return false;
    const Sprite* sprite = GetSprite();
    return sprite && sprite->isOpaque;
}

bool Image::IsPlain() const {
    return m_Effect == ImageEffect::None && !m_Shine && GetSprite() && GetSprite()->isPlain;
}

void Image::Paint(Painter& painter) {
    const Sprite* sprite = GetSprite();
    if (!sprite || m_Fill <= 0 || !painter.Shows(GetNode().GetRect()))
        return;
    const Rect area = GetArea(*sprite);
    const SpriteBrush brush(painter, *sprite, ChooseTexture(m_Effect, GetColor()), GetColor());
    if (m_Fill >= 1)
        brush.Paint(area);
    else if (m_FillDirection == FillDirection::Clockwise)
        PaintSector(brush, area, m_Fill, 1);
    else if (m_FillDirection == FillDirection::Anticlockwise)
        PaintSector(brush, area, m_Fill, -1);
    else
        PaintBar(brush, area, FilledPart(area, m_FillDirection, m_Fill));

    // The highlight is painted last, over the image, and fades along with it: at an alpha of 0.5
    // its own is 0.3.
    if (m_Shine)
        PaintShine({painter, *sprite, SpriteEffect::White, Color().WithAlpha(kShineAlpha * GetAlpha())}, area,
                   *m_Shine);
}

} // namespace quorin
