#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "pack/tables/TableChecks.h"
#include "save/GameDataManager.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchFormula.h"

#include <algorithm>
#include <limits>

namespace quorin {

namespace {

constexpr std::size_t kCities = 7;
constexpr std::size_t kAllowedStyles = 5;
constexpr const char* kSkinPrefix = "SubbranchFlagshipSkinView_";

/// Every level's price, income, cycle and build time stays clear of the limits of its type.
bool CurvesInRange(const SubbranchCfg_FlagshipCfgs& floor) {
    // Runs the formulas level by level instead of judging the coefficients, because a curve that
    // starts small can still outgrow its type near the last level. A result equal to the type's
    // maximum counts as out of range.
    for (int level = 1; level <= kFloorMaxLevel; ++level) {
        const std::int64_t price = SubbranchFormula::GetlevelupPrice(floor, level);
        const std::int64_t income = SubbranchFormula::GetPerAwardBase(floor, level);
        // Held as 64 bits but tested against the limit of int: a build time of 2147483646 passes,
        // 2147483647 does not.
        const std::int64_t build =
            SubbranchFormula::FormulaOne(floor.LevelUpTimeX, floor.LevelUpTimeY, level);
        if (price < 0 || price >= std::numeric_limits<std::int64_t>::max() || income < 1 ||
            income >= std::numeric_limits<std::int64_t>::max() || build < 0 ||
            build >= std::numeric_limits<int>::max() || SubbranchFormula::GetSecondDelay(floor, level) < 1)
            return false;
    }
    return true;
}

void CheckStyles(TableFaults& faults, const SubbranchCfg& city, bool hasAssets) {
    const TableFaults::Row row{"SubbranchCfgs", city.ID};
    faults.Expect(city.AllowStorefrontID.size() == kAllowedStyles && !city.SpecialStorefrontID.empty(), row,
                  "a city needs five styles and a special one, for the six cells of the style list");
    faults.Expect(std::ranges::find(city.AllowStorefrontID, city.SpecialStorefrontID) ==
                      city.AllowStorefrontID.end(),
                  row, "the special style is not one of the five");
    // A copy, so that the special style goes through the same lookups as the others without
    // changing the city's row.
    std::vector<std::string> styles = city.AllowStorefrontID;
    styles.push_back(city.SpecialStorefrontID);
    for (const std::string& id : styles) {
        const StorefrontCfg* style = GameDataManager::StorefrontCfgs().FindConfig(id);
        faults.Expect(style != nullptr, row, "no storefront style named \"{}\"", id);
        if (style && hasAssets)
            faults.Expect(App::Get<Assets>().Has(AssetKind::Template, style->PrefabName),
                          {"StorefrontCfgs", id}, "no furniture template named \"{}\"", style->PrefabName);
    }
}

} // namespace

void CheckChainStoreRows(TableFaults& faults) {
    const auto& cities = GameDataManager::SubbranchCfgs().DesList();
    faults.Expect(cities.size() == kCities && CountsUpFrom(0, cities, &SubbranchCfg::OrderInMap),
                  {"SubbranchCfgs"}, "the map has seven cities, OrderInMap 0 to 6");
    // Find is asked before Get, since a run may have no Assets at all. One known template then
    // stands for the rest: without it the template tests are skipped instead of failing for city
    // after city.
    const bool hasAssets =
        App::Find<Assets>() && App::Get<Assets>().Has(AssetKind::Template, "SubbranchFloor");
    for (const SubbranchCfg& city : cities) {
        const TableFaults::Row row{"SubbranchCfgs", city.ID};
        faults.Expect(city.FlagshipCfgs.size() == static_cast<std::size_t>(kFlagshipFloors), row,
                      "a flagship has six floors");
        faults.Expect(!city.FlagshipCfgs.empty() && city.FlagshipCfgs.front().NeedReputation == 0, row,
                      "the ground floor needs no reputation, or the city cannot start");
        for (const SubbranchCfg_FlagshipCfgs& floor : city.FlagshipCfgs)
            faults.Expect(CurvesInRange(floor), row, "floor {} leaves its range before level 100",
                          floor.FloorIndex);
        CheckStyles(faults, city, hasAssets);
        // Guards the cast to SubbranchCity. An OrderInMap of 7 has been reported above and names
        // no city, so no skin is looked for.
        if (hasAssets && city.OrderInMap >= 0 && city.OrderInMap < static_cast<int>(kCities))
            faults.Expect(
                App::Get<Assets>().Has(AssetKind::Template,
                                       kSkinPrefix + EnumName(static_cast<SubbranchCity>(city.OrderInMap))),
                row, "the city has no flagship skin");
    }
    // DeafultDiamand has to cover two purchases: with an UnlockPrice of 300 and a BuildPrice of
    // 200, 500 is just enough and 499 is a fault.
    if (const SubbranchCfg* first = GameDataManager::SubbranchCfgs().GetCityConfig(SubbranchCity::ChengDu);
        first && !first->FlagshipCfgs.empty())
        faults.Expect(GameDataManager::SubbranchSettingsCfgs().Setting().DeafultDiamand >=
                          first->UnlockPrice + first->FlagshipCfgs.front().BuildPrice,
                      {"SubbranchSettingsCfgs"},
                      "DeafultDiamand must buy ChengDu's flagship and its ground floor");
}

} // namespace quorin
