/*
 * Offers two rewards for watching an advert: extra taps in the running dig, and extra plays of the
 * game. Both popups read the reward's size from the game settings, show it, and add it in the
 * advert's callback. The callback then runs the optional follow-up and closes the popup, checking
 * before each of these steps that the popup still exists. The plays popup also refuses to start an
 * advert when the plays are full.
 */
#include "minigames/dig/StackPop_HardwareAddInGameHandleTimes.h"

#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "minigames/dig/HardwareGameController.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/progress/HardwareGameUserData.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_HardwareAddInGameHandleTimes)
REGISTER_COMPONENT(StackPop_HardwareAddGameTimes)

namespace {

// Read afresh at each call, so the label and the reward draw on the same setting and a change
// needs no second edit.
int TapsForAnAdvert() {
    return GameDataManager::GameSetting().HardwareInGameHandleTimesAddByReward;
}

int PlaysForAnAdvert() {
    return GameDataManager::GameSetting().HardwareGameTimesAddByReward;
}

} // namespace

void StackPop_HardwareAddInGameHandleTimes::UpdateItem() {
    m_AddHandleTimesText->SetText(Format("+{0}", TapsForAnAdvert()));
    m_ContentTips->SetText(
        Format(ToLanguage("UI_PopHardwareAddInGameHandleTimes_ContentTips_Format1"), TapsForAnAdvert()));
}

void StackPop_HardwareAddInGameHandleTimes::OnEnable() {
    StackPopBase::OnEnable();
    m_AdsButton->SetRewardText("UI_PopHardwareAddInGameHandleTimes_Watch");
    m_AdsButton->onClick.Add(this, &StackPop_HardwareAddInGameHandleTimes::OnClickAdsButton);
}

void StackPop_HardwareAddInGameHandleTimes::OnDisable() {
    StackPopBase::OnDisable();
    // Undoes the Add in OnEnable, so that one click can't start the advert twice after the popup
    // has been enabled again.
    m_AdsButton->onClick.Remove(this, &StackPop_HardwareAddInGameHandleTimes::OnClickAdsButton);
}

void StackPop_HardwareAddInGameHandleTimes::OnClickAdsButton() {
    // The advert may outlast the popup, so the callback holds a reference it can test instead of a
    // bare this.
    const Ref<StackPop_HardwareAddInGameHandleTimes> self(*this);
    AdsPlayManager::Reward().Play(Callback<>::Unowned([self] {
                                      // Granted before the popup is tested. AddHandleCount caps
                                      // the result, so near the limit fewer taps may be gained
                                      // than the label says.
                                      HardwareGameController::Instance().AddHandleCount(TapsForAnAdvert());
                                      if (!self)
                                          return;
                                      // Called through a local copy, because the follow-up may
                                      // destroy the popup and the member with it.
                                      Callback<> after = self->onRewardsCallback;
                                      after();
                                      // Tested again, as the follow-up may have closed or removed
                                      // the popup.
                                      if (self)
                                          self->Close();
                                  }),
                                  "Ads_Reward_HardwareGameHandleTimes");
}

void StackPop_HardwareAddGameTimes::UpdateItem() {
    m_AddNumberText->SetText(Format("+{0}", PlaysForAnAdvert()));
    m_ContentTipsText->SetText(
        Format(ToLanguage("UI_PopHardwareAddGameTimes_ContentTips"), PlaysForAnAdvert()));
}

void StackPop_HardwareAddGameTimes::OnEnable() {
    StackPopBase::OnEnable();
    m_AdsButton->SetRewardText("UI_PopHardwareAddGameTimes_Watch");
    m_AdsButton->onClick.Add(this, &StackPop_HardwareAddGameTimes::OnClickAdsButton);
}

void StackPop_HardwareAddGameTimes::OnDisable() {
    StackPopBase::OnDisable();
    m_AdsButton->onClick.Remove(this, &StackPop_HardwareAddGameTimes::OnClickAdsButton);
}

void StackPop_HardwareAddGameTimes::OnClickAdsButton() {
    HardwareGameUserData& plays = GameDataManager::HardwareGameUserData();
    // The update has to come before the comparison, which would otherwise use a stale number of
    // plays.
    plays.UpdateInfo();
    // At or above the maximum no advert is started: with 5 of 5 plays the click does nothing.
    if (plays.GetCurrentValue() >= plays.GetRecoverMax())
        return;
    const Ref<StackPop_HardwareAddGameTimes> self(*this);
    AdsPlayManager::Reward().Play(Callback<>::Unowned([self] {
                                      // The record is fetched again when the reward arrives,
                                      // rather than keeping the reference from the click. It
                                      // counts in floats, hence the cast.
                                      GameDataManager::HardwareGameUserData().AddCurrentValue(
                                          static_cast<float>(PlaysForAnAdvert()));
                                      if (!self)
                                          return;
                                      self->UpdateItem();
                                      // Copied for the same reason as in the taps popup: running
                                      // it may end this popup.
                                      Callback<> after = self->onRewardCallback;
                                      after();
                                      if (self)
                                          self->Close();
                                  }),
                                  "Ads_Reward_HardwareGamePlayTimes");
}

} // namespace quorin
