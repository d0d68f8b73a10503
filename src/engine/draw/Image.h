#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/SpriteLookup.h"
#include "engine/scene/LayoutSource.h"

#include <optional>

namespace quorin {

/// The way an image grows as its fill goes from 0 to 1. The round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// A silhouette is the sprite's shape in the image's colour alone.
NAMED_ENUM(ImageEffect, None, Grey, Silhouette)

/// A sprite stretched over its node's rectangle; one with slices keeps its borders. It starts as a
/// plain rectangle of its colour, and takes taps. A template that gives no size gets the sprite's.
class Image : public Graphic, public LayoutSource {
public:
    Image() : Graphic(true) {}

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
    /// Gives the node the size that the sprite was drawn at.
    void SizeToSprite();

    /// Shows the sprite as large as fits, centred and undistorted.
    void SetKeepAspect(bool keep) { m_KeepAspect = keep; }

    ImageEffect GetEffect() const { return m_Effect; }
    void SetEffect(ImageEffect effect) { m_Effect = effect; }

    /// The share that shows, 0 to 1. A sliced sprite is shortened, so a bar keeps its round end.
    float GetFill() const {
        SettlePose();
        return m_Fill;
    }
    void SetFill(float fill);
    void SetFillDirection(FillDirection direction) { m_FillDirection = direction; }

    /// How far a highlight has crossed the sprite, 0 to 1, or none. A Shine component moves it.
    void SetShine(std::optional<float> progress) { m_Shine = progress; }

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;
    void Paint(Painter& painter) override;
    bool IsOpaque() const override;
    bool IsPlain() const override;

private:
    FIELDS(m_Sprite, m_KeepAspect, m_Effect, m_Fill, m_FillDirection)

    void OnBuilt() override;
    Rect GetArea(const Sprite& sprite) const;

    SpriteName m_Sprite = "white";
    bool m_KeepAspect = false;
    ImageEffect m_Effect = ImageEffect::None;
    float m_Fill = 1;
    FillDirection m_FillDirection = FillDirection::Right;

    SpriteLookup m_Lookup;
    std::optional<float> m_Shine;
};

} // namespace quorin
