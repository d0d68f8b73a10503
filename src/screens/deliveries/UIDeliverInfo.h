#pragma once

#include "core/base/ISetData.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace quorin {

class CountdownValueBufferTool;
class CustomImageText;
class PreinstallButton;

/// Counts one delivery down, beside a button that ends the wait for an advert.
class UIDeliverInfo : public Component, public ISetData {
public:
    void SetID(const std::string& targetID) override { ReadID_ = targetID; }
    /// Starts the countdown afresh.
    void UpdateItem();
    /// After false, only `UpdateItem` starts it again.
    void ToggleTrace(bool setTracing);

    bool IsDeliving() const { return _isDeliving; }
    CustomImageText& GetRemainTime() const { return *DeliverRemainTime_; }
    PreinstallButton& GetAdsButton() const { return *DeliverAdsButton_; }

    /// The next tap on the button needs no advert.
    bool freeAdFlag = false;

private:
    FIELDS(DeliverRemainTime_, DeliverAdsButton_)

    void OnCreate() override;
    void OnDisable() override { ToggleTrace(false); }
    void ShowTimeLeft(CountdownValueBufferTool& countdown);
    void OnAdsClicked();

    Ref<CustomImageText> DeliverRemainTime_;
    Ref<PreinstallButton> DeliverAdsButton_;
    std::shared_ptr<CountdownValueBufferTool> TweenValueDeliver_;
    std::string ReadID_;
    bool _isDeliving = false;
};

} // namespace quorin
