#include "economy/operations/GetGoodsAwardsOperation.h"

#include "core/log/LLog.h"
#include "core/math/Collections.h"
#include "economy/CenterMessages.h"
#include "economy/rules/AwardHelper.h"
#include "engine/base/Saturate.h"

namespace quorin {

bool GetGoodsAwardsOperation::ClaimAwards() {
    if (m_Goods.empty()) {
        LLog::e("领取物品", "数据缓存为空，无法得知领取内容");
        return false;
    }
    if (mul > 1)
        m_Goods = GetMul(m_Goods, mul);
    AwardHelper::GetAwardsByGoods(m_Goods);
    if (showMessage)
        TellPlayer(AwardHelper::ConvertToMsgListByGoods(m_Goods));
    return true;
}

std::vector<DefaultGoods> GetGoodsAwardsOperation::GetMul(const std::vector<DefaultGoods>& goods, int mult) {
    return Select(goods, [mult](const DefaultGoods& item) {
        return DefaultGoods(item.goodsID, SaturatingMultiply(item.Count(), mult));
    });
}

} // namespace quorin
