#pragma once

#include "economy/rules/DefaultConditioin.h"
#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

struct ShopManagerCfg;
struct ShopManagerCfg_Lv;
struct SubbranchShopManagerUserDataArgs;

/// One entry of a hire pool.
struct SubbranchShopManagerDebrisModel {
    std::string DebrisID;
    int Pow = 0;
    std::int64_t count = 0;
    std::vector<DefaultConditioin> condition;
    int rank = 0;

    int GetPow() const { return Pow; }
};

/// The rules that the managers' screens and the economy share.
class SubbranchShopManagerUtility {
public:
    /// Level rows count from 1; null past the last, and for a manager without rows (logged).
    static const ShopManagerCfg_Lv* GetShopManagerConfigLevel(std::string_view id, int level);
    static SubbranchShopManagerUserDataArgs* GetShopManagerUserData(std::string_view id);
    /// Where the manager works; the null model when nowhere.
    static SubbranchShopManagerPlacingModel GetUsing(std::string_view id);

    /// The ordinary (1) and the boss (2) hire pools in table order; with `isAll` false only the entries
    /// whose condition holds.
    static std::vector<SubbranchShopManagerDebrisModel> GetDebrisPool1(bool isAll);
    static std::vector<SubbranchShopManagerDebrisModel> GetDebrisPool2(bool isAll);

    /// The shards still to collect: the sum of `RankupGoodsCount1` over the level rows at or above the owned
    /// level (0 when not owned).
    static std::int64_t DebrisStillNeeded(const ShopManagerCfg& manager);
    /// The bag holds every shard that the manager can still use. With no bag item, not complete.
    static bool IsDebrisComplete(const ShopManagerCfg& manager);

    /// The hire's draw: managers whose shards are complete drop out, unless that leaves nobody. None for an
    /// empty pool (logged).
    static std::optional<SubbranchShopManagerDebrisModel>
    ChooseHire(const std::vector<SubbranchShopManagerDebrisModel>& pool);

    /// The skill's text; {0} is the benefit in percent with two decimals.
    static std::string GetSkillFormat2(const SubbranchShopManagerSkillLevelModel& skill, bool isSuitable);
    /// "Lv" rows' skill at a level, as the floors' income reads it.
    static std::optional<SubbranchShopManagerSkillLevelModel> SkillAt(const ShopManagerCfg& manager,
                                                                      int level);
    /// "当前无任职", or the city and the style of the floor.
    static std::string GetFormat(const SubbranchShopManagerPlacingModel& placing);
};

} // namespace quorin
