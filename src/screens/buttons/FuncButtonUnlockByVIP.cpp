/*
 * Compares the member count in the bag with a required number and shows or hides a lock marker to
 * match. The button on the same node hands over the number once at its start and asks again at
 * each click. In between, the marker follows the bag's change events while the component is
 * enabled.
 */
#include "screens/buttons/FuncButtonUnlockByVIP.h"

#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(FuncButtonUnlockByVIP)
REGISTER_COMPONENT(FuncButton_Bag)

void FuncButtonUnlockByVIP::Init(std::int64_t needVIP, std::string languageFormat1) {
    // The flag is tested and set in one step, before Refresh, which does nothing until it is set.
    if (std::exchange(isInted, true))
        return;
    m_Need = needVIP;
    m_LanguageFormat1 = std::move(languageFormat1);
    Refresh();
}

// Reaching the need is enough: with a need of 10, 10 members unlock and 9 do not. Only a click
// passes true, so refreshing the marker never raises the message.
bool FuncButtonUnlockByVIP::IsUnlock(bool showMessage) const {
    const bool isUnlocked = GoodsBagUtility::VIP().GetGoodsCount() >= m_Need;
    if (!isUnlocked && showMessage)
        UIManager::ShowMessageCenter(Format(ToLanguage(m_LanguageFormat1), m_Need));
    return isUnlocked;
}

void FuncButtonUnlockByVIP::OnEnable() {
    // Members may have joined while the button was hidden.
    Refresh();
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs& args) {
                                  // Other goods change often and cannot affect the lock.
                                  if (args.goodsID == GoodsIDs::kVIP)
                                      Refresh();
                              });
}

void FuncButtonUnlockByVIP::OnDisable() {
    MEventCentre::RemoveListener(this);
}

// Until Init the need is 0, which any member count of 0 or more would meet. The check keeps the
// marker as it is until the real need is known.
void FuncButtonUnlockByVIP::Refresh() const {
    if (isInted)
        m_ShowWhenLocking->SetActive(!IsUnlock(false));
}

// The lock component must sit on the same node. It shows the refusal itself, so nothing more is
// done here when locked.
void FuncButton_Bag::OnClickButton() {
    if (GetNode().Get<FuncButtonUnlockByVIP>()->IsUnlock(true))
        PopManager::Instance().Open(PopName::Pop_Bag);
}

void FuncButton_Bag::OnStart() {
    FuncButton::OnStart();
    GetNode().Get<FuncButtonUnlockByVIP>()->Init(GameDataManager::GameSetting().UnlockBagNeedVIP,
                                                 "Msg_UnlockBag_NeedVIP_Format1");
}

} // namespace quorin
