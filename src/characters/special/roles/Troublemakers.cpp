/*
 * Runs three unwelcome visitors: one takes coins off the floor, one stands at occupied PCs and one
 * damages PCs. Each sets up its tap count and start time from its settings, listens for taps and
 * runs a coroutine that loops until a limit of its own is reached. That loop raises
 * isInitiativeExit just before it calls SetExit and keeps it false while he is busy, so the exit
 * code can tell a visitor who is done from one who was sent off. The loops hold back while the
 * player is away from the hall. References to coins and PCs are tested again after each wait,
 * since those can disappear in the meantime.
 */
#include "characters/special/roles/Troublemakers.h"

#include "characters/looks/CharacterBone.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/special/SpecialCustomerNode.h"
#include "config/settings/GameSettings.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "save/GameDataManager.h"
#include "ui/tools/ReflectTools.h"

#include <glm/geometric.hpp>

namespace quorin {

REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_Thief)
REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_LiuLangHan)
REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_WanCiWang)

namespace {

/// Seconds between looks at whether the player has come back to the hall.
constexpr float kAwayCheckSeconds = 0.3f;

double Now() {
    return FrameClock::Instance().Time();
}

// An index past the end gives an empty string, so a short settings row is never read out of range.
std::string Entry(const std::vector<std::string>& params, std::size_t index) {
    return index < params.size() ? params[index] : std::string();
}

} // namespace

bool SpecialCustomer_Troublemaker::isBadGuy() const {
    // Long enough for the player to see who came in before the guard takes him.
    constexpr double kSecondsBeforeGuardNotices = 5;
    // The beggar's loop moves m_StartTime forward while the player is away, so for him that
    // absence does not count towards the five seconds.
    return Now() - m_StartTime >= kSecondsBeforeGuardNotices;
}

void SpecialCustomer_Troublemaker::StartTroubles(const std::vector<std::string>& params) {
    SpCustomer_->ToggleClickHint(true);
    // At least one tap is needed, even if the setting is zero or negative.
    _maxHP = _hp = std::max(1, ToInt(Entry(params, 0)));
    m_StartTime = Now();
}

void SpecialCustomer_Troublemaker::ListenForTaps() {
    SpCustomer_->onClick.Add(this, &SpecialCustomer_Troublemaker::SetExpelPerson);
}

// The thief.

void SpecialCustomer_Overwrite_Thief::OnBorn() {
    const auto& params = GameDataManager::GameSetting().SpCusThiefParams;
    StartTroubles(params);
    lifeTime = ToFloat(Entry(params, 1));

    // The first thing attached to the "Move" bone is the running effect. It stays hidden until
    // SetExit shows it.
    const Ref<Node> bones = SpCustomer_->RoleModelTrans()->Find("Root");
    const auto boneRoot = bones ? bones->Get<CharacterBoneRoot>() : nullptr;
    const auto bone = boneRoot ? boneRoot->GetBone("Root", "Move") : nullptr;
    if (!bone || bone->GetContents().empty())
        return LogError("{0} bodyContents lenth = 0", SpCustomer_->GetNode().GetName());
    runawayEffects = bone->GetContents().front();
    runawayEffects->SetActive(false);

    if (HallSceneNode::GetInstance())
        SpCustomer_->NavAgent().SetMoveSpeed(moveSpeed);
    Run(IThiefCoins());
    ListenForTaps();
}

Routine SpecialCustomer_Overwrite_Thief::IThiefCoins() {
    constexpr float kRestSeconds = 1;
    constexpr float kStealDelay = 0.5f;

    const double start = Now();
    isInitiativeExit = false;
    while (true) {
        // Tested only at the top of a round. A walk or rest already begun is finished first, so he
        // may stay somewhat longer than `lifeTime`.
        if (Now() - start >= lifeTime) {
            isInitiativeExit = true;
            SetExit();
            co_return;
        }
        while (!WaitPlayerEnterHall()) {
            // Adding the length of the wait cancels the time that passes during it. With 20
            // seconds to live, ten checks of 0.3 seconds while the player is away make it 23.
            lifeTime += kAwayCheckSeconds;
            co_await WaitSeconds(kAwayCheckSeconds);
        }

        const Vec2 here(SpCustomer_->GetNode().GetPosition());
        Ref<DropAwardNode> nearest;
        float nearestDistance = 0;
        // Searches all drops for the closest coins. Other goods and empty references are passed
        // over, and the first match is taken whatever its distance.
        for (const Ref<DropAwardNode>& drop : DropAwardNode::AllInstance()) {
            if (!drop || drop->GetGoods().goodsID != GoodsIDs::kCoin)
                continue;
            const float distance = glm::distance(here, Vec2(drop->GetNode().GetPosition()));
            // Of two at the same distance, the later one.
            if (!nearest || distance <= nearestDistance) {
                nearest = drop;
                nearestDistance = distance;
            }
        }

        if (nearest && !nearest->HasPicked()) {
            // The position is copied before the walk because the coins may be gone by the time he
            // arrives.
            const Vec2 target(nearest->GetNode().GetPosition());
            co_await SpCustomer_->IWaitForMove(target);
            // Somebody may have collected it while he walked.
            if (nearest && !nearest->HasPicked()) {
                nearest->LoseDestroy(kStealDelay);
                SkinAnimator().Play("Work");
            }
            co_await WaitSeconds(kRestSeconds);
            continue;
        }
        // Reached when no coins lie about, or when the closest have already been picked. He rests,
        // strolls to a random point and looks again.
        co_await WaitSeconds(kRestSeconds);
        if (const auto hall = HallSceneNode::GetInstance())
            co_await SpCustomer_->IWaitForMove(hall->GetWanderPoint_Rand());
    }
}

void SpecialCustomer_Overwrite_Thief::SetExit() {
    constexpr float kRunFactor = 3;
    SpecialCustomer_Overwrite_Template::SetExit();
    // SpCustomer_ is tested after the base class has done its part; without it there is nobody
    // left to walk out.
    if (!SpCustomer_)
        return;
    if (runawayEffects)
        runawayEffects->SetActive(true);
    // The walk and the animation are sped up by the same factor, so that his steps keep pace with
    // his run.
    SpCustomer_->NavAgent().SetMoveSpeed(moveSpeed * kRunFactor);
    SkinAnimator().SetSpeed(kRunFactor);
    SpCustomer_->WalkOut();
    ShowExitBubble();
}

// The beggar.

void SpecialCustomer_Overwrite_LiuLangHan::OnBorn() {
    const auto& params = GameDataManager::GameSetting().SpCusBegParams;
    StartTroubles(params);
    m_AliveTime = ToFloat(Entry(params, 1));
    ListenForTaps();
    Run(ILoop());
}

Routine SpecialCustomer_Overwrite_LiuLangHan::ILoop() {
    constexpr float kPause = 0.1f;
    constexpr float kBegSeconds = 2;
    /// He stands this much nearer to the player than a customer who comes to the PC.
    constexpr float kStepCloser = 0.05f;

    co_await WaitSeconds(kPause);
    co_await SpCustomer_->IWaitForMoveWanderPos();
    while (true) {
        // His stay is counted from m_StartTime, which shifts while the player is away. Begun at
        // 100 with 10 seconds to live he goes after 110, or after 113 if the player was away for
        // three seconds. As with the thief, a round under way is finished first.
        if (Now() > m_StartTime + m_AliveTime) {
            isInitiativeExit = true;
            SetExit();
            co_return;
        }
        isInitiativeExit = false;
        while (!WaitPlayerEnterHall()) {
            m_StartTime += kAwayCheckSeconds;
            co_await WaitSeconds(kAwayCheckSeconds);
        }

        co_await WaitSeconds(kPause);
        const Ref<Hall_PC_Site> seat = HallPCController::Instance().GetPC(
            [](Hall_PC_Site& site) { return site.IsPersonInSite(); }, true);
        // With nobody at a PC he walks to another spot and tries again.
        if (!seat) {
            co_await SpCustomer_->IWaitForMoveWanderPos();
            continue;
        }
        const Vec2 approach(seat->GetIteractivePos());
        co_await SpCustomer_->IWaitForMove(approach);
        // The PC may have been removed while he walked to it.
        if (!seat)
            continue;
        const Vec2 pc(seat->GetNode().GetPosition());
        const float gap = glm::distance(approach, pc);
        // Moves kStepCloser along the line from the approach point to the PC. From (0, 0) towards
        // a PC at (0, 0.4), the gap is 0.4 and the spot is (0, 0.05). A gap no larger than the
        // step puts him at the PC itself, which also avoids dividing by zero.
        const Vec2 spot = gap <= kStepCloser ? pc : approach + (pc - approach) / gap * kStepCloser;
        co_await SpCustomer_->IWaitForMove(spot);

        // Navigation is off while he begs and must be on again before the next round, which starts
        // with a walk.
        SpCustomer_->NavAgent().SetNavEnable(false);
        SkinAnimator().Play("Work");
        co_await WaitSeconds(kBegSeconds);
        SkinAnimator().Play("Idle");
        SpCustomer_->NavAgent().SetNavEnable(true);
    }
}

void SpecialCustomer_Overwrite_LiuLangHan::SetExit() {
    SpecialCustomer_Overwrite_Template::SetExit();
    if (!SpCustomer_)
        return;
    SpCustomer_->WalkOut();
    ShowExitBubble();
}

// The PC breaker.

void SpecialCustomer_Overwrite_WanCiWang::OnBorn() {
    const auto& params = GameDataManager::GameSetting().SpCusMagnetoParams;
    StartTroubles(params);
    // He is limited by a number of PCs, not by time. A count of zero or less makes him leave on
    // the first round.
    maxBreakCount = remainBreakCount = ToInt(Entry(params, 1));
    ListenForTaps();
    Run(ILoop());
}

Routine SpecialCustomer_Overwrite_WanCiWang::ILoop() {
    constexpr float kPause = 0.1f;
    constexpr float kAwayPause = 0.5f;
    constexpr float kBreakSeconds = 5;

    while (true) {
        if (remainBreakCount <= 0) {
            isInitiativeExit = true;
            SetExit();
            co_return;
        }
        isInitiativeExit = false;
        // Every round passes through this pause, including those cut short by `continue`, so the
        // loop cannot spin without giving up control.
        co_await WaitSeconds(kPause);

        const std::vector<Ref<Hall_PC_Site>> usable = HallPCController::Instance().GetUseablePCs();
        if (usable.empty()) {
            co_await SpCustomer_->IWaitForMoveWanderPos();
            continue;
        }
        while (!WaitPlayerEnterHall())
            co_await WaitSeconds(kAwayPause);

        // The list was made before the wait for the player, so the chosen PC may no longer exist.
        const Ref<Hall_PC_Site> seat = GetRandElement(usable);
        if (!seat)
            continue;
        co_await SpCustomer_->IWaitForMove(Vec2(seat->GetArriveDecPosition()));
        SkinAnimator().Play("Work");
        // The handle is kept so that SetExit can stop the sound.
        SoundEffect_Explode = MAudioManager::Instance().PlaySound1("SoundEffect_Explode", "sounds");
        co_await WaitSeconds(kBreakSeconds);
        if (seat) {
            // The damage is recorded first, and UpdateState then works from the new record.
            seat->GetRepareDamage().GetDamagedInfo().SetDamaged();
            seat->GetRepareDamage().UpdateState();
        }
        // Counts down even if the PC vanished during the five seconds. Rounds that found no PC do
        // not get this far and cost nothing.
        --remainBreakCount;
    }
}

void SpecialCustomer_Overwrite_WanCiWang::SetExit() {
    SpecialCustomer_Overwrite_Template::SetExit();
    if (!SpCustomer_)
        return;
    ShowExitBubble();
    // The ring is hidden only when he is sent off before his count is used up; leaving by himself,
    // he keeps it.
    if (!isInitiativeExit) {
        if (const Ref<Node> ring = SpCustomer_->GetNode().FindDescendant("SpCus_2007_Ring"))
            if (const auto sprite = ring->Get<SpriteRenderer>())
                sprite->SetEnabled(false);
    }
    // He can be sent off in the middle of a break, when the sound may still be playing.
    MAudioManager::Instance().StopSound(SoundEffect_Explode);
}

} // namespace quorin
