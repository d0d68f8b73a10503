/*
 * Lets a visitor wander about the hall for a limited time and drop coins when he is tapped. Two
 * coroutines run side by side: one walks him from point to point, the other counts down his stay
 * and answers taps. The click handler only raises a flag, which the second coroutine reads after
 * each fixed step. His stay does not run down while the player is away or while coins are falling.
 */
#include "characters/special/roles/RichMan.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/special/SpecialCustomerNode.h"
#include "config/settings/GameSettings.h"
#include "core/text/Conversions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "ui/tools/ReflectTools.h"

namespace quorin {

REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_TuHao)

void SpecialCustomer_Overwrite_TuHao::OnBorn() {
    SpCustomer_->ToggleClickHint(true);
    Run(ILoop());
    if (const Ref<Node> money = SpCustomer_->RoleModelTrans()->FindDescendant("MoneyDrop"))
        m_EmmitEffect = money->GetInChildren<ParticleEmitter>(Search::All);
}

Routine SpecialCustomer_Overwrite_TuHao::ILoop() {
    constexpr float kAwayCheckSeconds = 0.2f;
    constexpr float kSecondsBetweenDrops = 0.1f;

    if (const auto hall = HallSceneNode::GetInstance())
        co_await SpCustomer_->IWaitForMove(hall->ExpatriatesIdle_->GetPosition());

    isInitiativeExit = true;
    // Added only after he has reached his first spot, so taps on the way in bring no coins.
    SpCustomer_->onClick.Add(this, [this] { m_IsTapped = true; });
    Run(IRandMove());
    const auto& params = GameDataManager::GameSetting().SpCusRichManParams;
    // The entries are the stay in seconds, the drops for one tap and the coins in each drop. A
    // missing entry counts as 0, and a stay of 0 still lasts one fixed step because the test below
    // is for less than zero.
    float stay = params.size() > 0 ? ToFloat(params[0]) : 0;
    const int dropsPerTap = params.size() > 1 ? ToInt(params[1]) : 0;
    const std::int64_t coinsPerDrop = params.size() > 2 ? ToLong(params[2]) : 0;

    while (true) {
        if (stay < 0) {
            SetExit();
            co_return;
        }
        // Taps made while the coins were falling are forgotten.
        m_IsTapped = false;
        while (!WaitPlayerEnterHall())
            co_await WaitSeconds(kAwayCheckSeconds);
        stay -= FrameClock::kFixedStepSeconds;
        co_await WaitFixedStep();
        if (!m_IsTapped)
            continue;

        SetShakeEffect();
        if (m_EmmitEffect)
            m_EmmitEffect->Play();
        // Never raised again, so one tap is enough for him to leave with this false.
        isInitiativeExit = false;
        // His position is read anew for each drop. He keeps walking meanwhile, so the coins form a
        // trail; 10 drops take about a second.
        for (int drop = 0; drop < dropsPerTap; ++drop) {
            GameFactoryManager::GoodsFactory().CreateDropAwardInstance(
                DropAbleAwardType::Coins, coinsPerDrop, Vec2(SpCustomer_->GetNode().GetPosition()));
            co_await WaitSeconds(kSecondsBetweenDrops);
        }
    }
}

Routine SpecialCustomer_Overwrite_TuHao::IRandMove() {
    // He looks about him between his walks, which also keeps a walk to where he stands from ending at once.
    constexpr float kLookAboutSeconds = 0.6f;
    // The hall is fetched again on every round, and the strolling ends once it is gone.
    while (const auto hall = HallSceneNode::GetInstance()) {
        co_await SpCustomer_->IWaitForMove(hall->GetWanderPoint_ScopeUI());
        co_await WaitSeconds(kLookAboutSeconds);
    }
}

void SpecialCustomer_Overwrite_TuHao::SetExit() {
    SpecialCustomer_Overwrite_Template::SetExit();
    ShowExitBubble();
}

} // namespace quorin
