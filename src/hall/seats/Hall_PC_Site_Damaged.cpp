/*
 * Switches a seat's three sets of nodes (broken, chosen for repair, under repair) and answers taps
 * on a broken seat. What is shown follows from the saved damage flag, read afresh in UpdateState,
 * while the choice of seat is shared by all through the controller's ReparingPC. Init must come
 * first, since until then updates and taps are ignored.
 */
#include "hall/seats/Hall_PC_Site_Damaged.h"

#include "core/input/SpriteButton.h"
#include "core/nodes/NodeEdits.h"
#include "engine/scene/Register.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(Hall_PC_Site_Damaged)

void Hall_PC_Site_Damaged::OnCreate() {
    m_Button->onClick.Add(this, &Hall_PC_Site_Damaged::OnClickButton);
}

void Hall_PC_Site_Damaged::Init(Hall_PC_Site& site) {
    if (IsInited())
        return;
    m_Site = site;
    // Type and side are copied once, and a later Init changes nothing.
    m_DamagedInfo = {site.GetPC().cultivateType, site.GetOrientation()};
}

void Hall_PC_Site_Damaged::UpdateState() const {
    if (!IsInited())
        return;
    const bool isBroken = m_DamagedInfo.GetIfDamageState();
    Toggle_ShowOnDamaged(isBroken);
    // A working seat leaves its taps to the coins around it.
    m_Button->GetNode().SetActive(isBroken);
    if (!isBroken)
        Toggle_RepareSelect(false);
}

void Hall_PC_Site_Damaged::SetRepareSelected() {
    // A reference to the controller's own field, so the assignment below changes the choice for
    // all seats.
    Ref<Hall_PC_Site_Damaged>& chosen = HallPCController::Instance().ReparingPC;
    if (chosen && chosen != this) {
        chosen->Toggle_RepareSelect(false);
        // Choosing a seat hid its broken mark, and dropping the choice does not bring it back.
        // UpdateState does, if the seat is still broken.
        chosen->UpdateState();
    }
    chosen = this;
    Toggle_RepareSelect(true);
}

void Hall_PC_Site_Damaged::Toggle_ShowOnDamaged(bool isVisible) const {
    ToggleVisible(m_ShowOnDamaged, isVisible);
}

void Hall_PC_Site_Damaged::Toggle_RepareSelect(bool isVisible) const {
    if (isVisible)
        Toggle_ShowOnDamaged(false);
    ToggleVisible(m_ShowWhenRepareSelected, isVisible);
}

// Turning the effect on hides the other two sets. Turning it off restores neither, so SetRepare
// follows it with UpdateState.
void Hall_PC_Site_Damaged::ToggleReparingEffect(bool isVisible) const {
    if (isVisible) {
        Toggle_ShowOnDamaged(false);
        Toggle_RepareSelect(false);
    }
    ToggleVisible(m_ShowOnReparing, isVisible);
}

void Hall_PC_Site_Damaged::OnClickButton() {
    if (!IsInited() || !m_DamagedInfo.GetIfDamageState())
        return;
    const HallPCController& pcs = HallPCController::Instance();
    // The staff is asked about first: while he is set, a tap on whichever broken seat gets the
    // repairing message, even on the chosen one. Without him the chosen seat reports that help is
    // coming, and another seat opens the offer.
    if (pcs.ReparingStaff)
        UIManager::ShowMessageCenter("UI_Pop_ReparePC_IsReparing");
    else if (pcs.ReparingPC == this)
        UIManager::ShowMessageCenter("UI_Pop_ReparePC_IsComing");
    else
        PopManager::Instance().Open<PCRepairOffer>(
            PopName::Pop_ReparePC, ExcuteOnPopCreate<PCRepairOffer>(this, &Hall_PC_Site_Damaged::FillOffer));
}

} // namespace quorin
