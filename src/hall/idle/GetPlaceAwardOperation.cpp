/*
 * Pays idle income into the bag, as coins for the hall and VIP gold for the VIP room, and puts
 * back what the player was not shown. The bag comes first and the record is marked as claimed only
 * afterwards, so a refusal costs the player nothing.
 */
#include "hall/idle/GetPlaceAwardOperation.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"

#include <algorithm>

namespace quorin {

IPlaceAward& GetPlaceAwardOperation::RecordOf(AwardType awardType) {
    UserDataModel& user = GameDataManager::UserDataModel();
    if (awardType == AwardType::VIP)
        return user.VIPPlaceAward;
    return user.HallPlaceAward;
}

bool GetPlaceAwardOperation::ClaimAwards() {
    IPlaceAward& record = RecordOf(m_AwardType);
    // Brings the count up to date before the shown amount is limited by it.
    record.CheckAwardCount();
    const std::int64_t claimed =
        std::clamp<std::int64_t>(m_ShownAmount.value_or(record.awardCount), 0, record.awardCount);
    // The remainder is taken before the multiplier. With 100 shown, 130 accrued and a multiplier
    // of 2, the player gets 200 and 30 stay.
    const std::int64_t leftOver = record.awardCount - claimed;
    const std::int64_t amount = claimed * m_MulAward;

    const bool isHall = m_AwardType == AwardType::Hall;
    const DefaultGoods pay(isHall ? GoodsIDs::kCoin : GoodsIDs::kVipGold, amount);
    if (amount > 0 && !GetGoodsAwardsOperation::PutInBag({pay})) {
        TellPlayer("Msg_GetPlaceAward_NoRoom");
        return false;
    }
    record.SetClaim();
    // Must follow SetClaim(), so that the remainder is what the record ends up holding.
    if (leftOver > 0) {
        record.awardCount = leftOver;
        record.SaveData();
    }
    TellPlayer(Format(ToLanguage("Msg_GetPlaceAward_Format1"), amount));
    if (isHall)
        MEventCentre::Broadcast(MEventType::EarnHallPlaceAwardGold, EarnHallPlaceAwardGoldArgs(amount));
    return true;
}

} // namespace quorin
