#include "guide/tips/GuideTextTips.h"

#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Pressable.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/tips/GuideHandTips.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/StackPopBase.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quorin {

REGISTER_COMPONENT(GuideTextTips)

void GuideTextTips::SetText(std::string newText) {
    constexpr float kPadding = 72;
    constexpr float kNarrowest = 180;
    constexpr float kWidest = 600;
    Node& node = GetNode();
    m_Target.Reset();
    m_ClearOf.Reset();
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
    m_ClearOf.Reset();
    GetNode().SetActive(false);
    GuideText_->SetText({});
    GuideTextAnim_->PlayFromStart("Idle");
}

namespace {

Ref<Node> PopupOf(Node& node) {
    for (Ref<Node> up = node; up; up = up->GetParent())
        if (up->Get<PopBase>() || up->Get<StackPopBase>())
            return up;
    return {};
}

/// Where a label's words lie across its rectangle, which is often much wider than they are.
Rect WordsOf(const Text& label) {
    const Rect box = label.GetNode().GetWorldRect();
    const float boxWidth = label.GetNode().GetSize().x;
    const float share = boxWidth > 0 ? std::min(1.0f, label.GetPreferredWidth() / boxWidth) : 1.0f;
    const float width = (box.max.x - box.min.x) * share;
    switch (label.GetAlign()) {
    case TextAlign::TopLeft:
    case TextAlign::Left:
    case TextAlign::BottomLeft:
        return {box.min, Vec2(box.min.x + width, box.max.y)};
    case TextAlign::TopRight:
    case TextAlign::Right:
    case TextAlign::BottomRight:
        return {Vec2(box.max.x - width, box.min.y), box.max};
    default: {
        const float middle = (box.min.x + box.max.x) / 2;
        return {Vec2(middle - width / 2, box.min.y), Vec2(middle + width / 2, box.max.y)};
    }
    }
}

} // namespace

void GuideTextTips::MoveBeside(Vec2 worldPoint) {
    constexpr float kDistance = 160;
    constexpr float kFarther = 40;
    constexpr float kEdgeGap = 16;
    const Node& screen = *GetNode().GetParent();
    const Vec2 room = (screen.GetSize() - GetNode().GetSize()) / 2.0f - kEdgeGap;
    const Vec2 point = screen.ToLocal(worldPoint);
    const float x = std::clamp(point.x, -room.x, room.x);
    const float below = point.y - kDistance;
    const float above = point.y + kDistance;
    const bool fitsBelow = below > -room.y;
    GetNode().SetLocalPosition(Vec2(x, fitsBelow ? below : above));
    if (!m_ClearOf)
        return;
    // Below as a rule, then above, each as near the point as leaves the popup's words and other controls, and
    // the target itself, uncovered: farther off only where every nearer place covers one of them. Where no
    // place leaves them all, the controls at least stay in reach.
    for (const bool andWords : {true, false}) {
        const std::vector<Rect> covered = CoveredByTheTip(worldPoint, andWords);
        for (float away = 0; away <= (andWords ? 2 * room.y : 0); away += kFarther)
            for (const float y : {below - away, above + away})
                if (std::abs(y) <= room.y)
                    if (const std::optional<float> clear = ClearOf(covered, Vec2(x, y), room.x)) {
                        GetNode().SetLocalPosition(Vec2(*clear, y));
                        return;
                    }
    }
}

std::vector<Rect> GuideTextTips::CoveredByTheTip(Vec2 worldPoint, bool andWords) const {
    const Node& screen = *GetNode().GetParent();
    std::vector<Rect> covered;
    const auto add = [&](const Rect& world) {
        const Vec2 corner = screen.ToLocal(world.min);
        const Vec2 opposite = screen.ToLocal(world.max);
        covered.push_back({glm::min(corner, opposite), glm::max(corner, opposite)});
    };
    // What holds the point, the target and any list or panel round it, is left out, and the target comes
    // after.
    for (const Ref<Pressable>& control : m_ClearOf->GetAllInChildren<Pressable>())
        if (!control->GetNode().GetWorldRect().Contains(worldPoint))
            add(control->GetNode().GetWorldRect());
    // A label beside the target, such as the next row's name or the list's heading, is as much in the way.
    if (!andWords)
        return covered;
    for (const Ref<Text>& label : m_ClearOf->GetAllInChildren<Text>())
        if (!label->GetShownText().empty())
            add(WordsOf(*label));
    // The hand stands on the target, which the tip leaves clear too.
    if (m_Target)
        add(m_Target->GetWorldRect());
    return covered;
}

std::optional<float> GuideTextTips::ClearOf(const std::vector<Rect>& covered, Vec2 at, float room) const {
    constexpr float kGap = 8;
    const Rect own = GetNode().GetRect();
    const auto covers = [&](float x) {
        const Rect tip{Vec2(x, at.y) + own.min, Vec2(x, at.y) + own.max};
        return std::ranges::any_of(covered, [&](const Rect& rect) { return rect.Overlaps(tip); });
    };
    if (!covers(at.x))
        return at.x;
    // The clear places nearest the point are just past the edge of something it would cover.
    std::optional<float> nearest;
    for (const Rect& rect : covered)
        for (const float x : {rect.min.x - own.max.x - kGap, rect.max.x - own.min.x + kGap})
            if (std::abs(x) <= room && !covers(x) &&
                (!nearest || std::abs(x - at.x) < std::abs(*nearest - at.x)))
                nearest = x;
    return nearest;
}

void GuideTextTips::StayBeside(Node& target) {
    m_Target = target;
    m_ClearOf = PopupOf(target);
    MoveBeside(GuideHandTips::MiddleOf(target));
}

void GuideTextTips::OnLateUpdate() {
    if (m_Target)
        MoveBeside(GuideHandTips::MiddleOf(*m_Target));
}

} // namespace quorin
