/*
 * Plays a reward advert when its button is tapped and closes at once, while the extra plays are
 * credited later to the saved room record. The button is bound on enable and unbound on disable.
 */
#include "minigames/vip/Pop_AddVipGameNum.h"

#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(Pop_AddVipGameNum)

Ref<Pop_AddVipGameNum> Pop_AddVipGameNum::Open() {
    return PopManager::Instance().Open<Pop_AddVipGameNum>(PopName::Pop_AddVipGameNum);
}

void Pop_AddVipGameNum::OnEnable() {
    PopBase::OnEnable();
    m_AdsButton->SetRewardText("UI_AddVipGameNum_Watch");
    m_AdsButton->onClick.Add(this, &Pop_AddVipGameNum::OnClick_AdsButton);
}

void Pop_AddVipGameNum::OnDisable() {
    PopBase::OnDisable();
    m_AdsButton->onClick.Remove(this, &Pop_AddVipGameNum::OnClick_AdsButton);
}

// The callback captures nothing and has no owner, so closing the popup does not cancel the credit;
// with 3 plays left it makes 5.
void Pop_AddVipGameNum::OnClick_AdsButton() {
    // The popup is gone by the time the advert pays.
    AdsPlayManager::Reward().Play(
        Callback<>::Unowned([] { GameDataManager::VipRoomUserData().AddPlayGameCount(kPlaysForAnAdvert); }),
        "Ads_Reward_GetGameTimes");
    Close();
}

} // namespace quorin
