/*
 * Counts for each goods id how much the wheel has paid, for the day and in all. An entry appears
 * with its first win, and an id without one reads as 0. No timer ends the day: GetAlreadyNum
 * notices an expired ResetTime when it is asked, which is why this getter can change the record
 * and save.
 */
#include "save/records/vip/VipGameLotteryGetItemUserData.h"

#include "engine/base/Saturate.h"
#include "save/records/RecordItems.h"
#include "save/time/TimeHelper.h"

#include <cstdlib>

namespace quorin {

int VipGameLotteryGetItemUserData::GetAlreadyNum(std::string_view goodsID) {
    LotteryGetItem* item = FindItem(data, &LotteryGetItem::GoodsID, goodsID);
    if (!item)
        return 0;
    // A win counts as today's up to and including the second of ResetTime.
    if (item->ResetTime < TimeHelper::GetServerTime_Now()) {
        item->AlreadyGet = 0;
        item->ResetTime = TimeHelper::GetServerTime_Next24();
        SaveData();
    }
    return item->AlreadyGet;
}

std::int64_t VipGameLotteryGetItemUserData::GetTotalNum(std::string_view goodsID) const {
    const LotteryGetItem* item = FindItem(data, &LotteryGetItem::GoodsID, goodsID);
    return item ? item->GetCount : 0;
}

void VipGameLotteryGetItemUserData::AddAlreadyNum(const std::string& goodsID, int value) {
    LotteryGetItem* item = FindItem(data, &LotteryGetItem::GoodsID, goodsID);
    if (!item)
        item = &data.emplace_back(
            LotteryGetItem{.GoodsID = goodsID, .ResetTime = TimeHelper::GetServerTime_Next24()});
    // Widened before the sign is dropped, because the smallest int has no positive counterpart in
    // an int. A value of -3 counts as 3, and the sum below is formed in 64 bits before it is cut
    // to an int.
    const std::int64_t amount = std::abs(std::int64_t{value});
    item->AlreadyGet = SaturatingCast<int>(item->AlreadyGet + amount);
    item->GetCount = SaturatingAdd(item->GetCount, amount);
    SaveData();
}

void VipGameLotteryGetItemUserData::ResetNum() {
    for (LotteryGetItem& item : data)
        item.AlreadyGet = 0;
    SaveData();
}

void VipGameLotteryGetItemUserData::Dev_ResetGetTime() {
    constexpr std::int64_t kJustOverADay = 86'410;
    for (LotteryGetItem& item : data) {
        // Pushes a running day into the past, so that the next GetAlreadyNum starts a new one. An
        // end 86,400 seconds ahead lands 10 seconds before now. Days already over are left as they
        // are.
        if (item.ResetTime > TimeHelper::GetServerTime_Now())
            item.ResetTime -= kJustOverADay;
    }
    SaveData();
}

void VipGameLotteryGetItemUserData::Dev_ClearGetTotalCount() {
    for (LotteryGetItem& item : data) {
        if (item.ResetTime > TimeHelper::GetServerTime_Now())
            item.GetCount = 0;
    }
    SaveData();
}

} // namespace quorin
