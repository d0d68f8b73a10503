#pragma once

#include "core/base/ISetData.h"
#include "engine/scene/Component.h"

#include <string>

namespace quorin {

class CustomImageText;
class PreinstallButton;
class UITimerTraceInfo;

/// Counts one delivery down, beside a button that ends the wait for an advert.
class UIDeliverInfo : public Component, public ISetData {
public:
    void SetID(const std::string& targetID) override { ReadID_ = targetID; }
    /// Starts the countdown afresh.
    void UpdateItem();
    /// After false, only `UpdateItem` starts it again.
    void ToggleTrace(bool setTracing);

    bool IsDeliving() const;
    CustomImageText& GetRemainTime() const { return *DeliverRemainTime_; }
    PreinstallButton& GetAdsButton() const { return *DeliverAdsButton_; }

    /// The next tap on the button needs no advert.
    bool freeAdFlag = false;

private:
    FIELDS(DeliverRemainTime_, DeliverAdsButton_, TweenValueDeliver_)

    void OnCreate() override;
    void OnDisable() override { ToggleTrace(false); }
    void OnAdsClicked();

    Ref<CustomImageText> DeliverRemainTime_;
    Ref<PreinstallButton> DeliverAdsButton_;
    /// Writes the time left into `DeliverRemainTime_`, counting a part of a second as a whole one.
    Ref<UITimerTraceInfo> TweenValueDeliver_;
    std::string ReadID_;
    /// Between `UpdateItem` and the end of the wait or `ToggleTrace(false)`.
    bool m_Tracing = false;
};

} // namespace quorin
