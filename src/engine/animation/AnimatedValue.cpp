/*
 * Translates between the terms of a clip and the real state of a node. The constructor reads the
 * authored value once, and `Show` combines later clip values with that, not with what is currently
 * on the node, so repeated frames don't add up. `Read` and `Write` use the components without
 * checking them, so a node and property should first have passed `FindTarget`.
 */
#include "engine/animation/AnimatedValue.h"

#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace quorin {
namespace {

bool CanAnimate(const Node& node, AnimatedProperty property) {
    using enum AnimatedProperty;
    switch (property) {
    case Red:
    case Green:
    case Blue:
        return bool(node.Get<Drawable>());
    case Alpha:
        // Either component will do for alpha; where a node has both, `Read` and `Write` use the
        // group.
        return node.Get<CanvasGroup>() || node.Get<Drawable>();
    case Fill:
        return bool(node.Get<Image>());
    case Sprite:
        return node.Get<Image>() || node.Get<SpriteRenderer>();
    case BlocksTaps:
        return node.Get<CanvasGroup>() || node.Get<Graphic>();
    // Placement and `Active` belong to the node itself and need no component.
    default:
        return true;
    }
}

} // namespace

Ref<Node> AnimatedValue::FindTarget(Node& root, const ClipTrack& track) {
    // A track names the animator's own node as "."; other names are looked up below it.
    const Ref<Node> node = track.node == "." ? Ref(root) : root.FindDescendant(track.node);
    return node && CanAnimate(*node, track.property) ? node : nullptr;
}

// `Read` needs the four members before it and `GetRest` needs `m_Authored`, so the order in which
// the class declares them matters.
AnimatedValue::AnimatedValue(Node& node, AnimatedProperty property)
    : m_Node(node),
      m_Drawable(node.Get<Drawable>()),
      m_Group(node.Get<CanvasGroup>()),
      m_Property(property),
      m_Authored(Read()),
      m_Shown(GetRest()) {
    if (const auto image = m_Drawable.As<Image>())
        m_AuthoredSprite = image->GetSpriteName();
    else if (const auto renderer = m_Drawable.As<SpriteRenderer>())
        m_AuthoredSprite = renderer->GetSpriteName();
}

float AnimatedValue::GetRest() const {
    // An offset rests at 0 and a factor at 1, which both reproduce the authored value; other
    // properties rest at the authored value itself.
    return IsOffset() ? 0 : (IsFactor() ? 1 : m_Authored);
}

void AnimatedValue::Show(float value, const ClipTrack* track) {
    // `m_IsCurrent` starts out false, so the first call writes even if the value equals the rest.
    if ((m_IsCurrent && value == m_Shown) || !m_Node)
        return;
    m_Shown = value;
    m_IsCurrent = true;
    // A sprite's value is an index into the track's names. Otherwise, with an authored x of 100, a
    // value of 20 writes 120; with an authored scale of 2, a value of 0.5 writes 1; an alpha of
    // 0.5 is written as it is.
    if (m_Property == AnimatedProperty::Sprite)
        WriteSprite(track ? track->sprites[static_cast<size_t>(value)] : m_AuthoredSprite);
    else
        Write(IsOffset() ? m_Authored + value : (IsFactor() ? m_Authored * value : value));
}

float AnimatedValue::Read() const {
    using enum AnimatedProperty;
    switch (m_Property) {
    case X:
        return m_Node->GetAnchoredPosition().x;
    case Y:
        return m_Node->GetAnchoredPosition().y;
    case Rotation:
        return m_Node->GetRotation();
    case ScaleX:
        return m_Node->GetScale().x;
    case ScaleY:
        return m_Node->GetScale().y;
    case Width:
        return m_Node->GetSizeDelta().x;
    case Height:
        return m_Node->GetSizeDelta().y;
    case Red:
        return m_Drawable->GetColor().r;
    case Green:
        return m_Drawable->GetColor().g;
    case Blue:
        return m_Drawable->GetColor().b;
    case Alpha:
        return m_Group ? m_Group->GetAlpha() : m_Drawable->GetAlpha();
    case Fill:
        return m_Drawable.As<Image>()->GetFill();
    case Active:
        return m_Node->IsActive() ? 1 : 0;
    case BlocksTaps:
        return (m_Group ? m_Group->TakesTaps() : m_Drawable.As<Graphic>()->TakesTaps()) ? 1 : 0;
    case Sprite:
        break;
    }
    // A sprite has no number of its own, so its rest is 0 and the constructor keeps its name
    // separately.
    return 0;
}

void AnimatedValue::Write(float value) {
    using enum AnimatedProperty;
    Node& node = *m_Node;
    switch (m_Property) {
    case X:
        // The other half of the pair is read afresh, since another `AnimatedValue` may be
        // animating it.
        return node.SetAnchoredPosition({value, node.GetAnchoredPosition().y});
    case Y:
        return node.SetAnchoredPosition({node.GetAnchoredPosition().x, value});
    case Rotation:
        return node.SetRotation(value);
    case ScaleX:
        return node.SetScale({value, node.GetScale().y});
    case ScaleY:
        return node.SetScale({node.GetScale().x, value});
    case Width:
        return node.SetSizeDelta({value, node.GetSizeDelta().y});
    case Height:
        return node.SetSizeDelta({node.GetSizeDelta().x, value});
    case Active:
        return node.SetActive(value != 0);
    case Alpha:
        return m_Group ? m_Group->SetAlpha(value) : m_Drawable->SetAlpha(value);
    case Fill:
        return m_Drawable.As<Image>()->SetFill(value);
    case BlocksTaps:
        return m_Group ? m_Group->SetTakesTaps(value != 0)
                       : m_Drawable.As<Graphic>()->SetTakesTaps(value != 0);
    case Red:
        return WriteChannel(&Color::r, value);
    case Green:
        return WriteChannel(&Color::g, value);
    case Blue:
        return WriteChannel(&Color::b, value);
    case Sprite:
        return;
    }
}

void AnimatedValue::WriteChannel(float Color::* channel, float value) {
    // Starts from the present colour, so that the red, green and blue tracks of one node don't
    // undo each other.
    Color color = m_Drawable->GetColor();
    color.*channel = value;
    m_Drawable->SetColor(color);
}

void AnimatedValue::WriteSprite(const SpriteName& sprite) {
    if (const auto image = m_Drawable.As<Image>())
        image->SetSprite(sprite);
    else
        m_Drawable.As<SpriteRenderer>()->SetSprite(sprite);
}

} // namespace quorin
