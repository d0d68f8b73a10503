#pragma once

#include "ui/popups/StackPopBase.h"

namespace quorin {

class PreinstallButton;
class Text;

/// More taps for the dig board, for an advert. The taps are added by the advert's reward itself, whether
/// this popup is still there or not.
class StackPop_HardwareAddInGameHandleTimes : public StackPopBase {
public:
    /// Runs after the reward; optional.
    void SetOnRewardsCallback(Callback<> callback) { onRewardsCallback = std::move(callback); }
    void UpdateItem();

private:
    FIELDS(m_AddHandleTimesText, m_ContentTips, m_AdsButton)

    PopName ParentPop() const override { return PopName::Any; }
    void Opened() override { UpdateItem(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnClickAdsButton();

    Ref<Text> m_AddHandleTimesText;
    Ref<Text> m_ContentTips;
    Ref<PreinstallButton> m_AdsButton;
    Callback<> onRewardsCallback;
};

/// More plays of the dig game for an advert, offered by the upgrade popup once none is left.
class StackPop_HardwareAddGameTimes : public StackPopBase {
public:
    void SetOnRewardCallback(Callback<> callback) { onRewardCallback = std::move(callback); }
    void UpdateItem();

private:
    FIELDS(m_AddNumberText, m_ContentTipsText, m_AdsButton)

    PopName ParentPop() const override { return PopName::Any; }
    void Opened() override { UpdateItem(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnClickAdsButton();

    Ref<Text> m_AddNumberText;
    Ref<Text> m_ContentTipsText;
    Ref<PreinstallButton> m_AdsButton;
    Callback<> onRewardCallback;
};

} // namespace quorin
