/*
 * Keeps the hall's staff in step with the save while the hall runs. Two repeating timers drive the
 * staff's states and the repairman's charges, a level-up rebuilds the list of hired staff, and
 * changes in decorations or members trigger a search for newly found staff. Init and Clear are a
 * pair: whatever Init hooks up, Clear takes down again.
 */
#include "characters/staff/HallStaffObserver.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/StaffFactory.h"
#include "characters/staff/StaffController.h"
#include "config/people/StaffCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/profile/TempUserData.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/messages/UINotification.h"

namespace quorin {

namespace {

constexpr float kShiftTurnSeconds = 0.3f;
/// The engine's fixed step, at which the repairman's charges are counted.
constexpr float kChargeTurnSeconds = 0.02f;

} // namespace

void HallStaffObserver::Init() {
    StaffController::Instance().onStaffLevelUp.Add(this, &HallStaffObserver::OnStaffLevelUp);
    TimerManager& timers = TimerManager::Instance();
    // Clear destroys the timers by these names, so a name changed here must be changed there as
    // well.
    timers.AddTimerRepeat(m_Key + "UpdateAllStaffState", kShiftTurnSeconds,
                          {this, [] { StaffController::Instance().UpdateAllStaffState(); }});
    timers.AddTimerRepeat(m_Key + "UpdateSkillTime", kChargeTurnSeconds,
                          {this, &HallStaffObserver::UpdateSkillTime});
    MEventCentre::AddListener(MEventType::OnAddDecoratSuc, this,
                              [this](const OnAddDecoratSucArgs&) { CheckFinds(); });
    // A decoration's members are paid after it is added, and members come from elsewhere too.
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs& args) {
                                  if (args.goodsID == GoodsIDs::kVIP)
                                      CheckFinds();
                              });
    // Conditions may already be met at the start, when no event would come to report them.
    CheckFinds();
}

void HallStaffObserver::Clear() {
    PurchasedStaffs_.clear();
    UpdateSkillTimer = false;
    StaffController::Instance().onStaffLevelUp.RemoveAllOf(this);
    // Gone, not paused: the next start has timers of its own.
    TimerManager::Instance().Destroy(m_Key + "UpdateAllStaffState");
    TimerManager::Instance().Destroy(m_Key + "UpdateSkillTime");
    MEventCentre::RemoveListener(this);
}

void HallStaffObserver::OnStaffLevelUp(const std::string&) {
    CheckStaffEnable();
}

void HallStaffObserver::UpdateSkillTime() const {
    // The timer keeps ticking fifty times a second whatever the flag says; the flag only decides
    // whether the charges move on.
    if (UpdateSkillTimer)
        GameDataManager::StaffUserData().xiuligong.UpdateInfo();
}

void HallStaffObserver::CheckStaffEnable() {
    // The list is rebuilt from nothing, so repeated level-ups add no duplicates. Staff already in
    // the hall are fetched, and only the others are created.
    PurchasedStaffs_.clear();
    for (const StaffUserDataArgs* staff : StaffModel::GetAllPurchasedStaffUserData()) {
        PurchasedStaffs_.push_back(staff->ID);
        GameFactoryManager::StaffFactory().GetOrCreateStaff(staff->ID);
    }
}

void HallStaffObserver::CheckFinds() const {
    TempUserData& flags = GameDataManager::TempUserData();
    for (const StaffCfg& row : GameDataManager::StaffCfgs().DesList()) {
        const std::string key = row.ID + "unlock";
        // The flag is looked at first, so a member of staff announced once is skipped even if his
        // conditions still hold.
        if (flags.Get(key) == "1" || !ConditionHelper::IsMeetCondition(row.Finds))
            continue;
        // Set before the broadcast, so that a listener whose work leads back into this method does
        // not cause a second announcement.
        flags.Set(key, "1");
        MEventCentre::Broadcast(MEventType::OnStaffIsFinded, OnStaffIsFindedArgs{row.ID});
        // The event goes out even when there is no UI; only the notice depends on it.
        if (const auto ui = UIManager::Find())
            ui->GetNotification()->Add(
                {"SFFF_" + row.ID,
                 Format(ToLanguage("UINotify_FindNewStaff_Topic_Format1"), ToLanguage(row.NameID)),
                 ToLanguage("UINotify_FindNewStaff_Content"), BaseGoods(row.ID, "1")});
    }
}

} // namespace quorin
