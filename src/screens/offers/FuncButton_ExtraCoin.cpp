/*
 * Opens the offer only if the VIP check on the same node passes, and feeds a countdown from the
 * saved duration. The countdown is refreshed when the offer closes, as the time may have grown
 * meanwhile.
 */
#include "screens/offers/FuncButton_ExtraCoin.h"

#include "config/settings/GameSettings.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"
#include "save/records/hall/ExtraCoinsUserData.h"
#include "screens/buttons/FuncButtonUnlockByVIP.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_ExtraCoin)

void FuncButton_ExtraCoin::OnClickButton() {
    if (!GetNode().Get<FuncButtonUnlockByVIP>()->IsUnlock(true))
        return;
    if (const Ref<PopBase> offer = PopManager::Instance().Open(PopName::Pop_ExtraCoins))
        offer->SetOnCloseCallback({m_Duration.Get(), &UITimerTraceInfo::ForceUpdate});
}

void FuncButton_ExtraCoin::OnEnable() {
    FuncButton::OnEnable();
    // Passes a function instead of a number, so that the record can be read again after time is
    // added.
    m_Duration->Init([] { return static_cast<float>(GameDataManager::ExtraCoinsUserData().GetDuration()); });
}

void FuncButton_ExtraCoin::OnStart() {
    FuncButton::OnStart();
    GetNode().Get<FuncButtonUnlockByVIP>()->Init(GameDataManager::GameSetting().UnlockExtraCoinNeedVIP,
                                                 "Msg_UnlockExtraCoinNeedVIP_NeedVIP_Format1");
}

} // namespace quorin
