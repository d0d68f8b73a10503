/*
 * Gives a staff member a body in the hall: skin, movement, animation, speech bubble and the
 * behaviour that drives them. AfterReadID loads the skin; once it is in place, OnReplacedSkin
 * binds the movement to it and only then creates and starts the behaviour, which relies on both.
 * The walking routines are awaited by the behaviour and report back through callbacks. Speeds
 * follow the game's time scale through ApplyMoveSpeed.
 */
#include "characters/staff/StaffNode.h"

#include "characters/base/BubblesNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/StaffFactory.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/staff/StaffBehaviour_Overwrite_Template.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "core/timers/CoroutineManager.h"
#include "core/timers/GameAccel.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_COMPONENT(StaffNode)

namespace {

constexpr const char* kTag = "员工";
constexpr float kChatDelayOnWayIn = 4;
constexpr float kChatDelayOnWayOut = 2;
constexpr int kBaseLayer = 0;

} // namespace

void StaffNode::OnEnable() {
    // The time scale can change in the middle of a walk; this passes the new value on to the agent
    // and the animator at once.
    MEventCentre::AddListener(MEventType::OnGameAccelChanged_NoArgs, this, &StaffNode::ApplyMoveSpeed);
}

void StaffNode::OnDisable() {
    MEventCentre::RemoveListener(this);
}

void StaffNode::AfterReadID() {
    m_Data.emplace(ReadID_);
    m_Bubble->ReadID_ = ReadID_;
    // Roles that hurry set their own.
    m_BaseSpeed = ToFloat(GameDataManager::GameSetting().CharMoveSpeed);
    // Without a config no skin is asked for here, so this path leads to neither movement nor
    // behaviour.
    if (!m_Data->IsEnable())
        return LLog::e(kTag, "没有员工配置, ID = " + ReadID_);
    LoadSkin(m_Data->Config_->ItemPrefab);
}

void StaffNode::OnReplacedSkin(Node&) {
    // Must follow the skin, whose animator it binds, and precede Born, where roles set their speed
    // and may already send the agent walking.
    InitNav();
    PlayAnim("Idle");
    Behaviour_ = GameFactoryManager::StaffFactory().NewBehaviour(ReadID_);
    if (!Behaviour_)
        return LLog::e(kTag, "Get Behaviour Fail , ID = " + ReadID_);
    Behaviour_->Born(*this);
}

void StaffNode::InitNav() {
    if (!RoleTransAnimator_)
        return LLog::e(kTag, "皮肤还没有加载，无法绑定移动组件, ID = " + ReadID_);
    if (!m_NavAgent)
        return LLog::e(kTag, "未能正确获取Nav组件, ID = " + ReadID_);
    m_NavAgent->SetCharacterModelForMove(GetNode());
    m_NavAgent->SetModelAnimator(RoleTransAnimator_);
    ApplyMoveSpeed();
}

Ref<AStarAgentForCharacter> StaffNode::NavAgent() const {
    return m_NavAgent;
}

void StaffNode::SetBaseMoveSpeed(float speed) {
    // Kept unscaled, so that later changes of the time scale start from the role's own speed and
    // do not pile up.
    m_BaseSpeed = speed;
    ApplyMoveSpeed();
}

void StaffNode::ApplyMoveSpeed() const {
    const float gameSpeed = GameAccel::GetTimeScale();
    // A base speed of 2 at time scale 2 gives a walking speed of 4, while the animator runs at 2,
    // so steps and ground covered stay in proportion. A base speed of 0 leaves the agent's speed
    // untouched.
    if (m_NavAgent && m_BaseSpeed > 0)
        m_NavAgent->SetMoveSpeed(m_BaseSpeed * gameSpeed);
    if (RoleTransAnimator_)
        RoleTransAnimator_->SetSpeed(gameSpeed);
}

bool StaffNode::PlayAnim(const std::string& stateName, bool force) {
    if (!RoleTransAnimator_ || !RoleTransAnimator_->HasState(stateName, kBaseLayer))
        return false;
    // Forcing restarts the state from its beginning, which repeated strikes and pick-ups need.
    // Otherwise a state already playing goes on undisturbed, and the result is still true.
    if (force)
        RoleTransAnimator_->Play(stateName, kBaseLayer, 0);
    else if (RoleTransAnimator_->GetStateName(kBaseLayer) != stateName)
        RoleTransAnimator_->Play(stateName, kBaseLayer);
    return true;
}

void StaffNode::ToggleStaffWorkState(bool isWorking) {
    if (RoleTransAnimator_)
        RoleTransAnimator_->SetBool("work", isWorking);
}

Routine StaffNode::IWaitForMove(Vec2 position, bool force, Callback<> onUpdate) {
    if (!m_NavAgent) {
        LLog::e(kTag, "未能正确获取Nav组件, ID = " + ReadID_);
        co_return;
    }
    // Shared, since the walk goes on if this routine is stopped.
    const auto isOver = std::make_shared<bool>(false);
    const auto over = Callback<>::Unowned([isOver] { *isOver = true; });
    // Both callbacks set the same flag, so whichever of them the agent calls ends the wait. The
    // loop also ends if the agent itself disappears.
    m_NavAgent->AddDestination(position, over, over, force);
    while (!*isOver && m_NavAgent) {
        onUpdate();
        co_await WaitFrame();
    }
}

Routine StaffNode::IWaitForMoveWanderPos() {
    if (const auto hall = HallSceneNode::GetInstance())
        co_await IWaitForMove(hall->GetWanderPoint_Rand(), true);
}

void StaffNode::SpeakLater(float seconds, std::string speak) const {
    if (speak.empty())
        return;
    // Runs after this function has returned, so the bubble and the text are captured by value.
    CoroutineManager::Instance().DelayStart(
        seconds, {m_Bubble, [bubble = m_Bubble, speak] { bubble->ShowBubble_Chat(speak); }});
}

Routine StaffNode::IWaitForMoveToWorkPos(std::string speak, Callback<> onComplete) {
    const auto hall = HallSceneNode::GetInstance();
    const auto round = hall ? hall->FindStaffPosition(ReadID_) : std::nullopt;
    if (round && !round->empty()) {
        // Only scheduled, not awaited: the line appears 4 seconds after setting out, whether he is
        // still walking or has arrived.
        SpeakLater(kChatDelayOnWayIn, speak);
        co_await IWaitForMove(Vec2(round->front()), true);
    }
    // Also called when there is no hall or no post, so a caller waiting for the start of work is
    // not left hanging.
    onComplete();
}

Routine StaffNode::IWaitForMoveToOutside(std::string speak, Callback<> onComplete) {
    if (const auto hall = HallSceneNode::GetInstance()) {
        SpeakLater(kChatDelayOnWayOut, speak);
        co_await IWaitForMove(Vec2(hall->GetStaffRestPos(ReadID_)), true);
    }
    onComplete();
}

void StaffNode::ExitHall() {
    if (!m_NavAgent)
        return;
    m_NavAgent->AddDestination(Vec2(HallSceneNode::GetHallEnterExitPos()),
                               {this,
                                [this] {
                                    // The repairman's node outlives his walk to the door; the
                                    // others are destroyed there, which also ends the routines of
                                    // their behaviours.
                                    if (ReadID_ != kRepairmanID)
                                        GetNode().Destroy();
                                }},
                               false);
}

void StaffNode::SetRepaireWork(float duration, const std::string& stateName, Callback<> onWorkComplete) {
    _isWorking = true;
    PlayAnim(stateName);
    Tweens::Delay(*this, duration).OnComplete({this, [this, onWorkComplete] {
                                                   // Flag and animation are reset before the callback,
                                                   // so that it can start the next repair directly. In
                                                   // the reverse order that new repair would be marked
                                                   // as finished and put back to Idle.
                                                   _isWorking = false;
                                                   PlayAnim("Idle");
                                                   onWorkComplete();
                                               }});
}

} // namespace quorin
