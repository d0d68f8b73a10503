#pragma once

#include "config/subbranch/SubbranchEnums.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quorin {

struct StorefrontCfg;
struct SubbranchCfg;
struct SubbranchCfg_FlagshipCfgs;
struct SubbranchCfg_StorefrontLvCfgs;
struct SubbranchSettingsCfg;
struct SubbranchStoreFrontAward;
struct SubbranchUserData_City_Storefront;
class SubbranchUserData_City;

using SubbranchCity = SubbranchCityOrderInMapEnum;

/// The floors of a flagship, from the ground up.
inline constexpr int kFlagshipFloors = 6;
/// A floor goes no higher.
inline constexpr int kFloorMaxLevel = 100;

/// What the chain stores' screens have open, which some rules must know. One per game, kept by the App.
struct SubbranchSession {
    /// The player came in from the hall and has not gone back.
    bool mapIsOpen = false;
    /// The map's transition has begun to fade out, so its cities can be pointed at.
    bool mapOpenOK = false;
    /// From the start of a flagship's opening until its window closes.
    bool flagshipIsOpen = false;
    /// The city of the flagship opened last.
    std::optional<SubbranchCity> currentCity;
    /// Shard cards that are drawn with weight 1 for the rest of the game: the player held every shard
    /// that their manager could use when they were last drawn.
    std::set<std::string> spentDebrisCards;
};

/// A manager at work on a floor, or nobody.
struct SubbranchShopManagerPlacingModel {
    bool IsNull = true;
    SubbranchCity city = SubbranchCity::ChengDu;
    int floor = 0;
    std::string id;
};

/// What a manager's skill does for a floor of the store type that it serves.
struct SubbranchShopManagerSkillLevelModel {
    int skillBenefit = 0; ///< A `StorefrontCfg::StoreType`.
    int SkillLevel = 1;
    int shopManagerRank = 0;
    float m_BenefitMul = 0; ///< The configured benefit as a fraction.

    /// The factor on the floor's income.
    float GetSkillDiamondBenefitMultiple() const;
    /// The skill of the manager placed there; none for nobody, or for a manager without a record.
    static std::optional<SubbranchShopManagerSkillLevelModel>
    Get(const SubbranchShopManagerPlacingModel& placing);
};

/// The chain stores as the rest of the game and the wing's own screens reach them: the settings, the lookups
/// of cities, floors and their records, the saves, and what the screens have open.
class Subbranch {
public:
    using City = SubbranchCity;

    static const SubbranchSettingsCfg& Setting();
    static SubbranchSession& Session();
    /// True while the map or a flagship is open.
    static bool IsSubbranchOpen();
    /// Trusted time, if the sources have agreed.
    static std::optional<std::int64_t> Now();

    static const SubbranchCfg* GetCityConfig(City city);
    static const SubbranchCfg* GetCityConfigByID(std::string_view cityID);
    /// Null, with a log, for a floor that the table lacks.
    static const SubbranchCfg_FlagshipCfgs* GetCityStorefrontConfig(City city, int index);
    static const SubbranchCfg_StorefrontLvCfgs* GetLevelUpLimitConfig(City city, int index,
                                                                      std::int64_t level);
    static const StorefrontCfg* GetStorefonrtConfig(std::string_view id);

    /// Null while the city is locked.
    static SubbranchUserData_City* GetCityUserData(City city);
    /// Seconds left of the city's double income, 0 when none runs or the city is locked.
    static float GetDoubleIncomeSecondsLeft(City city);
    /// The name on the flagship's roof: the player's, or the city's followed by the word for flagship.
    static std::string GetFlagshipName(City city);
    /// Null for a floor that is not unlocked, and for a negative index.
    static SubbranchUserData_City_Storefront* GetCityStorefrontUserData(City city, int index);
    /// Made with claim time 0, and saved, on the first request for an unlocked floor.
    static SubbranchStoreFrontAward* GetStoreFrontAwardUserData(City city, int index);

    /// -1 for a city that the table lacks.
    static int GetEnemyStoreConfigCount(City city);
    static int GetEnemyStoreHasBuyCount(City city);

    static SubbranchShopManagerPlacingModel GetUsingPlacingShopManager(City city, int floor);

    static void SaveMainUserData();
    static void SaveStorenFrontAwardUserData();
    static void SaveShopManagerUserData();

    /// The hall's HUD steps aside while the chain's screens cover the hall, and comes back with it.
    static void ShowHallHud(bool visible);

    /// Reports a step of the chain's progress: 1 when it opens, 2 to 8 when a flagship is bought.
    static void Statistics(int step);
};

} // namespace quorin
