/*
 * Holds one work pass each for the cleaner and the cashier, who both head for the nearest thing
 * lying on the floor. The cleaner's pass awaits her walk and her sweeping, so it ends when the job
 * is done. The cashier's pass merely starts a walk and returns; isPickUping and isRoaming carry
 * the progress from pass to pass, and callbacks on arrival clear them after a short rest. Since
 * the player can pick things up meanwhile, both check their target again on arrival.
 */
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/staff/StaffNode.h"
#include "characters/staff/StaffRoles.h"
#include "core/timers/CoroutineManager.h"
#include "engine/scene/Node.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/scene/HallSceneNode.h"

#include <limits>

namespace quorin {

namespace {

constexpr float kCleanerPause = 0.3f;
constexpr float kCashierPause = 0.1f;
constexpr float kCashierRestAfterWalk = 0.5f;

/// The nearest to `from` by its place on the floor; of equally near ones the first. Null for an empty list.
template <class T>
Ref<T> FindNearest(const std::vector<Ref<T>>& items, Vec2 from) {
    // The entries are used without a null test, so callers pass lists already filtered by
    // LyingRubbish or LyingDrops. With distances 3, 2 and 2 the second item wins, because the
    // third is not strictly nearer.
    Ref<T> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<T>& item : items) {
        const float distance = glm::distance(Vec2(item->GetNode().GetPosition()), from);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

std::vector<Ref<RubbishNode>> LyingRubbish() {
    // A copy, so the filtering leaves the shared list alone and callers may pick pieces up while
    // going through the result.
    auto rubbish = RubbishNode::RubbishInstance();
    std::erase_if(rubbish, [](const Ref<RubbishNode>& piece) { return !piece || piece->WasPicked(); });
    return rubbish;
}

std::vector<Ref<DropAwardNode>> LyingDrops() {
    auto drops = DropAwardNode::AllInstance();
    std::erase_if(drops, [](const Ref<DropAwardNode>& drop) { return !drop || drop->HasPicked(); });
    return drops;
}

} // namespace

// The cleaner.

Routine StaffBehaviour_Overwrite_QingJieGong::IDoOnPerLoop() {
    if (m_StaffUsingSkill) {
        // So that the break sends her out.
        m_YieldWorkEnterAnimState = WorkState::Work;
        if (LyingRubbish().empty())
            co_await Staff().IWaitForMoveWanderPos();
        else
            co_await IFindAndSweep();
    } else {
        // If no shift state is known yet, this waits for one. Should that be Work, she walks to
        // her post first and sweeps from the next pass on.
        co_await IYieldWork("");
    }
    // Adds to the half second of the base loop, so at least 0.8 seconds lie between two passes.
    co_await WaitSeconds(kCleanerPause);
}

Routine StaffBehaviour_Overwrite_QingJieGong::IFindAndSweep() {
    const auto target = FindNearest(LyingRubbish(), Vec2(Staff().GetNode().GetPosition()));
    if (!target)
        co_return;
    // Taken before the walk, since the target may be gone by the time she arrives.
    const Vec2 sweptSpot(target->GetNode().GetPosition());
    co_await Staff().IWaitForMove(sweptSpot, false);
    // The player may have picked it up while she walked.
    if (!_staffNode || !target || target->WasPicked())
        co_return;
    target->ToggleRubbishFog(true);
    // Listed afresh after the walk, so pieces picked up meanwhile are left out. Whatever lies
    // within pickRubishRange of the spot goes in one sweep, measured from the spot and not from
    // her.
    for (const Ref<RubbishNode>& piece : LyingRubbish())
        if (glm::distance(Vec2(piece->GetNode().GetPosition()), sweptSpot) < pickRubishRange)
            piece->PickRubbish(false);
    Staff().PlayAnim("Work");
    // Holds the pass until the sweep has been played; otherwise the next one could send her
    // walking in the middle of it.
    co_await WaitSeconds(animPlayTime);
}

// The cashier.

void StaffBehaviour_Overwrite_ShouYinYuan::OnBorn() {
    Staff().SetBaseMoveSpeed(kMoveSpeed);
}

Routine StaffBehaviour_Overwrite_ShouYinYuan::IDoOnPerLoop() {
    if (m_StaffUsingSkill) {
        m_YieldWorkEnterAnimState = WorkState::Work;
        FindCoin();
        co_await WaitSeconds(kCashierPause);
    } else if (isPickUping) {
        // The shift is over but a pick-up is still under way: the pass ends without the walk out,
        // which would replace the walk to the drop.
        co_await WaitFrame();
    } else {
        co_await IYieldWork("Idle");
    }
}

void StaffBehaviour_Overwrite_ShouYinYuan::FindCoin() {
    const auto agent = _staffNode ? _staffNode->NavAgent() : nullptr;
    if (isPickUping || !agent)
        return;
    const auto freeAgain = [this] {
        CoroutineManager::Instance().DelayStart(kCashierRestAfterWalk,
                                                {this, [this] { isPickUping = false; }});
    };
    const Ref<DropAwardNode> drop = FindNearest(LyingDrops(), Vec2(Staff().GetNode().GetPosition()));
    if (!drop) {
        const auto hall = HallSceneNode::GetInstance();
        // Once a stroll is under way, later passes return here instead of choosing a new point.
        // The hall is tested first, so without a hall the flag is not set.
        if (!hall || std::exchange(isRoaming, true))
            return;
        agent->SetMovePoint(hall->GetWanderPoint_Rand(), {this, [this] {
                                                              CoroutineManager::Instance().DelayStart(
                                                                  kCashierRestAfterWalk,
                                                                  {this, [this] { isRoaming = false; }});
                                                          }});
        return;
    }
    // A drop cuts a stroll short: the flag is cleared here and the agent gets a new goal below.
    isRoaming = false;
    isPickUping = true;
    agent->SetMovePoint(Vec2(drop->GetNode().GetPosition()),
                        {this, [this, drop, freeAgain] {
                             // The player may have been quicker.
                             if (drop && !drop->HasPicked() && _staffNode) {
                                 drop->PickUp();
                                 Staff().PlayAnim("Work", true);
                             }
                             // Runs whether or not the drop was still there. Without it
                             // isPickUping would stay true after a lost race, and FindCoin would
                             // return at its first test from then on.
                             freeAgain();
                         }});
}

} // namespace quorin
