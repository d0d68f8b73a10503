/*
 * Draws the page of one staff member and follows what can change it. SetID stores the id and calls
 * UpdateItem, which hands the id to the three boards, works out the button zone and prices its
 * buttons. A purchase, a cleared wait, a level-up and the end of a wait lead back to UpdateItem,
 * while a change in the goods held only reprices. Hiring and promoting go through the same
 * operation, so their buttons differ in zone and text, not in what they run.
 */
#include "screens/staff/StackPop_StaffInfo.h"

#include "characters/staff/HallStaffLevelUpPurchaseOperation.h"
#include "characters/staff/StaffController.h"
#include "config/people/StaffCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/redpoint/RedPointManager.h"
#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/models/DataGroups.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "screens/purchase/Prices.h"
#include "screens/staff/StaffBoards.h"
#include "ui/popups/StackPopManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_StaffInfo)

Ref<StackPop_StaffInfo> StackPop_StaffInfo::Open(const std::string& staffID) {
    const auto popup = StackPopManager::Instance().Open<StackPop_StaffInfo>(StackPopEnum::StackPop_StaffInfo);
    if (popup)
        popup->SetID(staffID);
    return popup;
}

void StackPop_StaffInfo::SetID(const std::string& targetID) {
    m_ReadID = targetID;
    RedPointManager::Instance().Boradcast(RedPointGroup::NewStaffFind, m_ReadID, false);
    UpdateItem();
}

void StackPop_StaffInfo::UpdateItem() {
    if (m_ReadID.empty())
        return;
    // The boards keep an id of their own and need it before their UpdateItem. StaffInfoBorad_ gets
    // no such call below, because its SetID already draws.
    StaffInfoBorad_->SetID(m_ReadID);
    StaffEffectInfoBorad_->SetID(m_ReadID);
    StaffLevelUpCDInfo_->SetID(m_ReadID);
    // ClearCD on that board calls this once it has saved, so the button zone is worked out anew.
    StaffLevelUpCDInfo_->onClearCD = {this, &StackPop_StaffInfo::UpdateItem};

    ButtonZoneState_ = GetState();
    DiffButtonZoneStyle_->Display(ButtonZoneState_);
    StaffLevelUpCDInfo_->UpdateItem();
    StaffEffectInfoBorad_->UpdateItem();
    UpdateButtonConsume();
}

StackPop_StaffInfo::ButtonZoneState StackPop_StaffInfo::GetState() const {
    const StaffDataGroup staff(m_ReadID);
    if (!staff.UserData_ || !staff.UserData_->IsPurchased)
        return ButtonZoneState::NeedBuy;
    // The top level is tested before the wait, so a member with no next level is not shown as
    // waiting, even if time is left.
    if (!staff.ConfigNextLv_)
        return ButtonZoneState::LevelMax;
    return staff.UserData_->LevelUp.GetCDTimeRemain() <= 0 ? ButtonZoneState::LevelUp
                                                           : ButtonZoneState::LevelUpCD;
}

bool StackPop_StaffInfo::CanTopUp() const {
    // The price itself is left out: an advert is there to make up for it.
    return BasePurchaseOperation::IsMeetCondition(
        HallStaffLevelUpPurchaseOperation(m_ReadID).GetPurchaseCondition(), false);
}

void StackPop_StaffInfo::UpdateButtonConsume() {
    const StaffDataGroup staff(m_ReadID);
    if (!staff.ConfigNextLv_ || !staff.ConfigLv_)
        return;
    // The row of the current level holds the price of the step to the next one, and the price of
    // hiring too.
    const std::int64_t price = staff.ConfigLv_->LevelUpConsumeCoins;
    const float rate = ToTopUpRate(StaffCfg_StaffLV::FixCoin);
    const bool canTopUp = CanTopUp();
    const auto offer = [&](PreinstallButton& buy, PreinstallButton& ads, std::string_view stateText) {
        // The callback may outlive this call, so it holds the advert button by Ref and canTopUp by
        // value.
        buy.SetPriceWithFix_Coin(price, stateText, rate,
                                 {this, [canTopUp, ads = Ref(ads)](bool isAllowFixCoin) {
                                      ads->GetNode().SetActive(isAllowFixCoin && canTopUp);
                                      ads->SetRewardText("UI_Common_VideoFixCoin");
                                  }});
    };
    // The waiting and top-level zones sell nothing, so no price is set for them.
    if (ButtonZoneState_ == ButtonZoneState::NeedBuy)
        offer(*PurchaseButton_, *AdsPurchaseButton_, "UI_PopStaff_Purchase_0");
    else if (ButtonZoneState_ == ButtonZoneState::LevelUp)
        offer(*LvUpButton_, *AdsLvUpButton_, "UI_PopStaff_Purchase");
}

void StackPop_StaffInfo::OnClickLevelUp() {
    if (!HallStaffLevelUpPurchaseOperation(m_ReadID).Purchase())
        return;
    MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
    UpdateItem();
}

void StackPop_StaffInfo::LevelUpByAds() {
    // Tested before the advert, so that none is watched for a step whose conditions are unmet.
    if (!BasePurchaseOperation::IsMeetCondition(
            HallStaffLevelUpPurchaseOperation(m_ReadID).GetPurchaseCondition(), true))
        return;
    // The page may turn to another member while the advert plays. The copied id keeps the purchase
    // with the one it was started for, and UpdateItem redraws whoever is shown by then.
    const std::string id = m_ReadID;
    AdsPlayManager::Reward().Play({this,
                                   [this, id] {
                                       // The coins go only into a level-up that was granted.
                                       if (HallStaffLevelUpPurchaseOperation(id).PurchaseWithAllCoins())
                                           MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
                                       UpdateItem();
                                   }},
                                  "Ads_Reward_LevelUpStaff");
}

void StackPop_StaffInfo::RefreshIfThis(const std::string& id) {
    // These events name the member they concern, who need not be the one on the page.
    if (id == m_ReadID)
        UpdateItem();
}

void StackPop_StaffInfo::OnEnable() {
    StackPopBase::OnEnable();
    // Handlers are added at each enabling, so OnDisable has to take them all off, or one click
    // would buy twice.
    PurchaseButton_->onClick.Add(this, &StackPop_StaffInfo::OnClickLevelUp);
    LvUpButton_->onClick.Add(this, &StackPop_StaffInfo::OnClickLevelUp);
    AdsPurchaseButton_->onClick.Add(this, &StackPop_StaffInfo::OnClickAdsLevelUp);
    AdsLvUpButton_->onClick.Add(this, &StackPop_StaffInfo::OnClickAdsLevelUp1);
    StaffController& staff = StaffController::Instance();
    staff.onStaffLevelUp.Add(this, &StackPop_StaffInfo::RefreshIfThis);
    staff.allStaffLevelUpCD.onComplete.Add(this, &StackPop_StaffInfo::RefreshIfThis);
    // The cafe goes on earning behind the popup, which may bring the advert within reach.
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) { UpdateButtonConsume(); });
}

void StackPop_StaffInfo::OnDisable() {
    for (const auto& button : {PurchaseButton_, LvUpButton_, AdsPurchaseButton_, AdsLvUpButton_})
        button->onClick.RemoveAllOf(this);
    // Find is used rather than Instance because the controller may already be gone; null then
    // skips the unhooking.
    if (StaffController* staff = App::Find<StaffController>()) {
        staff->onStaffLevelUp.RemoveAllOf(this);
        staff->allStaffLevelUpCD.onComplete.RemoveAllOf(this);
    }
    MEventCentre::RemoveListener(this);
    StackPopBase::OnDisable();
}

void StackPop_StaffInfo::Opened() {
    AdsPlayManager::Banner().ShowBanner_H5();
}

void StackPop_StaffInfo::Closed() {
    AdsPlayManager::Banner().HideBanner_H5();
}

} // namespace quorin
