/*
 * Draws one card of the staff menu and turns a tap on it into the member's page or a hint about
 * what still locks him. Everything hangs on the id the card holds: `UpdateItem` reads that
 * member's data afresh, settles `State_` through `CheckState` and dresses the card to match, while
 * `OnClick` acts on the state last drawn. Events from `StaffController` and `MEventCentre` carry
 * an id, and a card answers those that name its own. The time of a shift or break comes in by
 * countdown events, except for the repairman, whose lines `OnUpdate` writes.
 */
#include "screens/staff/StaffMenuItem.h"

#include "characters/staff/StaffController.h"
#include "config/people/StaffCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/redpoint/RedPointManager.h"
#include "core/text/Durations.h"
#include "core/text/RichText.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "screens/menu/FindConditions.h"
#include "screens/staff/StackPop_StaffInfo.h"
#include "screens/staff/StaffBoards.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/text/CustomImageText.h"
#include "ui/widgets/text/GoodsColorString.h"

namespace quorin {

REGISTER_COMPONENT(StaffMenuItem)

void StaffMenuItem::UpdateItem(int, const std::any& data) {
    // The pointer form of the cast gives null for an empty slot or another type instead of
    // throwing, so both end in `Hide`.
    const auto* id = std::any_cast<std::string>(&data);
    if (!id || id->empty())
        return Hide();
    Visible_->SetActive(true);
    SetID(*id);
}

void StaffMenuItem::SetID(const std::string& id) {
    m_ReadID = id;
    GetNode().SetName(id);
    UpdateItem();
}

// Forgetting the id is what silences the card: later events match nothing, and a redraw from
// `OnEnable` ends up here again. It stays so until `SetID` brings an id.
void StaffMenuItem::Hide() {
    m_ReadID.clear();
    State_ = StaffStateEnum::Null;
    Visible_->SetActive(false);
}

void StaffMenuItem::UpdateItem() {
    if (m_ReadID.empty())
        return Hide();
    const StaffDataGroup staff(m_ReadID);
    if (!staff.IsEnable())
        return Hide();

    RedPointManager::SetCondition(GetNode(), m_ReadID, true, true);
    Visible_->SetActive(true);
    // The state has to be settled before the lines below, which read it for the look, the wait and
    // the foot of the card. `HasBuy` also means that he was bought, which is why `UserData_` is
    // then read without a test.
    State_ = CheckState(m_ReadID);
    Group_->Display(State_);

    const bool isHired = staff.UserData_ && staff.UserData_->IsPurchased;
    // At the top the wait leads nowhere.
    const bool isWaiting = State_ == StaffStateEnum::HasBuy && staff.UserData_->LevelUp.GetCDTimeRemain() > 0;
    m_LvUpBar->SetActive(isWaiting);
    if (m_Introduce) {
        m_Introduce->GetNode().SetActive(!isWaiting);
        m_Introduce->SetTextId(TextId(staff.Config_->DescriptionID));
    }
    if (isWaiting)
        m_LvUpBar->SetCountdownTime(staff.UserData_->LevelUp.CompleteTimestamp,
                                    static_cast<int>(staff.UserData_->LevelUp.CDRecoverCycle));

    Icon_->SetSprite(GameResources::LoadStaffIcon(m_ReadID));
    Name_->SetTextId(TextId(staff.Config_->NameID));
    if (m_LockCaption)
        m_LockCaption->SetText(GetLockCaption(staff.Config_->Finds));
    const int level = GameDataManager::StaffUserData().GetBuyLv(m_ReadID);
    m_LvText->SetText(level > 0 ? Format(ToLanguage("UI_Staff_Lv_Format1"), level) : "");
    // One still to be found is not for hire yet: its foot says what it waits for.
    m_LevelPurchaseStateText->SetTextId(TextId(isHired                            ? "UI_Staff_Canlevelup"
                                               : State_ == StaffStateEnum::Unfind ? "UI_Menu_Locked"
                                                                                  : "UI_Staff_Canlevelup_0"));
    // At the top there is nothing to promote him to, which the foot of the card says.
    m_LevelPurchaseStateText->GetNode().SetActive(State_ != StaffStateEnum::LevelMax);
    // For a hired member both lines are left as they are, because the countdown events write them
    // and a redraw in between must not blank a running time.
    if (!isHired) {
        WorkState_->SetText("");
        WorkReaminTime_->SetText("");
    }
    UpdateButtonConsume();
}

// Hired members are split by level: with a `MaxLevel` of 5, level 4 gives `HasBuy` and level 5
// gives `LevelMax`. Without a config row a hired one counts as `HasBuy`.
StaffStateEnum StaffMenuItem::CheckState(const std::string& goodsID) {
    // The records make a blank entry for anyone that is asked about, so hiring is what counts.
    if (!StaffModel::GetIfPurchased(goodsID))
        return CheckFinds(goodsID, false) ? StaffStateEnum::NeedBuy : StaffStateEnum::Unfind;
    const StaffCfg* config = StaffModel::FindStaffConfig(goodsID);
    if (config && GameDataManager::StaffUserData().GetBuyLv(goodsID) >= config->MaxLevel())
        return StaffStateEnum::LevelMax;
    return StaffStateEnum::HasBuy;
}

// A missing row counts as not found and stays silent even with `showMessage`, as there are no
// conditions to explain.
bool StaffMenuItem::CheckFinds(const std::string& id, bool showMessage) {
    const StaffCfg* config = StaffModel::FindStaffConfig(id);
    if (!config)
        return false;
    if (ConditionHelper::IsMeetCondition(config->Finds))
        return true;
    if (showMessage)
        ExplainLock(config->Finds);
    return false;
}

void StaffMenuItem::UpdateButtonConsume() {
    const StaffDataGroup staff(m_ReadID);
    const std::string price = staff.ConfigLv_
                                  ? Format("{0} {1}", ToSpriteText(GoodsResNameString::RES_ICON_COIN),
                                           ShownCount(staff.ConfigLv_->LevelUpConsumeCoins))
                                  : "";
    Price_->SetText(price);
    LvUpPrice_->SetText(price);
}

void StaffMenuItem::OnClick() {
    switch (State_) {
    case StaffStateEnum::Unfind:
        CheckFinds(m_ReadID, true);
        return;
    case StaffStateEnum::NeedBuy:
    case StaffStateEnum::HasBuy:
    case StaffStateEnum::LevelMax:
        return OnClicked();
    case StaffStateEnum::Null:
        return;
    }
}

void StaffMenuItem::OnClicked() {
    if (const auto popup = StackPop_StaffInfo::Open(m_ReadID))
        popup->SetOnCloseCallback({this, [this] { UpdateItem(); }});
}

// These subscriptions last from creation to `OnDestroy`, not from enable to disable, so a handler
// can run while the card holds no id; the comparison with `m_ReadID` covers that.
void StaffMenuItem::OnCreate() {
    Button_->onClick.Add(this, &StaffMenuItem::OnClick);
    // The members may grow while the menu is open.
    MEventCentre::AddListener(MEventType::OnStaffIsFinded, this, [this](const OnStaffIsFindedArgs& args) {
        if (args.id == m_ReadID)
            UpdateItem();
    });
    StaffController& staff = StaffController::Instance();
    staff.onStaffLevelUp.Add(this, [this](const std::string& id) {
        if (id == m_ReadID)
            UpdateItem();
    });
    // Neither countdown is filtered here: a tick for one member reaches the other cards too, and
    // `ShowSkillTime` drops what is not its own.
    staff.allStaffSkillDuration.onUpdateCountdown.Add(this, &StaffMenuItem::UpdateWorkDuration);
    staff.allStaffSkillCD.onUpdateCountdown.Add(this, &StaffMenuItem::UpdateWorkRestCD);
    staff.allStaffLevelUpCD.onComplete.Add(this, [this](const std::string& id) {
        if (id == m_ReadID)
            SetID(id);
    });
}

void StaffMenuItem::OnDestroy() {
    MEventCentre::RemoveListener(this);
    // `Find` is used because the controller may already be gone when the card is torn down, and
    // then there are no subscriptions to take back.
    if (StaffController* staff = App::Find<StaffController>()) {
        staff->onStaffLevelUp.RemoveAllOf(this);
        staff->allStaffSkillDuration.onUpdateCountdown.RemoveAllOf(this);
        staff->allStaffSkillCD.onUpdateCountdown.RemoveAllOf(this);
        staff->allStaffLevelUpCD.onComplete.RemoveAllOf(this);
    }
    GameBase::OnDestroy();
}

void StaffMenuItem::UpdateWorkDuration(const ModelCountdownInfo& info) {
    ShowSkillTime(info, true);
}

void StaffMenuItem::UpdateWorkRestCD(const ModelCountdownInfo& info) {
    ShowSkillTime(info, false);
}

void StaffMenuItem::ShowSkillTime(const ModelCountdownInfo& info, bool isWorking) {
    if (m_ReadID.empty() || info.dataID != m_ReadID)
        return;
    const StaffDataGroup staff(m_ReadID);
    if (!staff.UserData_ || !staff.UserData_->IsPurchased) {
        WorkReaminTime_->SetText("");
        WorkState_->SetText("");
        return;
    }
    if (staff.ConfigLv_) {
        // A level-down of the table must not leave a shift or break longer than the level allows.
        const std::int64_t longest = isWorking ? staff.ConfigLv_->SkillDuration : staff.ConfigLv_->SkillCD;
        const auto now = GameDataManager::GetServerTimeStamp();
        // With 60 allowed and 90 remaining at a server time of 1000, the end moves to 1060 and is
        // saved. Without a server time nothing is moved, since there is no moment to count from.
        if (longest < info.nowTimeRemain && now) {
            StaffSkill& skill = staff.UserData_->Skill;
            (isWorking ? skill.BenefitEndTimestamp : skill.CompleteTimestamp) = *now + longest;
            StaffModel::SaveData();
        }
    }
    WorkReaminTime_->SetText(ToMinSecond(info.nowTimeRemain));
    WorkState_->SetText(SurroundWithRichTextColor(
        ToLanguage(isWorking ? "UI_Staff_State_Working" : "UI_Staff_State_Rest"),
        isWorking ? GoodsColorString::WorkTextColor : GoodsColorString::RestTextColor));
}

// The repairman's lines are rewritten at each update, over whatever a countdown event or
// `UpdateItem` left there, so a change to those has no lasting effect on his card.
void StaffMenuItem::OnUpdate() {
    if (m_ReadID != c_RepareMan)
        return;
    const RepairCharges charges = RepairCharges::Describe();
    WorkState_->SetText(charges.held);
    WorkReaminTime_->SetText(charges.nextIn);
}

} // namespace quorin
