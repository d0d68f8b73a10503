/*
 * Drives one selectable tab: SetInfo gives it a name, an index and a handler, and a click passes
 * the index to that handler and lights the tab. Nothing here unlights another tab; that takes a
 * call to its CancelSelect.
 */
#include "minigames/vip/VipRoomRankingTableBtn.h"

#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(VipRoomRankingTableBtn)

void VipRoomRankingTableBtn::OnEnable() {
    if (const auto button = GetNode().Get<UIButton>())
        button->onClick.Add(this, &VipRoomRankingTableBtn::Btn_OnClick);
}

void VipRoomRankingTableBtn::OnDisable() {
    if (const auto button = GetNode().Get<UIButton>())
        button->onClick.Remove(this, &VipRoomRankingTableBtn::Btn_OnClick);
}

void VipRoomRankingTableBtn::SetInfo(const std::string& btnText, int index, const std::string& iconName,
                                     Callback<int> onClick) {
    m_index = index;
    m_OnClick = std::move(onClick);
    m_BtnText->SetText(btnText);
    if (const auto icon = GetNode().Get<Image>())
        icon->SetSprite(SpriteName(iconName));
}

void VipRoomRankingTableBtn::Btn_OnClick() {
    // The index is -1 until SetInfo runs, so an earlier click calls no handler.
    if (m_index >= 0)
        m_OnClick(m_index);
    // Follows the handler, so one that clears all tabs still leaves the clicked tab lit.
    Select();
}

void VipRoomRankingTableBtn::Select() {
    m_SelectImg->SetActive(true);
    m_IsSelect = true;
    if (const Ref<Node> label = m_SelectImg->Find("Text"))
        label->Get<Text>()->SetText(m_BtnText->GetText());
}

void VipRoomRankingTableBtn::CancelSelect() {
    m_SelectImg->SetActive(false);
    m_IsSelect = false;
}

} // namespace quorin
