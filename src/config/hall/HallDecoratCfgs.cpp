/*
 * Keeps the decorations of the hall and the VIP room in one list, split at `m_HallRowCount`. Init
 * sets the split and Append puts the VIP rows behind it, so Init has to come first. VIP rows are
 * then known by their position alone. The need queries gather a group's rows and set what
 * UnboughtNeed sums against what HeldInBag reports.
 */
#include "config/hall/HallDecoratCfgs.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/hall/MaterialNeed.h"
#include "config/rules/EnumCell.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsIDs.h"
#include "save/GameDataManager.h"

namespace quorin {

HallDecorateTypeEnum HallDecorateCfg::GetDecType() const {
    return ParseEnumCell<HallDecorateTypeEnum>(DecType).value_or(HallDecorateTypeEnum::Null);
}

std::vector<CfgAwards> HallDecorateCfg::GetNoHasGoodsGoldConsumes() const {
    std::vector<CfgAwards> materials;
    for (const CfgAwards& cost : BuyConsumes) {
        if (cost.GoodsID != GoodsIDs::kCoin && GameDataManager::InBagItemCfgs().FindConfig(cost.GoodsID))
            materials.push_back(cost);
    }
    return materials;
}

std::string HallDecorateCfg::GetGoodsName() const {
    return ToLanguage(NameID);
}

std::string HallDecorateCfg::GetGoodsDescription() const {
    return ToLanguage(DescriptionID);
}

void HallDecoratCfgs::Init(std::vector<Row> hallRows) {
    m_HallRowCount = hallRows.size();
    BaseCfgs::Init(std::move(hallRows));
}

void HallDecoratCfgs::Append(std::vector<Row> vipRoomRows) {
    // This span points into the current list, so its rows are copied before the list is replaced.
    // With 3 hall rows and 2 new ones, the list holds 5 and the split stays at 3.
    const auto hallRows = hallDecoratCfgs();
    vipRoomRows.insert(vipRoomRows.begin(), hallRows.begin(), hallRows.end());
    // Calls the base directly, since this class's own Init would move the split to the end of the
    // list.
    BaseCfgs::Init(std::move(vipRoomRows));
}

std::vector<const HallDecorateCfg*> HallDecoratCfgs::GetDecorateCfgsByType(std::string_view type) const {
    return Where([&](const Row& row) { return row.VerticalType == type; });
}

std::vector<const HallDecorateCfg*> HallDecoratCfgs::GetVipDecByDecType(std::string_view decType) const {
    return Where([&](const Row& row) { return IsVipRoomRow(row) && row.DecType == decType; });
}

std::int64_t HallDecoratCfgs::HallDecCanNeedGoods(std::string_view type, const std::string& goodsID) const {
    if (type == kVipRoomGroup)
        return VipDecCanNeedGoods(goodsID) ? 1 : 0;
    const auto need = UnboughtNeed(GetDecorateCfgsByType(type), goodsID);
    // A need of 5 with 3 in the bag gives 2; only a result above 0 means a lack.
    return need ? *need - HeldInBag(goodsID) : -1;
}

bool HallDecoratCfgs::VipDecCanNeedGoods(const std::string& goodsID) const {
    const auto need = UnboughtNeed(Where([this](const Row& row) { return IsVipRoomRow(row); }), goodsID);
    return need && *need > HeldInBag(goodsID);
}

// Compares addresses, so `row` must be an element of this list and not a copy.
bool HallDecoratCfgs::IsVipRoomRow(const Row& row) const {
    return &row >= vipDecoratCfgs().data();
}

} // namespace quorin
