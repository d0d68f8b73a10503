/*
 * Adds time to the double coins, either at once or as the reward of an advert; both ways end in
 * Grant, which closes the popup. Opened withdraws any waiver, so SetOnceFreeAds has an effect only
 * when it is called after that.
 */
#include "screens/offers/Pop_ExtraCoins.h"

#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/ads/AdsRewardBase.h"
#include "save/GameDataManager.h"
#include "save/records/hall/ExtraCoinsUserData.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(Pop_ExtraCoins)

void Pop_ExtraCoins::SetOnceFreeAds() {
    m_AdsButton->SetNormalText("UI_PopExtraCoins_AdsButton_Free");
    m_FreeFlag = true;
}

void Pop_ExtraCoins::OnInited() {
    m_AdsButton->onClick.Add(this, &Pop_ExtraCoins::OnClick_AdsButton);
}

void Pop_ExtraCoins::Opened() {
    m_FreeFlag = false;
    const bool isRunning = GameDataManager::ExtraCoinsUserData().GetDuration() > 0;
    m_AdsButton->SetRewardText(isRunning ? "UI_PopExtraCoins_AdsButton_Continue"
                                         : "UI_PopExtraCoins_AdsButton_First");
    m_ContentText->SetText(Format(ToLanguage("UI_PopExtraCoins_Content_Format1"),
                                  GameDataManager::GameSetting().ExtracCoinsAddtimeByAds));
}

void Pop_ExtraCoins::OnClick_AdsButton() {
    // The tap itself uses up the waiver, so a further tap would play an advert.
    if (std::exchange(m_FreeFlag, false))
        Grant();
    else
        AdsPlayManager::Reward().Play({this, &Pop_ExtraCoins::Grant}, "Ads_Reward_ExtraCoins");
}

void Pop_ExtraCoins::Grant() {
    // Comes before the close, because FuncButton_ExtraCoin refreshes its countdown from this
    // record when the popup closes.
    GameDataManager::ExtraCoinsUserData().AddTimeByAds();
    Close();
}

} // namespace quorin
