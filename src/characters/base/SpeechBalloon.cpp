#include "characters/base/SpeechBalloon.h"

#include "characters/base/BalloonCrowd.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(SpeechBalloon)

namespace {

/// How close the tail may come to the panel's side before it would leave the rounded corner.
constexpr float kTailClearance = 26;

} // namespace

void SpeechBalloon::SetText(std::string_view text) {
    Node& label = m_Label->GetNode();
    m_Label->SetText(text);
    // The height depends on where the lines break, so the width is set first.
    const float width = std::min(std::ceil(m_Label->GetPreferredWidth()) + 1, m_MaxTextWidth);
    label.SetSize({width, 0});
    label.SetSize({width, m_Label->GetPreferredHeight()});
    m_Panel->SetSize(label.GetSize() + 2.f * m_Padding);
}

void SpeechBalloon::OnBuilt() {
    m_PanelRise = m_Panel->GetAnchoredPosition().y;
}

void SpeechBalloon::OnEnable() {
    App::Get<BalloonCrowd>().Join(*this);
}

void SpeechBalloon::OnDisable() {
    if (BalloonCrowd* crowd = App::Find<BalloonCrowd>())
        crowd->Leave(*this);
}

void SpeechBalloon::OnLateUpdate() {
    App::Get<BalloonCrowd>().LayOut(FrameClock::Instance().FrameCount());
}

BalloonWish SpeechBalloon::OwnPlace() const {
    const Vec2 size = m_Panel->GetSize();
    const Node& node = GetNode();
    const Vec2 a = node.ToWorld({-size.x / 2, m_PanelRise}),
               b = node.ToWorld({size.x / 2, m_PanelRise + size.y});
    // The character may be turned round; the reach is the same on both sides.
    const float reach = std::max(size.x / 2 - kTailClearance, 0.f) * std::abs(node.GetWorldScale().x);
    return {.panel = {glm::min(a, b), glm::max(a, b)}, .reachLeft = reach, .reachRight = reach};
}

void SpeechBalloon::Stand(const BalloonPlace& place) {
    const Node& node = GetNode();
    const Vec2 origin = node.ToWorld({0, m_PanelRise});
    const Vec2 local = node.ToLocal(origin + place.offset);
    m_Panel->SetAnchoredPosition(local);
    m_Panel->SetActive(place.shown);
    m_Tail->SetActive(place.shown);
    // A lifted panel draws its tail out, so that it still joins the speaker's head.
    const float tailHeight = m_Tail->GetSize().y;
    if (tailHeight > 0) {
        const float reach = tailHeight + std::max(local.y - m_PanelRise, 0.f);
        m_Tail->SetScale({1, reach / tailHeight});
    }
}

} // namespace quorin
