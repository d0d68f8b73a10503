/*
 * Pays lists of goods, either as an award that is announced to the player or silently into the
 * bag. Both can be scaled first with GetMul.
 */
#include "economy/operations/GetGoodsAwardsOperation.h"

#include "core/log/LLog.h"
#include "core/math/Collections.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AwardHelper.h"
#include "engine/base/Saturate.h"

namespace quorin {

bool GetGoodsAwardsOperation::ClaimAwards() {
    if (m_Goods.empty()) {
        LLog::e("领取物品", "数据缓存为空，无法得知领取内容");
        return false;
    }
    // The scaled list replaces the stored one, so claim once per object: with mul at 2, 5 becomes
    // 10, and a second claim would pay 20.
    if (mul > 1)
        m_Goods = GetMul(m_Goods, mul);
    AwardHelper::GetAwardsByGoods(m_Goods);
    if (showMessage)
        TellPlayer(AwardHelper::ConvertToMsgListByGoods(m_Goods));
    return true;
}

bool GetGoodsAwardsOperation::PutInBag(const std::vector<DefaultGoods>& goods) {
    bool all = true;
    for (const DefaultGoods& item : goods) {
        // Add stands before "&& all" so that one failed item does not keep the later ones from
        // being added.
        if (item.Count() > 0)
            all = GoodsBagUtility::Item(item.goodsID).Add(item.Count()) && all;
        else if (!item.IsEmptyGoods())
            all = false;
    }
    return all;
}

std::vector<DefaultGoods> GetGoodsAwardsOperation::GetMul(const std::vector<DefaultGoods>& goods, int mult) {
    return Select(goods, [mult](const DefaultGoods& item) {
        return DefaultGoods(item.goodsID, SaturatingMultiply(item.Count(), mult));
    });
}

} // namespace quorin
