/*
 * Shows idle income as it grows and lets the player claim it once, plainly or doubled for watching
 * an ad. Set() supplies the amount and the owner's callback, a routine that runs from Opened() to
 * Closed() keeps the figure moving, and a claim calls back and closes the popup. The two derived
 * popups supply the record to read and the texts to fill.
 */
#include "hall/idle/Pop_GetPlaceAwawd.h"

#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/text/RichText.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "ui/buttons/UIButton.h"
#include "ui/widgets/goods/GoodsNames.h"

namespace quorin {

REGISTER_COMPONENT(Pop_GetPlaceAwawdBase)
REGISTER_COMPONENT(Pop_GetPlaceAwawd)
REGISTER_COMPONENT(Pop_GetPlaceAwawdVip)

namespace {

/// Rounded, since the rate is kept per second and does not multiply back exactly.
std::string PerMinuteText(const IPlaceAward& record) {
    constexpr float kSecondsPerMinute = 60;
    // A rate of 0.333333 gives 19.99998 a minute, which six significant digits turn into 20.
    return ShownDecimal(Format("{0:.6g}", record.GetPerSecondAward() * kSecondsPerMinute));
}

} // namespace

void Pop_GetPlaceAwawdBase::OnInited() {
    GetButton_->onClick.Add(this, [this] { Claim(false); });
    DoubleGetButton_->onClick.Add(this, &Pop_GetPlaceAwawdBase::OnClickAdsClaim);
}

void Pop_GetPlaceAwawdBase::Set(std::int64_t bonusAmount, Callback<bool> claimCallbackOnce) {
    CurrentAmount_ = bonusAmount;
    // The owner works out the payment itself, so the goods offered are empty and only the
    // multiplier matters: 1 becomes false and 2 becomes true.
    m_Claim = std::make_shared<DoubledClaim<ClaimedGoods>>(
        [pay = std::move(claimCallbackOnce)](const ClaimedGoods&, int times) { pay(times > 1); });
    m_Claim->Offer({});
    UpdateAmountText();
}

void Pop_GetPlaceAwawdBase::Opened() {
    UpdateAmountText();
    // Stopped first, so that opening again does not leave two routines running.
    m_Live.Stop();
    m_Live = StartRoutine(KeepAmountLive());
    AdsPlayManager::Banner().ShowBanner_H5();
}

Routine Pop_GetPlaceAwawdBase::KeepAmountLive() {
    constexpr float kRefreshSeconds = 0.25f;
    while (true) {
        co_await WaitSeconds(kRefreshSeconds);
        // The owner pays CurrentAmount_, so it and the text change together. If there is no count,
        // the last figure stays.
        if (const auto count = Record().CheckAwardCount(); count && *count != CurrentAmount_) {
            CurrentAmount_ = *count;
            UpdateAmountText();
        }
    }
}

void Pop_GetPlaceAwawdBase::Closed() {
    m_Live.Stop();
    AdsPlayManager::Banner().HideBanner_H5();
}

void Pop_GetPlaceAwawdBase::OnClickAdsClaim() {
    if (!m_Claim)
        return;
    // Begun before the ad, since the reward may arrive while Play() is still running. That is also
    // why m_Claim is tested again afterwards: a claim that was already paid must not be cancelled.
    // After a cancel the member is kept, so the plain button still works.
    m_Claim->Begin();
    if (AdsPlayManager::Reward().Play({this, [this] { Claim(true); }}, GetAdsName()) !=
            AdsRewardPlayResult::Suc &&
        m_Claim)
        m_Claim->Cancel();
}

void Pop_GetPlaceAwawdBase::Claim(bool isWatchAds) {
    // Emptied before paying, so a second press or a late reward finds nothing to pay and only
    // closes the popup. The local pointer keeps the claim alive while its callback runs.
    if (const std::shared_ptr<DoubledClaim<ClaimedGoods>> claim = std::exchange(m_Claim, nullptr)) {
        if (isWatchAds)
            claim->Complete();
        else
            claim->Claim();
    }
    // Comes after the payment, because the callback reads the shown amount from this popup.
    Close();
}

// Must be the same record that the bubble opening this popup claims from, or the popup would show
// one room's income and pay out the other's.
IPlaceAward& Pop_GetPlaceAwawd::Record() const {
    return GameDataManager::UserDataModel().HallPlaceAward;
}

IPlaceAward& Pop_GetPlaceAwawdVip::Record() const {
    return GameDataManager::UserDataModel().VIPPlaceAward;
}

void Pop_GetPlaceAwawd::UpdateAmountText() {
    const IPlaceAward& record = Record();
    AmountTxt_->SetText(Format("{0} x{1}", ToSpriteText(GoodsResNameString::RES_ICON_COIN), CurrentAmount_));
    m_HintText->SetText(
        Format(ToLanguage("UI_PlaceAward_Hint_Format2"), PerMinuteText(record), record.GetLimitAwardCount()));
}

// Unlike the hall's popup, this one shows the limit beside the amount as well as in the hint.
void Pop_GetPlaceAwawdVip::UpdateAmountText() {
    const IPlaceAward& record = Record();
    const std::string rate = PerMinuteText(record);
    const std::int64_t limit = record.GetLimitAwardCount();
    m_AmountSpeedTxt->SetText(Format(ToLanguage("UI_VIPRoomPlaceAwardIncome_Foramt1"), rate));
    AmountTxt_->SetText(Format(ToLanguage("UI_VIPRoomPlaceAwardStorage_Foramt2"), CurrentAmount_, limit));
    m_HintText->SetText(Format(ToLanguage("UI_VIPRoomPlaceAwardlanguageTop2_Format2"), rate, limit));
}

} // namespace quorin
