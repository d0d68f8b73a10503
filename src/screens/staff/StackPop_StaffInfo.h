#pragma once

#include "core/base/ISetData.h"
#include "engine/base/NamedEnum.h"
#include "ui/popups/StackPopBase.h"

#include <string>

namespace quorin {

class DisplayObjectGroup;
class PreinstallButton;
class StaffEffectInfoBorad;
class StaffInfoBorad;
class StaffLevelUpCDInfo;

/// Which buttons the page of a member of staff offers.
NAMED_ENUM(StaffButtonZoneState, NeedBuy = 0, LevelUp = 1, LevelUpCD = 2, LevelMax = 3)

/// The page of one member of staff: who he is, what his skill does now and at the next level, and the
/// buttons that hire or promote him, with coins or with coins and an advert.
class StackPop_StaffInfo : public StackPopBase, public ISetData {
public:
    using ButtonZoneState = StaffButtonZoneState;

    /// Null if it could not open.
    static Ref<StackPop_StaffInfo> Open(const std::string& staffID);

    void SetID(const std::string& targetID) override;
    void UpdateItem();
    ButtonZoneState GetState() const;

    void OnClickLevelUp();
    /// Hires by advert.
    void OnClickAdsLevelUp() { LevelUpByAds(); }
    /// Promotes by advert.
    void OnClickAdsLevelUp1() { LevelUpByAds(); }

private:
    FIELDS(DiffButtonZoneStyle_, StaffInfoBorad_, StaffEffectInfoBorad_, StaffLevelUpCDInfo_, PurchaseButton_,
           AdsPurchaseButton_, LvUpButton_, AdsLvUpButton_)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;

    void UpdateButtonConsume();
    /// Whether the advert may make up for the coins: all that the step takes but the coins is there.
    bool CanTopUp() const;
    void LevelUpByAds();
    void RefreshIfThis(const std::string& id);

    Ref<DisplayObjectGroup> DiffButtonZoneStyle_;
    Ref<StaffInfoBorad> StaffInfoBorad_;
    Ref<StaffEffectInfoBorad> StaffEffectInfoBorad_;
    Ref<StaffLevelUpCDInfo> StaffLevelUpCDInfo_;
    Ref<PreinstallButton> PurchaseButton_;
    Ref<PreinstallButton> AdsPurchaseButton_;
    Ref<PreinstallButton> LvUpButton_;
    Ref<PreinstallButton> AdsLvUpButton_;

    ButtonZoneState ButtonZoneState_ = ButtonZoneState::NeedBuy;
    std::string m_ReadID;
};

} // namespace quorin
