#pragma once

#include "economy/goods/Goods.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

struct PayConsumeResult {
    bool PaySuc = false;
    /// How many are missing; 0 also for goods that the player has never had.
    std::int64_t NeedCount = 0;
};

/// Checks and pays costs in bag items. `ToGoods` turns a table's costs into the goods that these take.
/// To buy something, use a `BasePurchaseOperation`, which pays all or nothing.
class ConsumeHelper {
public:
    /// With `pay` off it only checks.
    static PayConsumeResult PayConsome(const IGoods& consumeInfo, bool pay);

    static bool CheckConsume(const IGoods& consume) { return PayConsome(consume, false).PaySuc; }
    /// Tests each cost by itself: two of the same item are not added up.
    static bool CheckConsume(const std::vector<DefaultGoods>& consumes) {
        return GetNotMeetConsumes(consumes).empty();
    }
    static std::vector<DefaultGoods> GetNotMeetConsumes(const std::vector<DefaultGoods>& consumes);

    /// Pays those that can be paid, and is true if that was all of them.
    static bool PayConsomes(const std::vector<DefaultGoods>& consumes);

    /// "Needs: Coins x50, Chips x2"; empty when none of them is a bag item.
    static std::string ConvertToString(const std::vector<DefaultGoods>& consumes);
    static std::string ConvertToString(const IGoods& consume) {
        return ConvertToString(std::vector{ToGoods(consume)});
    }
    static bool IsNull(const IGoods& goods) { return goods.IsEmptyGoods(); }
};

} // namespace quorin
