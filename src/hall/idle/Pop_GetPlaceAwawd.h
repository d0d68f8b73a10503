#pragma once

#include "economy/operations/DoubledClaim.h"
#include "ui/popups/PopBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorin {

class IPlaceAward;
class Text;

/// Offers idle income as it is, or doubled for an ad.
class Pop_GetPlaceAwawdBase : public PopBase {
public:
    /// The callback hears whether an ad was watched, once. Closing the popup claims nothing.
    void Set(std::int64_t bonusAmount, Callback<bool> claimCallbackOnce);
    Ref<UIButton> GetClaimButton() const { return GetButton_; }
    /// What the popup shows now, and what a claim pays, doubled for an ad.
    std::int64_t GetShownAmount() const { return CurrentAmount_; }

protected:
    virtual void UpdateAmountText() = 0;
    virtual std::string GetAdsName() const = 0;
    virtual IPlaceAward& Record() const = 0;

    Ref<Text> AmountTxt_;
    Ref<Text> m_HintText;
    std::int64_t CurrentAmount_ = 0;

private:
    FIELDS(GetButton_, DoubleGetButton_, AmountTxt_, m_HintText)

    void OnInited() override;
    void Opened() override;
    void Closed() override;

    /// The income goes on while the popup is open, and its figure with it.
    Routine KeepAmountLive();
    void OnClickAdsClaim();
    void Claim(bool isWatchAds);

    Ref<UIButton> GetButton_;
    Ref<UIButton> DoubleGetButton_;
    /// Its one entry stands for the income shown, which the callback counts and pays.
    std::shared_ptr<DoubledClaim<ClaimedGoods>> m_Claim;
    RoutineHandle m_Live;
};

/// The hall's coins.
class Pop_GetPlaceAwawd : public Pop_GetPlaceAwawdBase {
    void UpdateAmountText() override;
    std::string GetAdsName() const override { return "Ads_Reward_PlaceAward_Hall"; }
    IPlaceAward& Record() const override;
};

/// The VIP room's coins.
class Pop_GetPlaceAwawdVip : public Pop_GetPlaceAwawdBase {
    FIELDS(m_AmountSpeedTxt)

    void UpdateAmountText() override;
    std::string GetAdsName() const override { return "Ads_Reward_PlaceAward_VIPRoom"; }
    IPlaceAward& Record() const override;

    Ref<Text> m_AmountSpeedTxt;
};

} // namespace quorin
