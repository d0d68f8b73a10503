#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/AssetName.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace quorin {

class CanvasGroup;
class Drawable;
class Node;

/// One property of one node under an animator's control. What it was when a clip first touched it is its
/// rest. Clips move and turn a node from there and scale it by factors, so that one clip fits many templates.
class AnimatedValue {
public:
    /// The node that a track names; empty if there is none, or if it has no such property.
    static Ref<Node> FindTarget(Node& root, const ClipTrack& track);

    AnimatedValue(Node& node, AnimatedProperty property);

    bool Is(const Node& node, AnimatedProperty property) const {
        return m_Node == &node && m_Property == property;
    }
    bool IsStepwise() const { return quorin::IsStepwise(m_Property); }
    /// Null once the node is gone.
    const Node* GetNode() const { return m_Node.Get(); }
    /// Part of where the node lies, or how large it is.
    bool IsPlacement() const { return m_Property <= AnimatedProperty::Height; }
    /// A flag that the game acts on, not only draws.
    bool IsSwitch() const {
        return m_Property == AnimatedProperty::Active || m_Property == AnimatedProperty::BlocksTaps;
    }

    // In the terms of a clip: offsets and factors.
    float GetRest() const;
    float GetShown() const { return m_Shown; }
    /// Skips a value that is shown already. `track` lends its sprite names; null means the rest sprite.
    void Show(float value, const ClipTrack* track);
    /// Makes the next `Show` write in any case, since code may have changed the node meanwhile.
    void Invalidate() { m_IsCurrent = false; }

private:
    bool IsOffset() const { return m_Property <= AnimatedProperty::Rotation; }
    bool IsFactor() const {
        return m_Property == AnimatedProperty::ScaleX || m_Property == AnimatedProperty::ScaleY;
    }
    float Read() const;
    void Write(float value);
    void WriteChannel(float Color::* channel, float value);
    void WriteSprite(const SpriteName& sprite);

    Ref<Node> m_Node;
    Ref<Drawable> m_Drawable;
    Ref<CanvasGroup> m_Group;
    AnimatedProperty m_Property;
    float m_Authored;
    SpriteName m_AuthoredSprite;
    float m_Shown;
    bool m_IsCurrent = false;
};

} // namespace quorin
