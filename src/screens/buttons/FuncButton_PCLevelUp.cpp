/*
 * Draws a lock or a warning on the button from the state of the PC parts controller, and redraws
 * whenever that reports a buff update. A click goes straight to the controller, which opens the
 * popup.
 */
#include "screens/buttons/FuncButton_PCLevelUp.h"

#include "engine/scene/Register.h"
#include "hall/hardware/PCComponentController.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_PCLevelUp)

void FuncButton_PCLevelUp::OnClickButton() {
    PCComponentController::Instance().OpenMainPop();
}

void FuncButton_PCLevelUp::OnEnable() {
    FuncButton::OnEnable();
    Refresh();
    PCComponentController::Instance().onUpdateBuff.Add(this, &FuncButton_PCLevelUp::Refresh);
}

void FuncButton_PCLevelUp::OnDisable() {
    FuncButton::OnDisable();
    PCComponentController::Instance().onUpdateBuff.RemoveAllOf(this);
}

// The two markers never show together: the weakness warning is held back until the function is
// unlocked.
void FuncButton_PCLevelUp::Refresh() const {
    const PCComponentController& parts = PCComponentController::Instance();
    const bool isUnlocked = parts.IsFuncUnlock(false);
    m_LockedIcon->SetActive(!isUnlocked);
    m_ShowIfDebuff->SetActive(isUnlocked && parts.CurrentBuffState.isDebuff);
}

} // namespace quorin
