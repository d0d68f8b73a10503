#pragma once

#include "save/files/BaseUserData.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace quorin {

struct LotteryGetItem {
    FIELDS(GoodsID, AlreadyGet, GetCount, ResetTime)

    std::string GoodsID;
    /// Won today,
    int AlreadyGet = 0;
    /// and in all.
    std::int64_t GetCount = 0;
    /// When today ends.
    std::int64_t ResetTime = 0;
};

/// What the prize wheel has paid, for its limits. Its operations save.
class VipGameLotteryGetItemUserData final : public BaseUserData<VipGameLotteryGetItemUserData> {
public:
    FIELDS(data)

    /// Won today.
    int GetAlreadyNum(std::string_view goodsID);
    std::int64_t GetTotalNum(std::string_view goodsID) const;
    void AddAlreadyNum(const std::string& goodsID, int value);

    // For the developer panel.
    void ResetNum();
    void Dev_ResetGetTime();
    void Dev_ClearGetTotalCount();

    std::deque<LotteryGetItem> data;
};

} // namespace quorin
