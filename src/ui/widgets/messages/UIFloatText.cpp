#include "ui/widgets/messages/UIFloatText.h"

#include "engine/animation/Animator.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"

#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/GuideState.h"
#include "ui/widgets/text/CustomImageText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorin {

REGISTER_COMPONENT(UIFloatText)

namespace {

constexpr Vec2 kToastFootAnchor{0.5f, 0};
constexpr Vec2 kToastHeadAnchor{0.5f, 1};
/// Room between the words and what they stand clear of.
constexpr float kGap = 16;
/// How far the box rises as it fades at the end of its stay ("Toast_Show").
constexpr float kFadeRise = 50;

} // namespace

void UIFloatText::OnUpdate() {
    SetHeight();
    if (m_ClearOfPopups)
        StandClearOfPopups();
}

void UIFloatText::OnLateUpdate() {
    // After the animators, which slide the guide's speech box in.
    if (m_ClearOfPopups)
        StandClearOfTheGuide();
}

namespace {

/// The popup on top, in the world: a stacked one over the others.
std::optional<Rect> TopPopupArea() {
    if (const Ref<StackPopBase> stacked = StackPopManager::Instance().HandingStackPop())
        return stacked->GetNode().GetWorldRect();
    if (const Ref<PopBase> shown = PopManager::Instance().GetShownPop(); shown && shown->IsOpening())
        return shown->GetNode().GetWorldRect();
    return std::nullopt;
}

} // namespace

void UIFloatText::StandClearOfPopups() {
    // Room above a popup's head for its ribbon.
    constexpr float kRibbon = 48;
    Node& node = GetNode();
    if (!m_OwnPlace)
        m_OwnPlace = {node.GetAnchors(), node.GetAnchoredPosition()};
    if (!IsAnyPopupOpen()) {
        node.SetAnchors(m_OwnPlace->first);
        node.SetAnchoredPosition(m_OwnPlace->second);
        return;
    }
    // Below the popup, no higher than its own foot place, or above it, whichever it tries first and finds
    // room at; at its foot place where neither has room.
    float lift = m_FootLift;
    Vec2 anchor = kToastFootAnchor;
    const Ref<Node> parent = node.GetParent();
    if (const std::optional<Rect> popup = TopPopupArea(); popup && parent) {
        const Rect screen = parent->GetWorldRect();
        const float perUnit = parent->GetSize().y / screen.Size().y;
        const float below = (popup->min.y - screen.min.y) * perUnit;
        const float above = (screen.max.y - popup->max.y) * perUnit - kRibbon;
        const float height = node.GetSize().y;
        const bool fitsBelow = below >= height + 2 * kGap, fitsAbove = above >= height + 2 * kGap;
        if (fitsAbove && (m_AbovePopups || !fitsBelow))
            anchor = kToastHeadAnchor, lift = -(above - kGap - height / 2);
        else if (fitsBelow)
            lift = std::min(m_FootLift, below - kGap - height / 2);
    }
    node.SetAnchors(Rect{anchor, anchor});
    node.SetAnchoredPosition(Vec2(0, lift));
}

void UIFloatText::StandClearOfTheGuide() {
    constexpr float kStep = 4;
    const GuideState* guide = App::Find<GuideState>();
    Node& node = GetNode();
    const Ref<Node> parent = node.GetParent();
    if (!guide || !parent)
        return;
    const std::vector<Rect> kept = guide->GetKeptClear();
    if (kept.empty())
        return;
    // In the world, then back in the parent's units.
    const Rect screen = parent->GetWorldRect();
    const float perUnit = parent->GetSize().y / screen.Size().y;
    const float gap = kGap / perUnit;
    const Rect own = node.GetWorldRect();
    // Its whole way, up to where it fades, stays clear.
    const float rise = kFadeRise / perUnit;
    const auto isClearAt = [&](float shift) {
        const Rect moved{own.min + Vec2(-gap, shift - gap), own.max + Vec2(gap, shift + rise + gap)};
        return std::ranges::none_of(kept, [&moved](const Rect& area) { return area.Overlaps(moved); });
    };
    const float up = screen.max.y - own.max.y - rise, down = own.min.y - screen.min.y;
    for (float shift = 0; shift <= std::max(up, down); shift += kStep / perUnit)
        for (const float signedShift : {shift, -shift})
            if ((signedShift >= 0 ? up : down) >= shift && isClearAt(signedShift)) {
                node.SetAnchoredPosition(node.GetAnchoredPosition() + Vec2(0, signedShift * perUnit));
                return;
            }
}

void UIFloatText::Show(std::string_view text) {
    m_ShownFrame = FrameClock::Instance().FrameCount();
    SetText(text);
    Animator_->PlayFromStart("Play");
    SetHeight();
}

void UIFloatText::Hide() {
    Animator_->Play("Play", Animator::kAnyLayer, 1);
}

void UIFloatText::GiveWay() {
    // Half a second: a tap's own notice and the popup that the same tap opens come up together.
    constexpr std::int64_t kSameMomentFrames = 30;
    if (FrameClock::Instance().FrameCount() - m_ShownFrame > kSameMomentFrames)
        Hide();
}

void UIFloatText::SetText(std::string_view text) {
    m_Text->SetText(text);
}

void UIFloatText::SetTextScale(float scale) {
    m_Text->GetNode().SetScale(scale);
}

void UIFloatText::SetHeight() {
    const float words = m_Text->GetLabel().GetPreferredHeight() * m_Text->GetNode().GetScale().y;
    GetNode().SetSize({GetNode().GetSize().x, m_Border + words});
}

} // namespace quorin
