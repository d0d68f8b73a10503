/*
 * Plays an advert whose reward adds RecoverMax to the stock of speed points and saves it, and
 * closes the popup whatever comes of the advert.
 */
#include "screens/offers/Pop_AddAccel.h"

#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/ads/AdsRewardBase.h"
#include "save/GameDataManager.h"
#include "save/records/hall/GameAccelUserData.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(Pop_AddAccel)

namespace {

// Works on the record alone, so the reward needs nothing from the popup, which may be closed by
// then.
void FillSpeedPoints() {
    GameAccelUserData& stock = GameDataManager::GameAccelUserData();
    // The last frame of a press may have overdrawn the stock a little.
    stock.CurrentValue = std::max(stock.CurrentValue, 0.0f);
    stock.AddCurrentValue(stock.RecoverMax);
    stock.SaveData();
}

} // namespace

void Pop_AddAccel::OnInited() {
    m_AdsButton->SetRewardText("UI_PopAddAccel_AdsButton");
    m_AdsButton->onClick.Add(this, &Pop_AddAccel::WatchAdvert);
}

void Pop_AddAccel::WatchAdvert() {
    AdsPlayManager::Reward().Play(&FillSpeedPoints, "Ads_Reward_AddAccel");
    Close();
}

} // namespace quorin
