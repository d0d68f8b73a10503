/*
 * Works out the tap box in the node's own space and takes world points into that space to test
 * them, so the node's transform counts.
 */
#include "engine/draw/HitBox.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(HitBox)

Rect HitBox::GetBox() const {
    // A box counts as unset when both sides are 0; one with a single side of 0 is still used.
    if (m_Size != Vec2(0))
        return Rect::FromCenter(m_Center, m_Size);
    const Ref<SpriteRenderer> sprite = GetNode().Get<SpriteRenderer>();
    return sprite ? sprite->GetBounds() : GetNode().GetRect();
}

void HitBox::SetBox(const Rect& box) {
    m_Center = box.Center();
    m_Size = box.Size();
}

bool HitBox::Contains(Vec2 worldPoint) const {
    return Covers(GetNode(), GetBox(), worldPoint);
}

bool Covers(const Node& node, const Rect& box, Vec2 worldPoint) {
    // A transform with determinant 0 has no inverse, so this test must come before ToLocal.
    return node.GetWorld().Determinant() != 0 && box.Contains(node.ToLocal(worldPoint));
}

} // namespace quorin
