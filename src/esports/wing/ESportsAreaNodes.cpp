#include "esports/wing/ESportsAreaNodes.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "esports/operations/ESportsAreaLevelUpPurchaseOperation.h"
#include "esports/wing/ESportsFactory.h"
#include "esports/wing/TeamMemberNode.h"
#include "save/GameDataManager.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(ESportsAreaPrefab)
REGISTER_COMPONENT(ESportsSponsorAreaNode)
REGISTER_COMPONENT(ESportsTrophyAreaNode)
REGISTER_COMPONENT(ESportsTacticAreaNode)
REGISTER_COMPONENT(ESportsReactionAreaNode)
REGISTER_COMPONENT(ESportsCoachAreaNode)
REGISTER_COMPONENT(ESportsPTAreaNode)
REGISTER_COMPONENT(ESportsReplayAreaNode)
REGISTER_COMPONENT(ESportsTeamMemberArea)
REGISTER_COMPONENT(ESportsSreenAreaNode)
REGISTER_COMPONENT(ScreenAreaProgress)
REGISTER_COMPONENT(ScreenAreaProgressCircle)

namespace {

constexpr int kCircleCount = 3;
constexpr float kFocusedScale = 1.2f;
constexpr float kUnfocusedScale = 0.88f;

} // namespace

void BaseESportsAreaNode::SetID(const std::string& targetID) {
    m_ReadID = targetID;
    RebuildInstance();
    AfterReadID();
}

void BaseESportsAreaNode::LevelUp() {
    ESportsAreaLevelUpPurchaseOperation(_DecType()).Purchase();
}

void BaseESportsAreaNode::OnStart() {
    if (const ESportsUserDataArgs* saved = GameDataManager::ESportsUserData().FindDataByType(_DecType()))
        SetID(saved->ID);
    ShowUsingMember();
}

void BaseESportsAreaNode::OnEnable() {
    MEventCentre::AddListener(MEventType::OnESportsAreaChanged, this,
                              &BaseESportsAreaNode::OnESportsAreaChanged);
    MEventCentre::AddListener(MEventType::OnESportsAreaLevelUp, this,
                              &BaseESportsAreaNode::OnESportsAreaLevelUp);
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainStart, this,
                              &BaseESportsAreaNode::OnESportsMemberTrainStart);
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainComplete, this,
                              &BaseESportsAreaNode::OnESportsMemberTrainComplete);
}

void BaseESportsAreaNode::OnDisable() {
    MEventCentre::RemoveListener(this);
}

void BaseESportsAreaNode::RebuildInstance() {
    const Template* prefab = ESportsFactory::LoadAreaPrefab(m_ReadID);
    if (!prefab)
        return;
    // The member in the drill stands on the old instance's slot.
    RemoveUsingMember();
    if (_AnimInstance)
        _AnimInstance->GetNode().Destroy();
    Node& instance = prefab->Instantiate(_DecoratePrefabTransParent());
    _AnimInstance = instance.Get<ESportsAreaPrefab>();
    if (!_AnimInstance) {
        LLog::e("电竞", "电竞区域必须添加 ESportsAreaPrefab 组件");
        instance.Destroy();
    }
}

void BaseESportsAreaNode::OnESportsAreaChanged(const OnESportsAreaChangedArgs& args) {
    if (args.DecType_ != _DecType())
        return;
    ESportsFactory::CreateLevelUpEffect(GetNode(), GetNode().GetPosition());
    SetID(args.CurAreaID_);
    ShowUsingMember();
}

void BaseESportsAreaNode::OnESportsAreaLevelUp(const OnESportsAreaLevelUpArgs& args) {
    if (args.DecType_ != _DecType())
        return;
    ESportsFactory::CreateLevelUpEffect(GetNode(), GetNode().GetPosition());
    ShowUsingMember();
}

void BaseESportsAreaNode::OnESportsMemberTrainStart(const OnESportsMemberTrainStartArgs& args) {
    if (args.AreaType == _DecType())
        ShowUsingMember();
}

void BaseESportsAreaNode::OnESportsMemberTrainComplete(const OnESportsMemberTrainCompleteArgs& args) {
    if (args.AreaType == _DecType())
        RemoveUsingMember();
}

void BaseESportsAreaNode::ShowUsingMember() {
    if (!_AnimInstance) {
        if (!m_ReadID.empty())
            LogError("Null Instance, _DecType = {0}", _DecType());
        return;
    }
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(_DecType());
    if (id.empty())
        return;
    RemoveUsingMember();
    ESportsAreaPrefab& instance = *_AnimInstance;
    if (!instance._SlotAction1 || instance._TargetClip == ESportsTeamMemberAnimClip::Null)
        return;
    _UsingMemberInstance = ESportsFactory::CreateTeamMember(id, instance._SlotAction1);
    if (!_UsingMemberInstance) {
        LogError("Null member, _DecType = {0} , args.MemberID = {1}", _DecType(), id);
        return;
    }
    _UsingMemberInstance->Play(instance._TargetClip);
    _UsingMemberInstance->FaceRight(instance.faceRight);
    if (instance._AreaAnimator)
        instance._AreaAnimator->SetBool(EnumName(AreaAnimatorCondition::IsUsing), true);
}

void BaseESportsAreaNode::RemoveUsingMember() {
    if (!_UsingMemberInstance)
        return;
    _UsingMemberInstance->GetNode().Destroy();
    _UsingMemberInstance = {};
    if (_AnimInstance && _AnimInstance->_AreaAnimator)
        _AnimInstance->_AreaAnimator->SetBool(EnumName(AreaAnimatorCondition::IsUsing), false);
}

void ESportsTeamMemberArea::OnEnable() {
    BaseESportsAreaNode::OnEnable();
    RefreshVisible();
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this,
                              &ESportsTeamMemberArea::RefreshVisible);
}

void ESportsTeamMemberArea::OnDisable() {
    BaseESportsAreaNode::OnDisable();
}

void ESportsTeamMemberArea::RefreshVisible() {
    _Visible->SetActive(GameDataManager::ESportsUserData().GetIsUnlock());
}

void ScreenAreaProgressCircle::Focus(bool isFocus) {
    GetNode().SetScale(isFocus ? kFocusedScale : kUnfocusedScale);
    if (_Ring)
        _Ring->SetActive(isFocus);
}

void ScreenAreaProgressCircle::SetText(const std::string& text) {
    _NumText->SetText(text);
}

void ScreenAreaProgress::SetProgress(int curProgress, int maxProgress) {
    if (curProgress < 1)
        return;
    if (_Circles.size() != kCircleCount) {
        LLog::e("电竞", "Circle数量不符");
        return;
    }
    int focused = 1;
    int start = curProgress - 1;
    if (curProgress == 1) {
        focused = 0;
        start = 1;
    } else if (curProgress == maxProgress) {
        focused = 2;
        start = curProgress - 2;
    }
    for (int i = 0; i < kCircleCount; ++i) {
        _Circles[i]->SetText(std::to_string(start + i));
        _Circles[i]->Focus(i == focused);
    }
}

void ScreenAreaProgress::OnEnable() {
    RefreshBattlePoint();
    MEventCentre::AddListener(MEventType::OnESportsMemberLvUp, this, &ScreenAreaProgress::RefreshBattlePoint);
}

void ScreenAreaProgress::OnDisable() {
    MEventCentre::RemoveListener(this);
}

void ScreenAreaProgress::RefreshBattlePoint() {
    std::int64_t total = 0;
    for (const TeamMemberUserDataArgs* member : GameDataManager::TeamMemberUserData().GetList()) {
        const TeamMemberCfg* config = GameDataManager::TeamMemberCfgs().FindConfig(member->ID);
        if (const TeamMemberCfg_Lvs* level = config ? config->FindLv(member->Level) : nullptr)
            total += ToLong(level->Combat);
    }
    m_BPText->SetText(Format(ToLanguage("UI_ESportsMatchBoard_BattlePoint_Format1"), total));
}

void ESportsSreenAreaNode::OnBuilt() {
    BaseESportsAreaNode::OnBuilt();
    Refresh();
    // For the node's whole life, unlike the area's own listeners, which come and go with it.
    m_MatchListener = std::make_shared<MatchListener>();
    const Ref<ESportsSreenAreaNode> self = this;
    m_MatchListener->refresh = [self] {
        if (self)
            self->Refresh();
    };
    MEventCentre::AddListener(
        MEventType::OnESportsMatchEnroll, m_MatchListener.get(),
        [listener = m_MatchListener.get()](const OnESportsMatchEnrollArgs&) { listener->refresh(); });
    MEventCentre::AddListener(
        MEventType::OnESportsMatchComplete, m_MatchListener.get(),
        [listener = m_MatchListener.get()](const OnESportsMatchCompleteArgs&) { listener->refresh(); });
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete1, m_MatchListener.get(),
                              &MatchListener::Refresh);
}

void ESportsSreenAreaNode::OnDestroy() {
    if (m_MatchListener)
        MEventCentre::RemoveListener(m_MatchListener.get());
    BaseESportsAreaNode::OnDestroy();
}

void ESportsSreenAreaNode::Refresh() {
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    const ESportsMatchCfg* config = GameDataManager::ESportsMatchCfgs().FindConfig(matches.ExcutingMatcheID_);
    if (!matches.IsMatching() || !config) {
        _Disp->Display("NoMatching");
        return;
    }
    matches.CheckOutIndex();
    const int cur = matches.GetOrderTimes();
    const int max = config->MatchesCount();
    _BoradText->SetText(Format(ToLanguage("UI_ScreenArea_MatchProgress_Format3"), ToLanguage(config->NameID),
                               cur, max - cur + 1));
    _Progress->SetProgress(cur, max);
    _Disp->Display("Matching");
}

} // namespace quorin
