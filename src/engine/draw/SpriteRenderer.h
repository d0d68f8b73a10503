#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/SpriteLookup.h"

namespace quorin {

/// A sprite in the world, with its pivot on the node and 100 pixels to the unit. Under a canvas, give
/// its node a scale of 100.
class SpriteRenderer : public Drawable {
public:
    /// Null when it shows nothing.
    const Sprite* GetSprite() const {
        SettlePose();
        return m_Lookup.Get(m_Sprite);
    }
    const SpriteName& GetSpriteName() const {
        SettlePose();
        return m_Sprite;
    }
    void SetSprite(SpriteName name) {
        SettlePose();
        m_Lookup.Change(m_Sprite, std::move(name));
    }
    void SetSprite(const Sprite* sprite) { SetSprite(NameOf(sprite)); }

    /// What the sprite covers, in the node's space.
    Rect GetBounds() const;
    static Rect BoundsOf(const Sprite& sprite);

    void Paint(Painter& painter) override;

private:
    FIELDS(m_Sprite)

    SpriteName m_Sprite;
    SpriteLookup m_Lookup;
};

} // namespace quorin
