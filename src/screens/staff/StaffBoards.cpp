/*
 * Fills the three boards of a staff member's page and words the repairman's charges.
 * StaffInfoBorad draws in SetID and then keeps its work line moving, by countdown events for other
 * staff and by polling RepairCharges in OnUpdate for the repairman. StaffEffectInfoBorad sets the
 * skill and award of the current level beside those of the next. StaffLevelUpCDInfo shows the wait
 * for a promotion, lets an advert end it, and tells its owner through onClearCD. Each works from
 * m_ReadID, which has to be set first.
 */
#include "screens/staff/StaffBoards.h"

#include "characters/staff/StaffController.h"
#include "config/people/StaffCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/Durations.h"
#include "core/text/RichText.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/AwardHelper.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/text/CustomImageText.h"
#include "ui/widgets/text/GoodsColorString.h"
#include "ui/widgets/text/UIDescriptionLines.h"

#include <fmt/args.h>

namespace quorin {

REGISTER_COMPONENT(StaffInfoBorad)
REGISTER_COMPONENT(StaffEffectInfoBorad)
REGISTER_COMPONENT(StaffLevelUpCDInfo)

namespace {

/// A description whose placeholders take the texts of the values; empty without a description.
std::string DescribeSkillValue(const std::string& descriptionID, const std::vector<std::string>& values) {
    if (descriptionID.empty())
        return {};
    fmt::dynamic_format_arg_store<fmt::format_context> texts;
    // Each value passes through ToLanguage before it fills a placeholder, in list order. The store
    // keeps its own copies of strings, so the temporaries may die at the end of each turn.
    for (const std::string& value : values)
        texts.push_back(ToLanguage(value));
    return FormatPacked(ToLanguage(descriptionID), texts);
}

} // namespace

RepairCharges RepairCharges::Describe() {
    // Without the repairman both texts are empty, and OnUpdate clears the line by writing them.
    if (!StaffModel::GetIfPurchased(StaffModel::kRepairmanID))
        return {};
    StaffUserData_Xiuligong& charges = GameDataManager::StaffUserData().xiuligong;
    const int untilNext = charges.RecoverTimeRemain();
    // The casts drop any fraction, so 2.8 charges of 5 read "2/5". nextIn is empty once no
    // recovery time remains.
    return {
        .held = SurroundWithRichTextColor(Format("{0}/{1}", static_cast<int>(charges.GetCurrentValue()),
                                                 static_cast<int>(charges.GetRecoverMax())),
                                          GoodsColorString::RestTextColor),
        .nextIn = untilNext > 0 ? Format(ToLanguage("UI_Staff_LvupCD_Format1"), ToDayHourMin(untilNext)) : "",
    };
}

// Who he is.

void StaffInfoBorad::SetID(const std::string& targetID) {
    m_ReadID = targetID;
    const StaffDataGroup staff(targetID);
    if (!staff.IsEnable())
        return;
    IconName_->SetTextId(TextId(staff.Config_->NameID));
    IconIntroduce_->SetTextId(TextId(staff.Config_->DescriptionID));
    Icon_->SetSprite(GameResources::LoadStaffIcon(targetID));
    const bool isHired = StaffModel::GetIfPurchased(targetID);
    // Someone not yet hired shows as level 1, and UserData_ is read only for a hired member.
    LevelTxt_->SetText(Format(ToLanguage("UI_Level_Format"), isHired ? staff.UserData_->Level : 1));
    if (m_WorkRow)
        m_WorkRow->SetActive(isHired);
    // One board can be given one member after another, so the work texts of the last are wiped for
    // someone who does no work yet.
    if (!isHired) {
        WorkReaminTime_->SetText("");
        m_WorkStateText->SetText("");
    }
}

void StaffInfoBorad::OnEnable() {
    StaffController& staff = StaffController::Instance();
    // Both countdowns write to the same two texts; the flag tells ShowSkillTime which of them is
    // speaking.
    staff.allStaffSkillDuration.onUpdateCountdown.Add(
        this, [this](const ModelCountdownInfo& info) { ShowSkillTime(info, true); });
    staff.allStaffSkillCD.onUpdateCountdown.Add(
        this, [this](const ModelCountdownInfo& info) { ShowSkillTime(info, false); });
}

void StaffInfoBorad::OnDisable() {
    if (StaffController* staff = App::Find<StaffController>()) {
        staff->allStaffSkillDuration.onUpdateCountdown.RemoveAllOf(this);
        staff->allStaffSkillCD.onUpdateCountdown.RemoveAllOf(this);
    }
}

void StaffInfoBorad::OnUpdate() {
    // The repairman's line tells of charges that refill, not of a skill countdown, so it is read
    // again at each update.
    if (m_ReadID != StaffModel::kRepairmanID)
        return;
    const RepairCharges charges = RepairCharges::Describe();
    m_WorkStateText->SetText(charges.held);
    WorkReaminTime_->SetText(charges.nextIn);
}

void StaffInfoBorad::ShowSkillTime(const ModelCountdownInfo& info, bool isWorking) {
    // Events about other members are dropped. So are the repairman's, which would overwrite what
    // OnUpdate puts in the same texts.
    if (info.dataID != m_ReadID || m_ReadID == StaffModel::kRepairmanID)
        return;
    if (!StaffModel::GetIfPurchased(m_ReadID)) {
        WorkReaminTime_->SetText("");
        m_WorkStateText->SetText("");
        return;
    }
    // A countdown at zero writes nothing, so a finished skill cannot wipe out the rest time that
    // the other countdown shows.
    if (info.nowTimeRemain <= 0)
        return;
    WorkReaminTime_->SetText(ToDayHourMin(info.nowTimeRemain));
    m_WorkStateText->SetText(SurroundWithRichTextColor(
        ToLanguage(isWorking ? "UI_Staff_State_Working" : "UI_Staff_State_Rest"),
        isWorking ? GoodsColorString::WorkTextColor : GoodsColorString::RestTextColor));
}

// What his skill does.

std::string StaffEffectInfoBorad::GetEffectText(const StaffCfg_StaffLV* level) {
    if (!level)
        return ToLanguage("UI_Null");
    // The two descriptions are joined by a line break, which stays even when one of them is empty.
    return DescribeSkillValue(level->SkillValue1Description, level->SkillValue1) + "\n" +
           DescribeSkillValue(level->SkillValue2Description, level->SkillValue2);
}

std::string StaffEffectInfoBorad::GetAwardText(const StaffCfg_StaffLV* level) {
    if (!level)
        return {};
    return AwardHelper::ConvertToString(GoodsIDs::kVIP, std::to_string(level->LevelUpAwardMembers));
}

void StaffEffectInfoBorad::UpdateItem() {
    const StaffDataGroup staff(m_ReadID);
    const bool isHired = StaffModel::GetIfPurchased(m_ReadID);
    // Two columns need a hired member with a next level. Someone not yet hired, or at the top,
    // gets the single list.
    CurrentState_ = isHired && staff.ConfigNextLv_ ? StaffEffectInfoBoradUIStyle::Double
                                                   : StaffEffectInfoBoradUIStyle::Single;
    DiffStyle_->Display(CurrentState_);

    if (CurrentState_ == StaffEffectInfoBoradUIStyle::Double) {
        CurAffect_->SetText(GetEffectText(staff.ConfigLv_));
        NextAffect_->SetText(GetEffectText(staff.ConfigNextLv_));
        CurAward_->SetText(GetAwardText(staff.ConfigLv_));
        NextAward_->SetText(GetAwardText(staff.ConfigNextLv_));
    } else {
        SingleEffects_->SetText(
            std::vector<std::string>{GetAwardText(staff.ConfigLv_), GetEffectText(staff.ConfigLv_)});
    }

    m_DesLine->GetNode().SetActive(staff.ConfigNextLv_ != nullptr);
    // The members needed come from the row of the current level, as the coin price does in
    // StackPop_StaffInfo. At the top level the line is hidden.
    if (staff.ConfigNextLv_ && staff.ConfigLv_)
        m_DesLine->SetText(std::vector{DefaultConditioin(
            ConditionTypeEnum::needVIP, std::to_string(staff.ConfigLv_->LevelUpNeedMembers))});
}

// The wait before the next promotion.

void StaffLevelUpCDInfo::UpdateItem() {
    if (m_ReadID.empty())
        return;
    const StaffDataGroup staff(m_ReadID);
    if (!staff.UserData_)
        return;
    const StaffLevelUpCD& wait = staff.UserData_->LevelUp;
    ProgressBar_->SetActive(true);
    ProgressBar_->SetCountdownTime(wait.CompleteTimestamp, static_cast<int>(wait.CDRecoverCycle));
}

void StaffLevelUpCDInfo::OnEnable() {
    AdsAccelCDButton_->SetRewardText("UI_PopStaff_CD_ButtonAds");
    AdsAccelCDButton_->onClick.Add(this, &StaffLevelUpCDInfo::OnClickAds);
}

void StaffLevelUpCDInfo::OnDisable() {
    AdsAccelCDButton_->onClick.RemoveAllOf(this);
}

void StaffLevelUpCDInfo::OnClickAds() {
    const StaffUserDataArgs* staff = StaffModel::FindStaffUserData(m_ReadID);
    // Tested at the click, so no advert is played for a wait that has already run out.
    if (!staff || staff->LevelUp.GetCDTimeRemain() <= 0)
        return;
    AdsPlayManager::Reward().Play({this, &StaffLevelUpCDInfo::ClearCD}, "Ads_Reward_ClearnCD");
}

void StaffLevelUpCDInfo::ClearCD() {
    // The record is looked up anew after the advert, so no pointer from OnClickAds has to live
    // through it.
    StaffUserDataArgs* staff = StaffModel::FindStaffUserData(m_ReadID);
    if (!staff)
        return;
    // A completion time of zero lies in the past, which ends the wait. The callback comes last,
    // because the owner redraws from this record and would otherwise still find the old time.
    staff->LevelUp.CompleteTimestamp = 0;
    StaffModel::SaveData();
    onClearCD();
}

} // namespace quorin
