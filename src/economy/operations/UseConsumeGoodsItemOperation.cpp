/*
 * Spends bag items on their effect. The constructor looks the effect up, CheckUse tests stock and
 * effect, and OnUseSuc takes the items before applying it.
 */
#include "economy/operations/UseConsumeGoodsItemOperation.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/App.h"

namespace quorin {

UseConsumeGoodsItemOperation::UseConsumeGoodsItemOperation(std::string goodsID, std::int64_t count)
    : m_GoodsID(std::move(goodsID)), m_Count(count) {
    // Without the port or an effect for this id, goodsRealizer stays null and CheckUse refuses.
    if (auto* realizers = App::Find<UseGoodsRealizers>())
        goodsRealizer = realizers->Find(m_GoodsID);
}

bool UseConsumeGoodsItemOperation::CheckUse() {
    return GoodsBagUtility::GetGoods(m_GoodsID).GetGoodsCount() >= m_Count && goodsRealizer &&
           goodsRealizer->CanUse();
}

void UseConsumeGoodsItemOperation::OnUseSuc() {
    // Taken first, so that a refused release gives no effect.
    if (!GoodsBagUtility::GetGoods(m_GoodsID).ReleaseItem(m_Count)) {
        LLog::e("物品", Format("扣除物品时发生 {0} 物品数量不足 , 需要{1}", m_GoodsID, m_Count));
        return;
    }
    if (goodsRealizer->Use())
        MEventCentre::Broadcast(MEventType::OnUseConsumeGoods, OnUseConsumeGoodsArgs{m_GoodsID});
}

} // namespace quorin
