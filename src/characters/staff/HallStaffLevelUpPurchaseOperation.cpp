/*
 * Carries out the purchase that hires a member of staff or raises his level. The constructor turns
 * the current level's row into a member condition and a coin price, and SetClaimGoods then levels
 * him up and pays out members.
 */
#include "characters/staff/HallStaffLevelUpPurchaseOperation.h"

#include "characters/staff/StaffController.h"
#include "config/people/StaffCfgs.h"
#include "core/audio/MAudioManager.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "save/records/people/StaffUserData.h"

#include <algorithm>

namespace quorin {

HallStaffLevelUpPurchaseOperation::HallStaffLevelUpPurchaseOperation(std::string id)
    : m_StaffID(id), m_Data(std::move(id)) {
    // Without a level row both lists stay empty, so no condition or price is given.
    if (!m_Data.ConfigLv_)
        return;
    m_Conditions = {
        DefaultConditioin(ConditionTypeEnum::needVIP, std::to_string(m_Data.ConfigLv_->LevelUpNeedMembers))};
    m_Consumes = {GetCoinConsume(m_Data.ConfigLv_->LevelUpConsumeCoins)};
}

std::int64_t HallStaffLevelUpPurchaseOperation::GetAwardMembers() const {
    if (!m_Data.ConfigLv_ || !m_Data.UserData_)
        return 0;
    // Hiring pays the full worth of the current level, and a later step pays only the gain. If
    // this level is worth 50 and the next 80, hiring grants 50 and the promotion 30. The last
    // level grants 0, as does a next level worth less.
    if (!m_Data.UserData_->IsPurchased)
        return m_Data.ConfigLv_->LevelUpAwardMembers;
    if (!m_Data.ConfigNextLv_)
        return 0;
    return std::max(0, m_Data.ConfigNextLv_->LevelUpAwardMembers - m_Data.ConfigLv_->LevelUpAwardMembers);
}

bool HallStaffLevelUpPurchaseOperation::SetClaimGoods() {
    // Read first: the level-up marks him hired.
    const bool wasHired = m_Data.UserData_ && m_Data.UserData_->IsPurchased;
    const std::int64_t award = GetAwardMembers();
    // A refusal ends here, before any members are paid, and the player is told that the level is
    // at its maximum.
    if (!StaffController::Instance().SetStaffLevelUp(m_StaffID)) {
        if (showMessage)
            TellPlayer("Msg_LevelMax");
        return false;
    }
    GetGoodsAwardsOperation::PutInBag({DefaultGoods(GoodsIDs::kVIP, award)});
    if (showMessage)
        TellPlayer(wasHired ? "Msg_Staff_LevelUp" : "Msg_Staff_LevelUp_0");
    if (playLvupSound)
        MAudioManager::Instance().PlaySound("SoundEffect_LevelUp");
    return true;
}

} // namespace quorin
