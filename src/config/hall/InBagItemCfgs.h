/*
 * Describes the items of the bag and presents them through the goods interface that decorations
 * and PC games also implement.
 */
#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/IGoodsConfig.h"
#include "config/schema/Rows.h"
#include "economy/goods/GoodsIDs.h"

namespace quorin {

struct InBagItemCfg final : schema::InBagItemCfg, IGoodsConfig {
    const std::string& GetItemType() const { return ItemType; }
    // The sponsor draw spots shards by this, so the text has to match the table's cell exactly.
    bool IsShopMgrDebris() const { return ItemType == "ShopMgrDebris"; }
    /// Whether its count is shown shortened, as in "12.3K".
    bool IsBigNumber() const { return GoodsIDs::IsBigNumber(ID); }

    GoodsTypeEnum GetConfigGoodsType() const override { return GoodsTypeEnum::inBagItem; }
    std::string GetGoodsID() const override { return ID; }
    // Gives the text id as it stands, whereas HallDecorateCfg and PcGameCfg pass theirs through
    // ToLanguage.
    std::string GetGoodsName() const override { return NameID; }
    std::string GetGoodsDescription() const override { return DescriptionID; }
    std::string GetIconResName() const override { return IconResName; }
};

class InBagItemCfgs : public BaseCfgs<InBagItemCfg> {};

} // namespace quorin
