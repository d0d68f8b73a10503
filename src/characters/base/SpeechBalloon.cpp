#include "characters/base/SpeechBalloon.h"

#include "characters/base/BubblesNode.h"
#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/scene/BaseSceneNode.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quorin {

REGISTER_COMPONENT(SpeechBalloon)

namespace {

/// How close the tail may come to the panel's side before it would leave the rounded corner.
constexpr float kTailClearance = 26;
/// A speaker half in sight is still heard.
constexpr float kSpeakerHalfWidth = 30;

} // namespace

void SpeechBalloon::OnEnable() {
    App::Get<RaisedBubbles>().balloons.push_back(this);
}

void SpeechBalloon::OnDisable() {
    std::erase(App::Get<RaisedBubbles>().balloons, this);
    SetWaiting(false);
}

void SpeechBalloon::SetWaiting(bool waiting) {
    if (waiting == m_Waiting)
        return;
    m_Waiting = waiting;
    for (const Ref<Node>& part : GetNode().GetChildren())
        part->SetActive(!waiting);
}

void SpeechBalloon::SetText(std::string_view text) {
    Node& label = m_Label->GetNode();
    m_Label->SetText(text);
    // The height depends on where the lines break, so the width is set first.
    float width = std::min(std::ceil(m_Label->GetPreferredWidth()) + 1, m_MaxTextWidth);
    const auto heightAt = [&](float tried) {
        label.SetSize({tried, 0});
        return m_Label->GetPreferredHeight();
    };
    // Lines of even length, rather than a full one and a word or two left over: the narrowest width
    // that breaks into no more lines.
    const float height = heightAt(width);
    for (float narrow = width / 2; width - narrow > 1;) {
        const float tried = std::floor((narrow + width) / 2);
        (heightAt(tried) > height ? narrow : width) = tried;
    }
    label.SetSize({width, height});
    m_Panel->SetSize(label.GetSize() + 2.f * m_Padding);
}

void SpeechBalloon::OnLateUpdate() {
    // The words stand where the speaker's room is in sight: a guest's never drift over the next room of the
    // main view, nor are cut off where it begins.
    Rect room = Camera::VisibleArea();
    if (const std::optional<Rect> span = BaseSceneNode::SpanAround(GetNode().ToWorld(Vec2(0))))
        room = room.Intersection(*span);
    const float halfWidth = m_Panel->GetSize().x / 2;
    // A speaker who faces the other way is mirrored, and so are the room's edges in his space.
    const float oneEdge = GetNode().ToLocal(room.min).x, otherEdge = GetNode().ToLocal(room.max).x;
    const float nearEdge = std::min(oneEdge, otherEdge), farEdge = std::max(oneEdge, otherEdge);
    const float leftmost = nearEdge + halfWidth, rightmost = farEdge - halfWidth;
    // The whole saying stays in sight, beside its speaker: one who stands out of sight, as the hall's guests
    // do while the camera is in the next room, or where too little of his room is in sight for the words,
    // says nothing seen. The tail keeps under the panel's straight edge, and leaves the speaker's head only
    // for one who stands at the very edge.
    const bool inSight = !room.IsEmpty() && nearEdge <= kSpeakerHalfWidth && farEdge >= -kSpeakerHalfWidth &&
                         leftmost <= rightmost;
    const float reach = std::max(halfWidth - kTailClearance, 0.f);
    const float shift = inSight ? std::clamp(0.f, leftmost, rightmost) : 0;
    m_Panel->SetAnchoredPosition({shift, m_Panel->GetAnchoredPosition().y});
    if (m_Tail)
        m_Tail->SetAnchoredPosition(
            {std::clamp(0.f, shift - reach, shift + reach), m_Tail->GetAnchoredPosition().y});
    if (!inSight) {
        SetWaiting(true);
        return;
    }

    const Rect area = m_Panel->GetWorldRect();
    // The first thing found over it ends the search, since measuring a bubble's picture is not cheap.
    const auto isCovered = [&] {
        for (const SpeechBalloon* older : App::Get<RaisedBubbles>().balloons) {
            if (older == this)
                break;
            if (!older->m_Waiting && older->m_Panel->GetWorldRect().Overlaps(area))
                return true;
        }
        for (const BubblesNode* owner : App::Get<RaisedBubbles>().owners)
            if (const std::optional<Rect> picture = owner->PictureArea(); picture && picture->Overlaps(area))
                return true;
        return false;
    };
    SetWaiting(isCovered());
}

} // namespace quorin
