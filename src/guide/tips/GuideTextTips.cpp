#include "guide/tips/GuideTextTips.h"

#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/tips/GuideHandTips.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(GuideTextTips)

void GuideTextTips::SetText(std::string newText) {
    constexpr float kPadding = 72;
    constexpr float kNarrowest = 180;
    constexpr float kWidest = 600;
    Node& node = GetNode();
    m_Target.Reset();
    node.SetActive(true);
    GuideText_->SetText(std::move(newText));
    node.SetSize(
        {std::clamp(GuideText_->GetPreferredWidth() + kPadding, kNarrowest, kWidest), node.GetSize().y});
    node.SetAnchoredPosition(m_Home);
    GuideTextAnim_->PlayFromStart("Play");
}

void GuideTextTips::AskForAnyTap() {
    SetText(ToLanguage(m_AnyTapText.name));
}

bool GuideTextTips::AsksForAnyTap() const {
    return GuideText_->GetText() == ToLanguage(m_AnyTapText.name);
}

void GuideTextTips::HideText() {
    m_Target.Reset();
    GetNode().SetActive(false);
    GuideText_->SetText({});
    GuideTextAnim_->PlayFromStart("Idle");
}

void GuideTextTips::MoveBeside(Vec2 worldPoint) {
    constexpr float kDistance = 160;
    constexpr float kEdgeGap = 16;
    const Node& screen = *GetNode().GetParent();
    const Vec2 room = (screen.GetSize() - GetNode().GetSize()) / 2.0f - kEdgeGap;
    const Vec2 point = screen.ToLocal(worldPoint);
    const bool fitsBelow = point.y - kDistance > -room.y;
    GetNode().SetLocalPosition(
        Vec2(std::clamp(point.x, -room.x, room.x), point.y + (fitsBelow ? -kDistance : kDistance)));
}

void GuideTextTips::StayBeside(Node& target) {
    m_Target = target;
    MoveBeside(GuideHandTips::MiddleOf(target));
}

void GuideTextTips::OnLateUpdate() {
    if (m_Target)
        MoveBeside(GuideHandTips::MiddleOf(*m_Target));
}

} // namespace quorin
