#include "ui/widgets/messages/UIFloatText.h"

#include "engine/animation/Animator.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(UIFloatText)

namespace {

constexpr Vec2 kToastFootAnchor{0.5f, 0};

} // namespace

void UIFloatText::OnUpdate() {
    SetHeight();
    if (m_ClearOfPopups)
        StandClearOfPopups();
}

void UIFloatText::StandClearOfPopups() {
    Node& node = GetNode();
    if (!m_OwnPlace)
        m_OwnPlace = {node.GetAnchors(), node.GetAnchoredPosition()};
    const bool atFoot = IsAnyPopupOpen();
    if (atFoot == m_AtFoot)
        return;
    m_AtFoot = atFoot;
    node.SetAnchors(atFoot ? Rect{kToastFootAnchor, kToastFootAnchor} : m_OwnPlace->first);
    node.SetAnchoredPosition(atFoot ? Vec2(0, m_FootLift) : m_OwnPlace->second);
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
