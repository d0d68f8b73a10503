/*
 * Shows the wing's areas from saved data: an area node looks up its record by `DecType`, builds
 * the template of that state, and stands the training member on the template's slot. Area and
 * training events then repeat parts of that path, and handlers ignore events whose type is not
 * their own. Rebuilding takes the member's figure away, so `SetID` has to be followed by
 * `ShowUsingMember`, as the callers here do. The screen area also follows the tournament through a
 * separate listener object and passes the current match number to a strip of three circles.
 */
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

// The id is stored first because `RebuildInstance` reads it from `m_ReadID`. `AfterReadID` runs
// even when no template was found, so an override cannot count on an instance being there.
void BaseESportsAreaNode::SetID(const std::string& targetID) {
    m_ReadID = targetID;
    RebuildInstance();
    AfterReadID();
}

void BaseESportsAreaNode::LevelUp() {
    ESportsAreaLevelUpPurchaseOperation(DecType()).Purchase();
}

void BaseESportsAreaNode::OnStart() {
    // An area without a saved record keeps an empty id and no instance, and `ShowUsingMember` then
    // returns without logging.
    if (const ESportsUserDataArgs* saved = GameDataManager::ESportsUserData().FindDataByType(DecType()))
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
    // Removal goes by owner, so this one call covers the four listeners above and also one that a
    // subclass adds under the same `this`, such as the unlock listener of `ESportsTeamMemberArea`.
    MEventCentre::RemoveListener(this);
}

void BaseESportsAreaNode::RebuildInstance() {
    const Template* prefab = ESportsFactory::LoadAreaPrefab(m_ReadID);
    // Without a template nothing is torn down: the previous instance and its member stay, while
    // `m_ReadID` already holds the new id.
    if (!prefab)
        return;
    // The member in the drill stands on the old instance's slot.
    RemoveUsingMember();
    if (AnimInstance_)
        AnimInstance_->GetNode().Destroy();
    Node& instance = prefab->Instantiate(DecoratePrefabTransParent());
    AnimInstance_ = instance.Get<ESportsAreaPrefab>();
    // The slot, clip and animator are all read through this component, so a template that lacks it
    // is destroyed again and `AnimInstance_` stays empty.
    if (!AnimInstance_) {
        LLog::e("电竞", "电竞区域必须添加 ESportsAreaPrefab 组件");
        instance.Destroy();
    }
}

void BaseESportsAreaNode::OnESportsAreaChanged(const OnESportsAreaChangedArgs& args) {
    if (args.DecType_ != DecType())
        return;
    ESportsFactory::CreateLevelUpEffect(GetNode(), GetNode().GetPosition());
    SetID(args.CurAreaID_);
    ShowUsingMember();
}

// Unlike `OnESportsAreaChanged`, this event sets no new id, so the instance stays and only the
// effect and the member's figure are made anew.
void BaseESportsAreaNode::OnESportsAreaLevelUp(const OnESportsAreaLevelUpArgs& args) {
    if (args.DecType_ != DecType())
        return;
    ESportsFactory::CreateLevelUpEffect(GetNode(), GetNode().GetPosition());
    ShowUsingMember();
}

void BaseESportsAreaNode::OnESportsMemberTrainStart(const OnESportsMemberTrainStartArgs& args) {
    if (args.AreaType == DecType())
        ShowUsingMember();
}

void BaseESportsAreaNode::OnESportsMemberTrainComplete(const OnESportsMemberTrainCompleteArgs& args) {
    if (args.AreaType == DecType())
        RemoveUsingMember();
}

void BaseESportsAreaNode::ShowUsingMember() {
    if (!AnimInstance_) {
        // An empty id means that no state was set yet, which is an ordinary case; an id without an
        // instance means that the build failed, and only that is logged.
        if (!m_ReadID.empty())
            LogError("Null Instance, DecType = {0}", DecType());
        return;
    }
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(DecType());
    // With nobody training, a figure already on the slot is left alone here. It goes when training
    // completes or the instance is rebuilt.
    if (id.empty())
        return;
    // The old figure goes first, so repeated calls, such as a level-up during training, never
    // leave two on the slot.
    RemoveUsingMember();
    ESportsAreaPrefab& instance = *AnimInstance_;
    // A template may have no slot or no clip; its area then shows no member, even while one trains
    // there.
    if (!instance.SlotAction1_ || instance.TargetClip_ == ESportsTeamMemberAnimClip::Null)
        return;
    UsingMemberInstance_ = ESportsFactory::CreateTeamMember(id, instance.SlotAction1_);
    if (!UsingMemberInstance_) {
        LogError("Null member, DecType = {0} , args.MemberID = {1}", DecType(), id);
        return;
    }
    UsingMemberInstance_->Play(instance.TargetClip_);
    UsingMemberInstance_->FaceRight(instance.faceRight);
    if (instance.AreaAnimator_)
        instance.AreaAnimator_->SetBool(EnumName(AreaAnimatorCondition::IsUsing), true);
}

// Does nothing when no figure stands, so callers need not check first. The reference is cleared
// after the node is destroyed, and the `IsUsing` flag set by `ShowUsingMember` is taken back. In a
// rebuild this must come before the old instance goes, because the animator belongs to it.
void BaseESportsAreaNode::RemoveUsingMember() {
    if (!UsingMemberInstance_)
        return;
    UsingMemberInstance_->GetNode().Destroy();
    UsingMemberInstance_ = {};
    if (AnimInstance_ && AnimInstance_->AreaAnimator_)
        AnimInstance_->AreaAnimator_->SetBool(EnumName(AreaAnimatorCondition::IsUsing), false);
}

void ESportsTeamMemberArea::OnEnable() {
    BaseESportsAreaNode::OnEnable();
    // Reads the lock state at once, since an unlock that happened while this node was disabled
    // reached no listener here.
    RefreshVisible();
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this,
                              &ESportsTeamMemberArea::RefreshVisible);
}

void ESportsTeamMemberArea::OnDisable() {
    BaseESportsAreaNode::OnDisable();
}

void ESportsTeamMemberArea::RefreshVisible() {
    Visible_->SetActive(GameDataManager::ESportsUserData().GetIsUnlock());
}

void ScreenAreaProgressCircle::Focus(bool isFocus) {
    GetNode().SetScale(isFocus ? kFocusedScale : kUnfocusedScale);
    if (Ring_)
        Ring_->SetActive(isFocus);
}

void ScreenAreaProgressCircle::SetText(const std::string& text) {
    NumText_->SetText(text);
}

void ScreenAreaProgress::SetProgress(int curProgress, int maxProgress) {
    // Numbering starts at 1; anything lower leaves the circles as they were.
    if (curProgress < 1)
        return;
    // The loop below indexes exactly this many circles, so any other number is refused before an
    // element is touched.
    if (Circles_.size() != kCircleCount) {
        LLog::e("电竞", "Circle数量不符");
        return;
    }
    // The current match sits in the middle, except at either end of the tournament. With 5
    // matches, match 3 gives 2, 3, 4 with the middle circle focused; match 1 gives 1, 2, 3 with
    // the first focused; match 5 gives 3, 4, 5 with the last focused.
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
        Circles_[i]->SetText(std::to_string(start + i));
        Circles_[i]->Focus(i == focused);
    }
}

void ScreenAreaProgress::OnEnable() {
    RefreshBattlePoint();
    // The event carries its record, and a broadcast reaches only the listeners that take it.
    MEventCentre::AddListener(MEventType::OnESportsMemberLvUp, this,
                              [this](const OnESportsMemberLvUpArgs&) { RefreshBattlePoint(); });
}

void ScreenAreaProgress::OnDisable() {
    MEventCentre::RemoveListener(this);
}

// Sums the `Combat` of the members at their present levels. A member whose config or level entry
// is missing adds nothing, and the total is 64 bits wide to match many large values.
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
    // The callback holds a reference and tests it before use. The listener is registered under its
    // own address, so the `RemoveListener(this)` in the base `OnDisable` does not reach it.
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
    // The callbacks hold the listener's raw pointer, so they must be unregistered before
    // `m_MatchListener` is released. It is null if `OnBuilt` never ran.
    if (m_MatchListener)
        MEventCentre::RemoveListener(m_MatchListener.get());
    BaseESportsAreaNode::OnDestroy();
}

void ESportsSreenAreaNode::Refresh() {
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    const ESportsMatchCfg* config = GameDataManager::ESportsMatchCfgs().FindConfig(matches.ExcutingMatcheID_);
    // A running tournament whose config cannot be found is shown as no tournament, which also
    // keeps the null config from being used below.
    if (!matches.IsMatching() || !config) {
        Disp_->Display("NoMatching");
        return;
    }
    // Keep this call ahead of `GetOrderTimes`, so that the number is read after the index has been
    // checked.
    matches.CheckOutIndex();
    const int cur = matches.GetOrderTimes();
    const int max = config->MatchesCount();
    // The last argument counts the matches left, including the current one: at match 2 of 5 it is
    // 5 - 2 + 1 = 4.
    BoradText_->SetText(Format(ToLanguage("UI_ScreenArea_MatchProgress_Format3"), ToLanguage(config->NameID),
                               cur, max - cur + 1));
    Progress_->SetProgress(cur, max);
    Disp_->Display("Matching");
}

} // namespace quorin
