/*
 * Runs a special customer's node from its id to its destruction at the door. Reading the id
 * requests the skin and counts the visit; the skin's arrival creates the role and lets the state
 * machine enter the born state. The role can then use the waiting routines here to walk him about
 * and wait for a click, until WalkOut takes him away. Navigation can be set up only after the skin
 * is there.
 */
#include "characters/special/SpecialCustomerNode.h"

#include "characters/base/BubblesNode.h"
#include "characters/base/HallCharacters.h"
#include "characters/customers/CustomerController.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "config/people/CustomerCfgs.h"
#include "core/input/SpriteButton.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"

namespace quorin {

REGISTER_COMPONENT(SpecialCustomerNode)

namespace {

/// Holds the born state back until the role has arrived with the skin, since it has nobody to hand the node
/// to before.
constexpr std::string_view kRoleReady = "RoleReady";

} // namespace

Ref<SpecialCustomer_Overwrite_Template> SpecialCustomerNode::GetRole() const {
    return Ref<SpecialCustomer_Overwrite_Template>::Cast(BehaviourImplement_.get());
}

void SpecialCustomerNode::SetBehaviourTransition_Bool(SpecialCustomerBehaviourCondition condition,
                                                      bool value) {
    // The enumerator's name is also the parameter's name in the state machine, so the two have to
    // be renamed together.
    m_BehaviorFSM->SetBool(EnumName(condition), value);
}

void SpecialCustomerNode::ToggleClickHint(bool isVisible) const {
    m_ClickHintAnim->GetNode().SetActive(isVisible);
}

void SpecialCustomerNode::OnEnable() {
    // Paired with the removal in OnDisable, so that switching the node off and on does not
    // subscribe it twice.
    m_Button->onClick.Add(this, &SpecialCustomerNode::OnClicked);
}

void SpecialCustomerNode::OnDisable() {
    m_Button->onClick.Remove(this, &SpecialCustomerNode::OnClicked);
}

void SpecialCustomerNode::AfterReadID() {
    m_Bubble->ReadID_ = ReadID_;
    const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(ReadID_);
    if (!row) {
        // An empty id is not logged as an error, but the node is destroyed all the same. Neither
        // case reaches the visit count below.
        if (!ReadID_.empty())
            LogError("特殊客人读取配置失败，ID={0}", ReadID_);
        GetNode().Destroy();
        return;
    }
    GameFactoryManager::CustomerFactory().SpawnSkinByCustomResConfig(
        row->ItemPrefab, {this, [this](Node& skin) { OnOwnSkinLoaded(skin); }});

    // Counted at once, so that a second one of his kind cannot be chosen while his skin is on its way.
    DailyUserData& daily = GameDataManager::DailyUserData();
    DailySpecialCustomerArgs& visits = daily.DailySpecialCustomer_.dailySpCusInfo[ReadID_];
    // Written on every visit, so that an entry made by this lookup carries its id too.
    visits.ID = ReadID_;
    ++visits.ComeTimes;
    daily.SaveData();
}

void SpecialCustomerNode::OnOwnSkinLoaded(Node& skin) {
    ReplaceCharacterSkin(skin);
    BehaviourImplement_ = GameFactoryManager::CustomerFactory().NewSpecialCustomBehaviour(ReadID_);
    CustomerController::Instance().SetCusCome(ReadID_);
    // Set last, because the born state uses the role as soon as it is entered. If no role was
    // made, the flag is false and that state stays closed.
    m_BehaviorFSM->SetBool(kRoleReady, BehaviourImplement_ != nullptr);
}

void SpecialCustomerNode::InitNav() {
    if (!m_RoleInstance)
        return LogError("特殊客人 {0}: 导航需要在皮肤加载之后初始化", GetNode().GetName());
    // The agent moves the whole node, while the walk is animated on the skin, whose animator has
    // to be known by now.
    m_NavAgent->SetCharacterModelForMove(GetNode());
    m_NavAgent->SetModelAnimator(RoleTransAnimator_);
}

Routine SpecialCustomerNode::IWaitForMove(Vec2 pos) {
    return WalkTo(*m_NavAgent, pos);
}

Routine SpecialCustomerNode::IWaitForMoveWanderPos() {
    const auto hall = HallSceneNode::GetInstance();
    // Without a hall there is no point to walk to, so the routine ends at once and he stays where
    // he is.
    if (!hall)
        co_return;
    co_await IWaitForMove(hall->GetWanderPoint_ScopeUI());
}

Routine SpecialCustomerNode::IWaitForEnterHallAndClicked(std::string playState) {
    // A last step down and to the left turns him towards the room.
    constexpr Vec2 kTurningStep{-0.125f, -0.1f};

    if (const auto hall = HallSceneNode::GetInstance())
        co_await IWaitForMove(hall->SpCusIdlePos_->GetPosition());
    // Measured from where he stands now, so it also works when there was no hall to walk through:
    // from (3, 2) he goes to (2.875, 1.9).
    co_await IWaitForMove(Vec2(GetNode().GetPosition()) + kTurningStep);
    // An empty `playState` keeps the animation that is running.
    if (!playState.empty() && RoleTransAnimator_)
        RoleTransAnimator_->Play(playState, 0, 0);
    co_await m_Bubble->IWaitForClickExclamation();
}

void SpecialCustomerNode::WalkOut() {
    m_NavAgent->SetNavEnable(true);
    // The walk under way is given up before the one to the door is requested. Only arriving there
    // destroys the node, so he stays in the scene until then.
    m_NavAgent->SetStop();
    m_NavAgent->SetMovePoint(Vec2(HallSceneNode::GetHallEnterExitPos()),
                             {this, [this] { GetNode().Destroy(); }});
}

} // namespace quorin
