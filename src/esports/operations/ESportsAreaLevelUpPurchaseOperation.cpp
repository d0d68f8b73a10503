/*
 * Turns the data of one area into the conditions, the costs and the effect of its next step. The
 * step either raises the level on the existing record or replaces the area with the first row of
 * its next state, and both ways announce the change and save.
 */
#include "esports/operations/ESportsAreaLevelUpPurchaseOperation.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "economy/CenterMessages.h"
#include "save/GameDataManager.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/ESportsUserData.h"

namespace quorin {

ESportsAreaLevelUpPurchaseOperation::ESportsAreaLevelUpPurchaseOperation(ESportsAreaTypeEnum decType,
                                                                         bool ignoreCoinCase)
    : m_DecType(decType), m_IgnoreCoinCase(ignoreCoinCase), m_Data(decType) {}

std::vector<DefaultConditioin> ESportsAreaLevelUpPurchaseOperation::GetPurchaseCondition() const {
    if (!m_Data.Intensify_)
        return {};
    std::vector<DefaultConditioin> conditions = m_Data.Intensify_->LvUpConditions();
    // Entries with an empty type stand for no condition and are dropped here, before a caller can
    // test them.
    std::erase_if(conditions, [](const DefaultConditioin& each) { return each.ConditionType.empty(); });
    return conditions;
}

std::vector<DefaultConsume> ESportsAreaLevelUpPurchaseOperation::GetPurchaseConsume() const {
    std::vector<DefaultConsume> costs;
    if (!m_Data.Intensify_)
        return costs;
    if (!m_IgnoreCoinCase)
        costs.push_back(GetCoinConsume(m_Data.Intensify_->ConsumeCoin));
    // The goods of a state change are due even when the coins are left out.
    if (IsStateChange())
        for (const auto& goods : m_Data.Config_->StateConsume)
            costs.emplace_back(goods.GoodsID, std::to_string(goods.GoodsCount));
    return costs;
}

bool ESportsAreaLevelUpPurchaseOperation::IsMeetExtractConditions(bool showMessage) {
    // An empty ID means that nobody holds the area. The flag decides only whether the player is
    // told, not the answer.
    if (ESportsTeamMemberTrainModel::GetUsingMemberID(m_DecType).empty())
        return true;
    if (showMessage)
        TellPlayer("UI_ESportsArea_LevelUp_IsUsing");
    return false;
}

bool ESportsAreaLevelUpPurchaseOperation::SetClaimGoods() {
    // ApplyFree comes straight here, past conditions and costs, so the record and the row have to
    // be tested in this method too.
    if (!m_Data.UserDataArgs_ || !m_Data.Intensify_ || !m_Data.HasNextState()) {
        if (showMessage)
            TellPlayer("Msg_AreaLevelUpMax");
        return false;
    }
    ESportsUserData& wing = GameDataManager::ESportsUserData();
    if (IsStateChange()) {
        // A copy, because the ID is still needed for the event after the area has been replaced.
        const std::string next = m_Data.IntensifyNextLevelOrState_->ID;
        if (!wing.ReplaceArea(next))
            return false;
        MEventCentre::Broadcast(MEventType::OnESportsAreaChanged,
                                OnESportsAreaChangedArgs{.DecType_ = m_DecType, .CurAreaID_ = next});
        TellPlayer("Msg_AreaLevelUpRank");
        // Moved out first: the popup that it closes may be what holds this operation.
        Callback<> replaced = std::move(onReplaceArea);
        // Touch no member after this call, since the operation may be gone. The reference to the
        // wing's data stays usable because it does not belong to this object.
        replaced();
        wing.SaveData();
        return true;
    }
    m_Data.UserDataArgs_->LevelUp();
    // Sent after the raise, so listeners get the level just reached.
    MEventCentre::Broadcast(
        MEventType::OnESportsAreaLevelUp,
        OnESportsAreaLevelUpArgs{.DecType_ = m_DecType, .CurLevel_ = m_Data.UserDataArgs_->Level});
    TellPlayer("Msg_AreaLevelUp");
    wing.SaveData();
    return true;
}

} // namespace quorin
