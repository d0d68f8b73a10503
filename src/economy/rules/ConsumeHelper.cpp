/*
 * Tests and pays costs made of bag items, and words them for the player. PayConsome holds both the
 * test and the payment, and its pay flag alone decides whether items are taken, so a trial run and
 * a real payment follow the same rules.
 */
#include "economy/rules/ConsumeHelper.h"

#include "core/language/ToLanguage.h"
#include "core/math/Collections.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AwardHelper.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/progress/InBagItemUserData.h"

namespace quorin {

PayConsumeResult ConsumeHelper::PayConsome(const IGoods& consumeInfo, bool pay) {
    if (consumeInfo.GetConfigGoodsType() != GoodsTypeEnum::inBagItem)
        return {};
    const DefaultGoods cost = ToGoods(consumeInfo);
    const InBagItemUserDataArgs* entry = GameDataManager::InBagItemUserData().Find(cost.goodsID);
    if (!entry)
        return {.PaySuc = cost.Count() == 0};
    // Holding 3 against a cost of 5 returns a NeedCount of 2 and takes nothing.
    if (entry->Count < cost.Count())
        return {.NeedCount = SaturatingSubtract(cost.Count(), entry->Count)};
    if (pay)
        GoodsBagUtility::GetGoods(cost.goodsID).ReleaseItem(cost.Count());
    return {.PaySuc = true};
}

std::vector<DefaultGoods> ConsumeHelper::GetNotMeetConsumes(const std::vector<DefaultGoods>& consumes) {
    return Where(consumes, [](const DefaultGoods& cost) { return !CheckConsume(cost); });
}

// The &= does not short-circuit, so each cost is tried even after one has failed, and a false
// result can follow some successful payments.
bool ConsumeHelper::PayConsomes(const std::vector<DefaultGoods>& consumes) {
    bool paidAll = true;
    for (const DefaultGoods& cost : consumes)
        paidAll &= PayConsome(cost, true).PaySuc;
    return paidAll;
}

std::string ConsumeHelper::ConvertToString(const std::vector<DefaultGoods>& consumes) {
    std::string entries;
    for (const DefaultGoods& cost : consumes) {
        // Goods of other types are left out, in line with PayConsome, which handles only bag
        // items. If nothing remains, the text is empty and has no prefix.
        if (cost.GetConfigGoodsType() != GoodsTypeEnum::inBagItem)
            continue;
        if (!entries.empty())
            entries += ToLanguage("、");
        entries +=
            Format(ToLanguage("{0}x{1}"), cost.GetGoodsName(), ToCountText(cost.goodsID, cost.goodsCount));
    }
    return entries.empty() ? "" : Format(ToLanguage("需要:{0}"), entries);
}

} // namespace quorin
