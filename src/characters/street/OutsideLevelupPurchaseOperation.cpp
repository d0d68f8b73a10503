/*
 * Sells the next storefront level: the row of the present level supplies the VIP condition and the
 * coin price, and SetClaimGoods raises the saved level and announces it.
 */
#include "characters/street/OutsideLevelupPurchaseOperation.h"

#include "characters/street/OutsideController.h"
#include "config/hall/HallOutsideCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "economy/CenterMessages.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallOutSideUserData.h"

namespace quorin {

// The row is fetched once, here. After a level-up this object still quotes the old price, so the
// next purchase needs a new one.
OutsideLevelupPurchaseOperation::OutsideLevelupPurchaseOperation()
    : m_ConfigLv(OutsideController::Instance().GetCurrentLevelConfig()) {}

std::vector<DefaultConditioin> OutsideLevelupPurchaseOperation::GetPurchaseCondition() const {
    // Without a row there is no condition and no price, but SetClaimGoods then refuses the
    // purchase.
    if (!m_ConfigLv)
        return {};
    return {DefaultConditioin(ConditionTypeEnum::needVIP, std::to_string(m_ConfigLv->NeedVIP))};
}

std::vector<DefaultConsume> OutsideLevelupPurchaseOperation::GetPurchaseConsume() const {
    if (!m_ConfigLv)
        return {};
    return {GetCoinConsume(m_ConfigLv->ConsumeCoin)};
}

bool OutsideLevelupPurchaseOperation::SetClaimGoods() {
    HallOutSideUserData& street = GameDataManager::HallOutSideUserData();
    if (!m_ConfigLv || street.Level >= GameDataManager::HallOutsideCfgs().maxlevel()) {
        TellPlayer("已满级");
        return false;
    }
    // Raised before the broadcast, so listeners that read the record see the new level: from 3,
    // both the record and the event say 4.
    ++street.Level;
    MEventCentre::Broadcast(MEventType::OnOutsideLevelChanged, OnOutsideLevelChangedArgs{street.Level});
    street.SaveData();
    if (playLvupSound)
        MAudioManager::Instance().PlaySound("SoundEffect_LevelUp");
    return true;
}

} // namespace quorin
