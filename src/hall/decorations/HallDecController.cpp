/*
 * Answers questions about the hall by adding the bonuses of owned decorations to the game settings
 * and by looking at the scene. It keeps no state of its own, so each answer is worked out afresh
 * when asked.
 */
#include "hall/decorations/HallDecController.h"

#include "characters/special/SpCusController.h"
#include "config/settings/GameSettings.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/math/MathTools.h"
#include "economy/rules/AffectHelper.h"
#include "hall/decorations/HallCounterNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"

namespace quorin {

void HallDecController::SetHallEnable(bool isEnable) const {
    // False does nothing, since the note of having entered is not withdrawn.
    if (isEnable)
        GameLifecycle::SetHallEntered();
}

std::int64_t HallDecController::GetPurchasedAwardTotal(AffectTypeEnum affect) const {
    return AffectHelper::GetPurchasedAwardTotal(affect);
}

int HallDecController::GetCurrentBarCounterQueueCount() const {
    const auto counter = HallSceneNode::GetNode<HallCounterNode>(HallDecorateTypeEnum::Counter);
    // A hall without a counter counts as an empty line.
    return counter ? counter->GetInQueueCount() : 0;
}

int HallDecController::GetBarCounterQueueCountMax() const {
    // The bonus is added to the base limit: a setting of 10 and decorations worth 3 allow 13 in
    // line.
    return GameDataManager::GameSetting().ACusTotalLimit +
           static_cast<int>(GetPurchasedAwardTotal(AffectTypeEnum::hallCounterQueueLimitMax));
}

int HallDecController::GetBarCounterIgnoreAutoCustomerWhenQueueCount() const {
    return GameDataManager::GameSetting().ACusAutoEnterLimit +
           static_cast<int>(GetPurchasedAwardTotal(AffectTypeEnum::hallCounterQueueLimitMin));
}

bool HallDecController::CheckCustomerWillChat() const {
    constexpr float kChatChance = 0.4f;
    return MathTools::Simulation(kChatChance);
}

bool HallDecController::IsSmelly() const {
    const VipGameState* vipGame = App::Find<VipGameState>();
    // Comes before the causes, so a beggar or rubbish has no effect while the hall is hidden or an
    // arcade game runs. Without a registered VipGameState no game counts as running.
    if (!HallSceneNode::IsOnShow() || (vipGame && vipGame->IsRunning()))
        return false;
    return SpCusController::IsBegInScene() || RubbishNode::IsFloorFull();
}

} // namespace quorin
