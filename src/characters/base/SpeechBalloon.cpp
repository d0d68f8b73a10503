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
    const float width = std::min(std::ceil(m_Label->GetPreferredWidth()) + 1, m_MaxTextWidth);
    label.SetSize({width, 0});
    label.SetSize({width, m_Label->GetPreferredHeight()});
    m_Panel->SetSize(label.GetSize() + 2.f * m_Padding);
}

void SpeechBalloon::OnLateUpdate() {
    const Rect screen = Camera::VisibleArea();
    const float halfWidth = m_Panel->GetSize().x / 2;
    const float leftmost = GetNode().ToLocal(screen.min).x + halfWidth;
    const float rightmost = GetNode().ToLocal(screen.max).x - halfWidth;
    const float reach = std::max(halfWidth - kTailClearance, 0.f);
    const float shift = std::clamp(std::max(leftmost, std::min(0.f, rightmost)), -reach, reach);
    m_Panel->SetAnchoredPosition({shift, m_Panel->GetAnchoredPosition().y});

    const Rect area = m_Panel->GetWorldRect();
    bool covers = false;
    for (const SpeechBalloon* older : App::Get<RaisedBubbles>().balloons) {
        if (older == this)
            break;
        covers = covers || (!older->m_Waiting && older->m_Panel->GetWorldRect().Overlaps(area));
    }
    for (const BubblesNode* owner : App::Get<RaisedBubbles>().owners)
        if (const std::optional<Rect> picture = owner->PictureArea())
            covers = covers || picture->Overlaps(area);
    SetWaiting(covers);
}

} // namespace quorin
