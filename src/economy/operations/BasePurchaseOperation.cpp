/*
 * Runs a purchase in a fixed order: check conditions and price, grant, charge, then call OnClaim.
 * Subclasses supply the conditions, the price and the grant, and a grant that returns false ends
 * the purchase before anything is charged. The variant for adverts follows the same order, but
 * empties the player's stock of one goods instead of charging its price.
 */
#include "economy/operations/BasePurchaseOperation.h"

#include "core/log/LLog.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/ConditionHelper.h"
#include "economy/rules/ConsumeHelper.h"

namespace quorin {

bool BasePurchaseOperation::Purchase() {
    if (!IsMeetConditions())
        return false;
    // Read before the grant, which may move the price on to the next level's.
    const std::vector<DefaultGoods> costs = SumByGoodsID(ToGoods(GetPurchaseConsume()));
    // IsMeetConditions can be overridden, so the very list that will be charged is tested here
    // once more.
    if (!ConsumeHelper::CheckConsume(costs)) {
        LLog::e("物品", "无法支付物品消耗");
        return false;
    }
    if (!SetClaimGoods())
        return false;
    // The thing is already granted, so a failure here is only logged and the purchase still counts
    // as done.
    if (!ConsumeHelper::PayConsomes(costs))
        LLog::e("", "已经确认可以支付代价，但是实际支付时无法完成操作");
    OnClaim();
    return true;
}

bool BasePurchaseOperation::PurchaseWithAllCoins() {
    std::vector<DefaultConsume> rest = GetPurchaseConsume();
    std::erase_if(rest, [](const DefaultConsume& cost) { return cost.goodsID == GoodsIDs::kCoin; });
    return PurchaseInPlaceOf(GoodsIDs::kCoin, rest);
}

bool BasePurchaseOperation::PurchaseInPlaceOf(std::string_view goodsID,
                                              const std::vector<DefaultConsume>& rest) {
    if (!IsMeetCondition(GetPurchaseCondition(), showMessage) || !IsMeetConsume(rest, showMessage) ||
        !IsMeetExtractConditions(showMessage))
        return false;
    // Summed before the grant, as in Purchase.
    const std::vector<DefaultGoods> costs = SumByGoodsID(ToGoods(rest));
    if (!SetClaimGoods())
        return false;
    ConsumeHelper::PayConsomes(costs);
    // For a price of 100 coins and 3 parts, a player with 40 coins pays the 3 parts and his coins
    // go from 40 to 0.
    GoodsBagUtility::GetGoods(std::string(goodsID)).Set(0, MathOperator::SetValue);
    OnClaim();
    return true;
}

bool BasePurchaseOperation::IsMeetConditions() {
    return IsMeetCondition(GetPurchaseCondition(), showMessage) &&
           IsMeetConsume(GetPurchaseConsume(), showMessage) && IsMeetExtractConditions(showMessage);
}

bool BasePurchaseOperation::IsMeetCondition(const std::vector<DefaultConditioin>& conditions,
                                            bool showMessage) {
    const ICondition* notMet = ConditionHelper::GetNotMeetCondition(conditions);
    if (notMet && showMessage)
        TellPlayer(ConditionHelper::ConvertToString(*notMet));
    return !notMet;
}

bool BasePurchaseOperation::IsMeetConsume(const std::vector<DefaultConsume>& consume, bool showMessage) {
    // Summing first matters when one item is listed twice: costs of 60 and 50 are tested as 110,
    // so a player with 100 is refused, though each alone would pass.
    for (const DefaultGoods& cost : SumByGoodsID(ToGoods(consume))) {
        // An empty id is logged as a config error, but the cost is still checked like the others.
        if (cost.goodsID.empty())
            LLog::e("", "购买时,发生配置消耗条件ID为空");
        if (ConsumeHelper::CheckConsume(cost))
            continue;
        if (showMessage)
            TellPlayer(ConsumeHelper::ConvertToString(cost));
        return false;
    }
    return true;
}

} // namespace quorin
