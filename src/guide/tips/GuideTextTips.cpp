#include "guide/tips/GuideTextTips.h"

#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/draw/Canvas.h"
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

namespace {

/// Whether a shown button of the game, other than the guide's own and the one pointed at, lies under an area.
bool CoversAControl(const Node& guideLayer, const Rect& area, Vec2 pointedAt) {
    // The outermost canvas holds every control the tip could lie over; the world's objects are elsewhere.
    const Node* root = &guideLayer;
    for (Ref<Node> up = guideLayer.GetParent(); up; up = up->GetParent())
        if (up->Get<Canvas>())
            root = &*up;
    for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
        const Node& node = button->GetNode();
        if (node.IsWithin(guideLayer))
            continue;
        const Rect control = node.GetWorldRect();
        if (!control.Contains(pointedAt) && control.Overlaps(area))
            return true;
    }
    return false;
}

} // namespace

void GuideTextTips::MoveBeside(Vec2 worldPoint) {
    constexpr float kDistance = 160;
    constexpr float kEdgeGap = 16;
    const Node& screen = *GetNode().GetParent();
    const Vec2 size = GetNode().GetSize();
    const Vec2 room = (screen.GetSize() - size) / 2.0f - kEdgeGap;
    const Vec2 point = screen.ToLocal(worldPoint);
    const float x = std::clamp(point.x, -room.x, room.x);
    const Vec2 below(x, point.y - kDistance);
    const Vec2 above(x, point.y + kDistance);
    const Rect own = GetNode().GetRect();
    const auto covers = [&](Vec2 at) {
        return CoversAControl(screen, screen.GetWorld().Apply(Rect{at + own.min, at + own.max}), worldPoint);
    };
    // Under the point, unless the screen ends there or a control lies there and not above.
    const bool fitsBelow = below.y > -room.y;
    const bool fitsAbove = above.y < room.y;
    const bool goesBelow = fitsBelow && (!fitsAbove || !covers(below) || covers(above));
    GetNode().SetLocalPosition(goesBelow ? below : above);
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
