/*
 * Runs a customer's purchases as one looping routine: roll for another purchase, join the line of
 * a random station, wait to be first, take a site, use it and pay. The loop ends when a roll fails
 * or no line takes him, and a transition then leads out of the state. `m_Line` and `m_Site` hold
 * what he occupies at the moment, at most one of them at a time, so that `OnExit` can give it back
 * at whatever step the routine was stopped. In a smelly hall the routine that sends him out runs
 * instead.
 */
#include "characters/visit/CustomerBehaviour_UseSimpleConsume.h"

#include "characters/base/BubblesNode.h"
#include "characters/base/HallCharacters.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "economy/rules/AffectHelper.h"
#include "engine/base/Saturate.h"
#include "hall/decorations/HallDecController.h"
#include "hall/decorations/HallSimpleConsumeNode.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/vip/VipRoomUserData.h"

#include <algorithm>

namespace quorin {

REGISTER_STATE_SCRIPT(CustomerBehaviour_UseSimpleConsume)

namespace {

constexpr const char* kSalespersonID = "staff_1004";
constexpr float kSalespersonBonus = 0.5f;
/// Below 1, or he would never leave.
constexpr float kMaxConsumeChance = 0.95f;
constexpr float kFreeSiteCheckSeconds = 0.3f;

const char* PoseAt(const HallSimpleConsumeNode& station) {
    const bool sellsDrinks = station.cultivateType == HallDecorateTypeEnum::Coffeebar ||
                             station.cultivateType == HallDecorateTypeEnum::Drinks;
    return sellsDrinks ? "Drink" : "Take";
}

} // namespace

void CustomerBehaviour_UseSimpleConsume::Begin() {
    m_Visit = m_Customer->StartRoutine(HallDecController::Instance().IsSmelly() ? m_Customer->IOutBecauseBeg()
                                                                                : IConside());
}

void CustomerBehaviour_UseSimpleConsume::OnExit(Animator&) {
    // Left running, his next step would turn him back from the door towards the station.
    m_Visit.Stop();
    // `m_Line` is set only between `EnQueue` and `DeQueue`, and `m_Site` only between `StartUse`
    // and `FinishUse`, so a set reference means that there is still something to give back.
    if (m_Line && m_Customer)
        m_Line->Queue_->DeQueue(m_Customer.As<IQueueAbleCharacter>());
    if (m_Site)
        m_Site->FinishUse();
    m_Line.Reset();
    m_Site.Reset();
}

Routine CustomerBehaviour_UseSimpleConsume::IConside() {
    bool hasTried = false;
    while (WantsMore()) {
        // Set before the search for a line, so one who wanted to buy but found no place also
        // counts as having tried, and `MoveOn` will not send him to the VIP room.
        hasTried = true;
        const Ref<HallSimpleConsumeNode> station = JoinRandomLine();
        if (!station)
            break;
        m_Line = station;
        co_await Consume(station);
    }
    MoveOn(hasTried);
}

bool CustomerBehaviour_UseSimpleConsume::WantsMore() const {
    float chance = m_Customer->GetConsumeChance();
    if (chance <= 0)
        return false;
    // The bonus is added, not multiplied: 0.3 becomes 0.8, and 0.7 becomes 1.2, which the cap
    // brings down to 0.95. A chance of 0 has returned above, so the bonus cannot make a buyer of
    // him.
    if (StaffModel::GetStaffSkillState(kSalespersonID) == StaffSkillStateEnum::Using)
        chance += kSalespersonBonus;
    return MathTools::Simulation(std::min(chance, kMaxConsumeChance));
}

void CustomerBehaviour_UseSimpleConsume::MoveOn(bool hasTried) const {
    // `HalltoVIP` is a percentage: the roll gives 0 to 99, so 30 passes for the 30 values from 0
    // to 29.
    const bool isTempted = RandomRange(0, 100) < GameDataManager::GameSetting().HalltoVIP;
    if (!isTempted || hasTried || !GameDataManager::VipRoomUserData().IsUnlock)
        return m_Customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::ExitUseSimpleConsume);
    m_Customer->Bubble().lockBubble = false;
    m_Customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::SimpleConsumeToVipConsume);
}

Ref<HallSimpleConsumeNode> CustomerBehaviour_UseSimpleConsume::JoinRandomLine() const {
    const auto all = HallSceneNode::GetSimpleConsumes();
    std::vector<Ref<HallSimpleConsumeNode>> stations(all.begin(), all.end());
    while (!stations.empty()) {
        // The station is taken out of the list, so each is tried at most once and the loop ends.
        // `EnQueue` comes last in the test because it really puts him in the line: a returned
        // station is one that he must leave again.
        const Ref<HallSimpleConsumeNode> station = TakeAt(stations, RandomIndex(stations.size()));
        if (station && station->IsPurchasedAndEnable() &&
            station->Queue_->EnQueue(m_Customer.As<IQueueAbleCharacter>()))
            return station;
    }
    return {};
}

Routine CustomerBehaviour_UseSimpleConsume::Consume(Ref<HallSimpleConsumeNode> station) {
    const auto inLine = m_Customer.As<IQueueAbleCharacter>();
    co_await WaitUntil([&] { return station->Queue_->Peek() == inLine; });
    // He stays first in line while all sites are taken, which holds back those behind him. No
    // `co_await` comes between the end of this loop and `StartUse`, so the site found free is
    // still free when he takes it.
    while (!station->GetFreeSite())
        co_await WaitSeconds(kFreeSiteCheckSeconds);

    const Ref<HallSimpleConsumeNode_Sites> site = station->GetFreeSite();
    station->Queue_->DeQueue(inLine);
    m_Line.Reset();
    site->StartUse(m_Customer->GetNode());
    m_Site = site;
    // Straight there. Behind a walk to the line, one back to the site that he has just used would be ignored.
    m_Customer->NavAgent().SetStop();
    m_Customer->NavAgent().SetCurrentNavStop();
    co_await WalkTo(m_Customer->GetNav(), site->GetUsePosition());
    m_Customer->GetNode().SetPosition(GameBase::GetSyncDeepPos(site->GetUsePosition()));

    m_Customer->PlayAnim(PoseAt(*station));
    co_await WaitSeconds(static_cast<float>(ToInt(GameDataManager::GameSetting().HallSimpeConsumeUseTime)));
    m_Customer->PlayAnim(EnumName(CharacterAnimEnum::Idle));
    // Paid only after the full time of use. One who is sent off before this gives up the site in
    // `OnExit` and pays nothing.
    Pay(*station, *site);
    site->FinishUse();
    m_Site.Reset();
}

void CustomerBehaviour_UseSimpleConsume::Pay(const HallSimpleConsumeNode& station,
                                             const HallSimpleConsumeNode_Sites& site) const {
    const auto drop = [&](std::int64_t coins) {
        GameFactoryManager::GoodsFactory().CreateDropAwardInstance(DropAbleAwardType::Coins, coins,
                                                                   site.GetDropCoinsPos());
    };
    // A station without a config earns no price, but the tip is still rolled for. Price and tip
    // fall as separate drops.
    if (const HallDecorateCfg* config = station.GetConfig()) {
        const float price =
            AffectHelper::GetValueTotal(config->Affects, AffectTypeEnum::simpleConsumePayCoin);
        drop(SaturatingCast<std::int64_t>(price));
    }
    if (WillTip())
        drop(ToInt(m_Customer->GetConfig().TipAmount));
}

bool CustomerBehaviour_UseSimpleConsume::WillTip() const {
    const auto& tipOrNot = m_Customer->GetConfig().TipProbWeightRange;
    // The first number is the weight of tipping, the second that of not tipping: 30 and 70 give a
    // tip in 30 of 100 cases. With fewer than two numbers he does not tip.
    return tipOrNot.size() >= 2 &&
           MathTools::IndexByWeight(std::array{tipOrNot[0], tipOrNot[1]}, RandomUnit()) == 0;
}

} // namespace quorin
