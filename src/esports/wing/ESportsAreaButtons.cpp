#include "esports/wing/ESportsAreaButtons.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/rules/EnumCell.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/text/Conversions.h"
#include "core/text/Durations.h"
#include "core/text/RichText.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "esports/operations/ESportsControllers.h"
#include "esports/operations/ESportsTrainOperations.h"
#include "esports/popups/Pop_ESports_Train.h"
#include "esports/popups/StackPop_ESports_AreaBuild.h"
#include "esports/wing/ESportsWingEnums.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/messages/AwardFloatText.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(TrainMemberHeadIcon)
REGISTER_COMPONENT(ESports_ClickToHandle)
REGISTER_COMPONENT(ESports_ClickToCreate)
REGISTER_COMPONENT(ESportAreaTopHandle)

namespace {

constexpr float kTickSeconds = 0.25f;

/// Whether members can train in the area as it stands: built, and with experience to give.
bool CanTrainIn(ESportsAreaTypeEnum type) {
    const ESportsUserDataArgs* saved = GameDataManager::ESportsUserData().FindDataByType(type);
    if (!saved || !GameDataManager::ESportsUserData().GetIsUnlock() ||
        ESportsAreaController::GetIsDefaultArea(saved->ID))
        return false;
    const ESportsAreaCfg* config = GameDataManager::ESportsAreaCfgs().FindConfig(saved->ID);
    const ESportsAreaCfg_Intensifys* level = config ? config->FindIntensifys(saved->Level, false) : nullptr;
    return level && ToInt(level->TrainAwardExp) > 0;
}

} // namespace

void TrainMemberHeadIcon::SetID(const std::string& memberID) {
    _UsingMemberID = memberID;
    if (const TeamMemberCfg* config = GameDataManager::TeamMemberCfgs().FindConfig(memberID))
        _MemberHeadIcon->SetSprite(GameResources::LoadIcon(config->ItemIcon));
    UpdateText();
}

void TrainMemberHeadIcon::OnEnable() {
    StartRoutine(Tick());
}

Routine TrainMemberHeadIcon::Tick() {
    while (true) {
        UpdateText();
        co_await WaitSeconds(kTickSeconds);
    }
}

int TrainMemberHeadIcon::GetCappedTimeRemain() {
    TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(_UsingMemberID);
    if (!member)
        return 0;
    TeamMemberTrainInfo& training = member->TrainInfo;
    if (training.lvMaxTime <= 0 && !training.trainTargetType.empty()) {
        if (const auto type = ParseEnumCell<ESportsAreaTypeEnum>(training.trainTargetType)) {
            const ESportsAreaDataGroup area(*type);
            if (area.Intensify_)
                training.lvMaxTime = ToInt(area.Intensify_->TrainTime);
        }
    }
    int left = training.GetCDTimeRemain();
    if (left <= 0) {
        training.lvMaxTime = -1;
        return left;
    }
    const auto now = GameDataManager::GetServerTimeStamp();
    if (now && training.lvMaxTime > 0 && training.lvMaxTime < left) {
        training.CompleteTimestamp = *now + training.lvMaxTime;
        GameDataManager::TeamMemberUserData().SaveData();
        left = training.GetCDTimeRemain();
    }
    return left;
}

void TrainMemberHeadIcon::UpdateText() {
    if (_UsingMemberID.empty())
        return;
    const int left = std::max(0, GetCappedTimeRemain());
    _TimeRemain->SetText(
        Format("{0} {1}", ToSpriteText(GoodsResNameString::RES_ICON_TIMER_WHITE), ToMinSecond(left)));
    if (_Ring) {
        const TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(_UsingMemberID);
        const std::int64_t whole = member ? std::max<std::int64_t>(1, member->TrainInfo.CDRecoverCycle) : 1;
        _Ring->SetFill(1.0f - static_cast<float>(left) / static_cast<float>(whole));
    }
    if (left <= 0 && onTimeRemainZero)
        onTimeRemainZero();
}

void ESports_ClickToHandle::OnEnable() {
    _SpriteButton->onClick.Add(this, &ESports_ClickToHandle::OnClick);
}

void ESports_ClickToHandle::OnDisable() {
    _SpriteButton->onClick.RemoveAllOf(this);
}

void ESports_ClickToHandle::OnClick() {
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(_AreaType);
    if (id.empty() || !ESportsTeamMemberTrainModel::GetIfAnyAwards(id)) {
        Pop_ESports_Train::OpenFor(_AreaType);
        return;
    }
    GetESportsMemberTrainAwardsOperation claim(_AreaType);
    claim.showMessage = false;
    claim.ClaimAwards();
}

void ESports_ClickToCreate::OnEnable() {
    Refresh();
    _SpriteButton->onClick.Add(this, &ESports_ClickToCreate::OnClick);
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this, &ESports_ClickToCreate::Refresh);
    MEventCentre::AddListener(MEventType::OnESportsAreaChanged, this,
                              [this](const OnESportsAreaChangedArgs&) { Refresh(); });
}

void ESports_ClickToCreate::OnDisable() {
    _SpriteButton->onClick.RemoveAllOf(this);
    MEventCentre::RemoveListener(this);
}

void ESports_ClickToCreate::Refresh() {
    ESportsUserData& wing = GameDataManager::ESportsUserData();
    const ESportsUserDataArgs* saved = wing.FindDataByType(_AreaType);
    const bool unbuilt = saved && ESportsAreaController::GetIsDefaultArea(saved->ID);
    _Visible->SetActive(wing.GetIsUnlock() && (unbuilt || !m_OnlyUnbuilt));
}

void ESports_ClickToCreate::OnClick() {
    if (PopManager::Instance().IsOpening(PopName::Pop_ESports_AreaAndTeamMember))
        return;
    StackPop_ESports_AreaBuild::OpenFor(_AreaType);
}

void ESportAreaTopHandle::OnEnable() {
    for (const auto& handle : {_ClickToHandle, _ClickToClaim, _ClickToTrain})
        handle->SetAreaType(_AreaType);
    _HeadIcon->SetAreaType(_AreaType);
    _HeadIcon->onTimeRemainZero = {this, &ESportAreaTopHandle::OnTimeRemainZero};
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainStart, this,
                              &ESportAreaTopHandle::OnTrainStart);
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainComplete, this,
                              &ESportAreaTopHandle::OnTrainComplete);
    MEventCentre::AddListener(MEventType::OnESportsAreaChanged, this,
                              [this](const OnESportsAreaChangedArgs&) { Refresh(); });
    MEventCentre::AddListener(MEventType::OnESportsAreaLevelUp, this,
                              [this](const OnESportsAreaLevelUpArgs&) { Refresh(); });
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this, &ESportAreaTopHandle::Refresh);
    Refresh();
}

void ESportAreaTopHandle::OnDisable() {
    MEventCentre::RemoveListener(this);
    _HeadIcon->onTimeRemainZero = {};
}

void ESportAreaTopHandle::Refresh() {
    if (_AreaType == ESportsAreaTypeEnum::Nil)
        return;
    _Visible->SetActive(CanTrainIn(_AreaType));
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(_AreaType);
    ESportAreaTopHandleState state = ESportAreaTopHandleState::ClickToHandle;
    if (ESportsTeamMemberTrainModel::GetIfTraining(id)) {
        _HeadIcon->SetID(id);
        state = ESportAreaTopHandleState::Training;
    } else if (ESportsTeamMemberTrainModel::GetIfAnyAwards(id)) {
        state = ESportAreaTopHandleState::ClickToClaim;
    }
    _DiffStyles->Display(state);
}

void ESportAreaTopHandle::OnTimeRemainZero() {
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(_AreaType);
    if (ESportsTeamMemberTrainModel::GetIfAnyAwards(id))
        _DiffStyles->Display(ESportAreaTopHandleState::ClickToClaim);
}

void ESportAreaTopHandle::OnTrainStart(const OnESportsMemberTrainStartArgs& args) {
    if (args.AreaType == _AreaType)
        Refresh();
}

void ESportAreaTopHandle::OnTrainComplete(const OnESportsMemberTrainCompleteArgs& args) {
    if (args.AreaType != _AreaType)
        return;
    Refresh();
    AwardFloatText_UI& text = AwardFloatText_UI::Create();
    text.SetPosition(Vec2(GetNode().GetPosition()));
    text.SetText(ToSpriteText(GoodsResNameString::RES_ICON_EXP) + " +" + std::to_string(args.expAwardsCount));
}

} // namespace quorin
