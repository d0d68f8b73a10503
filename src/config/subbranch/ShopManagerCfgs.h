#pragma once

#include "config/BaseCfgs.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// One level of a shop manager. Costs and condition are those of leaving the level.
struct ShopManagerCfg_Lv {
    FIELDS(ID, Level, Business, Negotiate, Management, SkillBenefitType, SkillBenefitValue, LvUpDiamondPrice,
           RankupGoodsID1, RankupGoodsCount1, RankupGoodsID2, RankupGoodsCount2, RankupGoodsID3,
           RankupGoodsCount3, LevelUpcondition, Value)

    std::string ID;
    int Level = 0;
    int Business = 0;
    int Negotiate = 0;
    int Management = 0;
    int SkillBenefitType = 0;  ///< The `StoreType` whose income the manager raises.
    int SkillBenefitValue = 0; ///< In thousandths; 0 takes the default of the manager's rank.
    std::int64_t LvUpDiamondPrice = 0;
    std::string RankupGoodsID1;
    std::string RankupGoodsCount1;
    std::string RankupGoodsID2;
    std::string RankupGoodsCount2;
    std::string RankupGoodsID3;
    std::string RankupGoodsCount3;
    std::string LevelUpcondition;
    std::vector<std::string> Value;
};

struct ShopManagerCfg {
    FIELDS(ID, Name, Introduce, Rank, IconResName, UnlockGoodsID, ItemPrefab, Lv)

    std::string ID;
    std::string Name;
    std::string Introduce;
    int Rank = 0;
    std::string IconResName;
    std::string UnlockGoodsID; ///< The manager's shard.
    std::string ItemPrefab;
    std::vector<ShopManagerCfg_Lv> Lv;
};

class ShopManagerCfgs : public BaseCfgs<ShopManagerCfg> {
public:
    /// The rank of a shard that belongs to no manager.
    static constexpr int kNoRank = -9;

    const ShopManagerCfg* GetShopManagerCfgByGoodsID(std::string_view goodsID) const;
    int GetRankOfDebris(std::string_view goodsID) const;
};

} // namespace quorin
