#include "screens/missions/Pop_TutorialMission.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/people/StaffCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/hints/WeakGuideMgr.h"
#include "guide/missions/MissionAwardOperations.h"
#include "guide/missions/MissionHolders.h"
#include "guide/observers/GameObserverManager.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "screens/missions/MissionIcon.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/GuideState.h"
#include "ui/root/UIManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/text/UIDescriptionLines.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Pop_TutorialMission)

namespace {

/// Whether the shop still hides the row. If so, the player is told what reveals it.
bool ExplainIfHidden(const auto* row) {
    const ICondition* unmet = row ? ConditionHelper::GetNotMeetCondition(row->Finds) : nullptr;
    if (unmet)
        UIManager::ShowMessageCenter(ConditionHelper::ConvertToString(*unmet));
    return unmet != nullptr;
}

void OpenMissionTarget(StackPopEnum popup, const std::string& id) {
    if (const Ref<ISetData> opened = StackPopManager::Instance().Open<ISetData>(popup))
        opened->SetID(id);
}

bool IsBranchAction(ActionConditionTypeEnum action) {
    return action >= ActionConditionTypeEnum::OpenFlagship;
}

} // namespace

void Pop_TutorialMission::SetID(const std::string& targetID) {
    ReadID_ = targetID;
    UpdateData();
}

void Pop_TutorialMission::OnEnable() {
    PopBase::OnEnable();
    Button_->onClick.Add(this, &Pop_TutorialMission::OnClickButton);
    // The cafe works on behind the popup, and may finish the mission.
    MEventCentre::AddListener(MEventType::OnTutorialMissionUpdateProgress, this,
                              [this](const OnTutorialMissionUpdateProgressArgs& args) {
                                  if (args.MissionID == ReadID_)
                                      UpdateData();
                              });
}

void Pop_TutorialMission::OnDisable() {
    PopBase::OnDisable();
    if (Button_)
        Button_->onClick.Remove(this, &Pop_TutorialMission::OnClickButton);
    MEventCentre::RemoveListener(this);
}

void Pop_TutorialMission::Opened() {
    MissionOrder_ = GameDataManager::TutorialMissionUserData().CurrentMissionOrder;
    MissionCfg_ = GameDataManager::TutorialMissionCfgs().GetMissionByOrder(MissionOrder_);
    if (MissionCfg_)
        SetID(MissionCfg_->ID);
    else
        LLog::e("", Format("No Confg :missionOrder={0}", MissionOrder_));

    MStatistics::OnMission_Fresh_Start(MStatisticsEnum::Fresh::完成引导任务序号1);
    WeakGuideMgr::Instance().OnPlayerDid(WeakGuideType::TutorialMission);
    HideGuideHint();
    AdsPlayManager::Banner().ShowBanner_H5();
}

void Pop_TutorialMission::Closed() {
    AdsPlayManager::Banner().HideBanner_H5();
}

void Pop_TutorialMission::UpdateData() {
    if (!MissionCfg_)
        return;
    const TutorialMissionCfg& mission = *MissionCfg_;
    const std::int64_t target = ToLong(mission.Value2);
    const std::int64_t progress = std::min(GameDataManager::TutorialMissionUserData().ActionProgress, target);
    CanClaim_ = progress == target;

    Name_->SetText(Format(ToLanguage("UI_Pop_TutorialMission_MissionName_Format2"), MissionOrder_,
                          ToLanguage(mission.NameID)));
    m_Icon->Show(mission.ActionType, mission.Value1);
    Description_->SetText(std::vector<UIDescriptionLinesInfo>{
        {.textID = mission.DescriptionID},
        {.textID =
             Format(ToLanguage("UI_Pop_TutorialMission_MissionProgress_Format2"), progress, mission.Value2),
         .displayStyle = CanClaim_ ? UIDescriptionLineStyle::Style_Default
                                   : UIDescriptionLineStyle::Style_NotMeetCondition},
    });
    GoodsAward_->SetAwards(mission.Awards);
    m_ButtonLooks->Display(CanClaim_ ? "Claim" : "Go");
    ButtonText_->SetText(
        ToLanguage(CanClaim_ ? "UI_Pop_TutorialMission_Claim" : "UI_Pop_TutorialMission_Goto"));
}

void Pop_TutorialMission::OnClickButton() {
    if (!MissionCfg_)
        Close();
    else if (CanClaim_)
        Claim();
    else
        Go();
}

void Pop_TutorialMission::Claim() {
    if (GetTutorialMissionAwardsOperation(ReadID_).ClaimAwards())
        Close();
    else
        LogInfo("领取奖励失败:{0}:{1}", ReadID_,
                GameDataManager::TutorialMissionUserData().HasDone() ? "True" : "False");
}

void Pop_TutorialMission::Go() {
    Close();
    auto* branches = App::Find<ChainStoreScreens>();
    if (branches && branches->IsSubbranchOpen() &&
        !IsBranchAction(GameObserverManager::TutorialMission().GetActionType()))
        branches->CloseAndGoToHall({this, &Pop_TutorialMission::GoDo});
    else
        GoDo();
}

void Pop_TutorialMission::GoDo() const {
    const std::string& target = MissionCfg_->Value1;
    switch (const ActionConditionTypeEnum action = GameObserverManager::TutorialMission().GetActionType()) {
    case ActionConditionTypeEnum::PurchaseStaff:
        if (!ExplainIfHidden(GameDataManager::StaffCfgs().FindConfig(target)))
            OpenMissionTarget(StackPopEnum::StackPop_StaffInfo, target);
        break;
    case ActionConditionTypeEnum::PurchaseGame:
        if (!ExplainIfHidden(GameDataManager::PcGameCfgs().FindConfig(target)))
            OpenMissionTarget(StackPopEnum::StackPop_BuyGame, target);
        break;
    case ActionConditionTypeEnum::PurchaseDec:
        if (!ExplainIfHidden(GameDataManager::HallDecoratCfgs().FindConfig(target)))
            BuyFitmentFactory::OpenBuyFitment(target);
        break;
    default:
        TutorialHelper::Jump(action, *MissionCfg_);
    }
}

} // namespace quorin
