/*
 * Ties a customer's table row, skin, speed, bubble and furniture to the agent that walks him and
 * the graph that decides for him. Reading his id finds the row and picks a look; the skin that
 * then arrives brings its own animator, so speed and pose are applied again at that point. Graph
 * states steer him through boolean conditions, while lines and decorations move him through the
 * agent. Listeners added in OnEnable are taken off in OnDisable.
 */
#include "characters/customers/CustomerNode.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"

#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerController.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "core/timers/GameAccel.h"
#include "engine/animation/Animator.h"
#include "engine/paths/WalkGrid.h"
#include "engine/scene/Register.h"
#include "hall/decorations/HallDecController.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_COMPONENT(CustomerNode)

namespace {

bool IsOnVipFloor(Vec2 point) {
    // The bounds are exclusive: (6.73, -0.79) lies inside, while (3.8, 0) does not.
    return point.x > 3.8f && point.y > -4 && point.y < 2.4f;
}

// Draws points from the whole grid nearest to the room and keeps the first that lies within the
// VIP bounds. With no grid, or after 20 misses, the middle of the room serves instead, so a caller
// gets a usable target in either case.
Vec2 DrawVipRoomPoint() {
    constexpr Vec2 kMiddleOfRoom{6.73f, -0.79f};
    constexpr int kMaxDraws = 20;

    const Ref<WalkGrid> floor = WalkGrid::NearestTo(kMiddleOfRoom);
    for (int draw = 0; floor && draw < kMaxDraws; ++draw)
        if (const Vec2 point = floor->RandomPoint(); IsOnVipFloor(point))
            return point;
    return kMiddleOfRoom;
}

} // namespace

void CustomerNode::OnEnable() {
    Bubble().onBubbleShow.Add(this, &CustomerNode::PlaceBubble);
    MEventCentre::AddListener(MEventType::OnGameAccelChanged_NoArgs, this, &CustomerNode::ApplyMoveSpeed);
}

void CustomerNode::OnDisable() {
    // Bubble() dereferences its Ref, so the bubble is checked first in case it has gone before
    // him. The event centre is left in either case.
    if (CustomerBubblesNode_)
        Bubble().onBubbleShow.RemoveAllOf(this);
    MEventCentre::RemoveListener(this);
}

void CustomerNode::AfterReadID() {
    // Set before the row is looked up, so the bubble carries the id even when the table lacks it.
    Bubble().ReadID_ = ReadID_;
    ApplyMoveSpeed();
    CustomerCfg_ = GameDataManager::CustomerCfgs().FindConfig(ReadID_);
    if (!CustomerCfg_)
        return LogError("顾客配置异常，ID={0}", ReadID_);
    // Short weights are logged but do not stop him: he still gets his skin, and GetConsumeChance
    // answers 0.
    if (CustomerCfg_->ConsumeWeightsRange.size() < 2)
        LLog::e("顾客", "想要消费的概率 配置异常，ID = " + ReadID_);
    m_LookName = GameFactoryManager::CustomerFactory().PickLook(CustomerCfg_->ItemPrefab,
                                                                Vec2(GetNode().GetPosition()));
    LoadSkin(m_LookName);
}

void CustomerNode::OnReplacedSkin(Node&) {
    // The agent works with a particular model and animator, and a new skin replaces both. They are
    // handed over before the speed and pose are applied to the new animator.
    m_NavAgent->SetCharacterModelForMove(GetNode());
    m_NavAgent->SetModelAnimator(RoleTransAnimator_);
    ApplyMoveSpeed();
    PlayAnim(m_Pose);
    CustomerController::Instance().SetCusCome(ReadID_);
}

const CustomerCfg& CustomerNode::GetConfig() const {
    // Static, so the returned reference stays valid after the call; customers without a row share
    // this one.
    static const CustomerCfg kNoRow;
    return CustomerCfg_ ? *CustomerCfg_ : kNoRow;
}

float CustomerNode::GetConsumeChance() const {
    const auto& weights = GetConfig().ConsumeWeightsRange;
    // A first weight of zero or less ends here, so weights of 0 and 0 do not reach the division.
    // Weights of 30 and 70 give 30 / (30 + 70) = 0.3.
    if (weights.size() < 2 || weights[0] <= 0)
        return 0;
    return static_cast<float>(weights[0]) / (static_cast<float>(weights[0]) + static_cast<float>(weights[1]));
}

void CustomerNode::SetBehaviourTransition_Bool(CustomerBehaviorCondition condition, bool value) {
    BehaviorFSM_->SetBool(EnumName(condition), value);
}

void CustomerNode::ApplyMoveSpeed() const {
    // The game's acceleration scales both the walk and the animation, which keeps his steps
    // matched to the ground he covers. At a scale of 2, a configured speed of 1.5 becomes 3 for
    // the agent, and the animator plays at 2. Before a skin has loaded, only the agent is set.
    const float gameSpeed = GameAccel::GetTimeScale();
    m_NavAgent->SetMoveSpeed(ToFloat(GameDataManager::GameSetting().CharMoveSpeed) * gameSpeed);
    if (RoleTransAnimator_)
        RoleTransAnimator_->SetSpeed(gameSpeed);
}

void CustomerNode::PlaceBubble() const {
    if (!RoleTransAnimator_)
        return;
    // The seat is read from the animation state playing at the moment the bubble shows. Any other
    // state puts the bubble back at its origin, which undoes an earlier shift.
    const bool isOnFarSeat = RoleTransAnimator_->GetStateName() == EnumName(CharacterAnimEnum::Front);
    Bubble().GetNode().SetLocalPosition(isOnFarSeat ? m_FrontBubblePosition : Vec2(0));
}

void CustomerNode::MaybeChat(const std::vector<std::string>& chatIDs) const {
    // The list is tested first, so the random pick has at least one line to choose from.
    if (!chatIDs.empty() && HallDecController::Instance().CheckCustomerWillChat())
        Bubble().ShowBubble_Chat(GetRandElement(chatIDs));
}

Routine CustomerNode::IOutBecauseBeg() {
    constexpr float kPatienceSeconds = 4;
    constexpr float kHighestPointToSpeak = 5.29f;

    co_await WaitSeconds(kPatienceSeconds);
    // The counter runs this too, and may outlast him.
    if (!IsAlive())
        co_return;
    SetBehaviourTransition_Bool(CustomerBehaviorCondition::Exit);
    // He leaves wherhe stands; the height decides only whether he also speaks. At y = 5.29 or
    // above he goes silently.
    if (GetNode().GetPosition().y < kHighestPointToSpeak)
        Bubble().ShowBubble_Chat(GetRandElement(GameDataManager::GameSetting().ExitBecauseBegSpeakLanID));
}

void CustomerNode::VipRoomWander(Callback<CustomerNode&> call) {
    // The caller's callback takes the customer, so it is wrapped to hand him over on arrival.
    m_NavAgent->SetMovePoint(DrawVipRoomPoint(), {this, [this, call] { call(*this); }});
}

void CustomerNode::QueueMove(Vec3 newQueuePos, Callback<> moveArriveCallback) {
    const Vec2 place(newQueuePos);
    // Stores the new place and compares it with the previous one in a single step. Being sent to
    // the same place twice in a row adds no second destination, and the repeated callback is not
    // passed on. On the first call the optional is empty and differs from any point, so he sets
    // off.
    if (std::exchange(m_PewQueuePos, place) != place)
        m_NavAgent->AddDestination(place, std::move(moveArriveCallback), true);
}

INavCharacterBridge& CustomerNode::GetNav() {
    return *m_NavAgent;
}

void CustomerNode::PlayAnim(const std::string& animStateName) {
    // Recorded even without an animator, so that OnReplacedSkin can play it once there is one.
    m_Pose = animStateName;
    if (RoleTransAnimator_)
        RoleTransAnimator_->Play(m_Pose);
}

void CustomerNode::BeforeStartUseDec(Ref<IUseableDec> dec) {
    m_UsingDec = std::move(dec);
    // Switched off while the decoration has him and on again in AfterUseDec, so the two calls must
    // come in pairs.
    m_NavAgent->UsePcNavEnable(false);
    m_NavAgent->SyncDeep();
}

void CustomerNode::AfterUseDec(Ref<IUseableDec>) {
    m_UsingDec.Reset();
    PlayAnim(EnumName(CharacterAnimEnum::Idle));
    m_NavAgent->UsePcNavEnable(true);
    // That has cleared his depth, and this frame would draw him out of order.
    m_NavAgent->SyncDeep();
    // PlaceBubble runs only when a bubble shows, so one shifted for a far seat would otherwise
    // stay shifted after he gets up.
    Bubble().GetNode().SetLocalPosition(Vec2(0));
}

} // namespace quorin
