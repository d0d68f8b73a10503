#include "characters/base/SpeechBalloon.h"

#include "characters/base/BubblesNode.h"
#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quorin {

REGISTER_COMPONENT(SpeechBalloon)

namespace {

/// How close the tail may come to the panel's side before it would leave the rounded corner.
constexpr float kTailClearance = 26;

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
    const Rect screen = Camera::VisibleArea();
    const float halfWidth = m_Panel->GetSize().x / 2;
    // A speaker who faces the other way is mirrored, and so are the screen's edges in his space.
    const float oneEdge = GetNode().ToLocal(screen.min).x, otherEdge = GetNode().ToLocal(screen.max).x;
    const float leftmost = std::min(oneEdge, otherEdge) + halfWidth;
    const float rightmost = std::max(oneEdge, otherEdge) - halfWidth;
    // The whole saying stays on the screen; the tail keeps under the panel's straight edge, and leaves the
    // speaker's head only for one who stands at the very edge.
    const float reach = std::max(halfWidth - kTailClearance, 0.f);
    // One who stands well off the screen, as the hall's guests do while the camera is in the next room,
    // keeps his words over his head and out of sight.
    const bool isOffScreen = leftmost - 2 * halfWidth > halfWidth || rightmost + 2 * halfWidth < -halfWidth;
    const float shift = isOffScreen ? 0 : std::max(leftmost, std::min(0.f, rightmost));
    m_Panel->SetAnchoredPosition({shift, m_Panel->GetAnchoredPosition().y});
    if (m_Tail)
        m_Tail->SetAnchoredPosition(
            {std::clamp(0.f, shift - reach, shift + reach), m_Tail->GetAnchoredPosition().y});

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
