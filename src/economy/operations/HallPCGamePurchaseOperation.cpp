/*
 * Buys a PC game the first time and its next level after that, for coins. The data group answers
 * what is on offer and what it costs, while the saved record of games decides which of the two
 * purchases is made.
 */
#include "economy/operations/HallPCGamePurchaseOperation.h"

#include "config/hall/PcGameCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "economy/CenterMessages.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PcGameUserData.h"

namespace quorin {

std::vector<DefaultConditioin> HallPCGamePurchaseOperation::GetPurchaseCondition() const {
    // With no level on offer there is no condition to fail.
    if (const GameLVs* level = m_Data.GetLevelOnOffer())
        return {level->GetLvupCondition()};
    return {};
}

std::vector<DefaultConsume> HallPCGamePurchaseOperation::GetPurchaseConsume() const {
    return {GetCoinConsume(m_Data.GetCurrentLevelUpNeedCoins())};
}

bool HallPCGamePurchaseOperation::SetClaimGoods() {
    if (!m_Data.IsEnable())
        return false;
    PcGameUserData& games = GameDataManager::PcGameUserData();
    const std::string& id = m_Data.ReadID_;
    // Asked before buying, since the purchase itself can change the answer, and the message below
    // depends on it.
    const bool isLevelUp = games.IsPurchased(id);
    const bool succeeded = isLevelUp ? games.BuyLevelUp(id) : games.BuyItem(id);
    if (succeeded && showMessage)
        TellPlayer(isLevelUp ? "Msg_LvUpSuc" : "Msg_Purchase_Suc");
    MEventCentre::Broadcast(MEventType::OnPurchaseGameLvUp, OnPurchaseGameLvUpArgs{id, games.GetBuyLv(id)});
    return succeeded;
}

} // namespace quorin
