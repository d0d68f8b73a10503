#pragma once

#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <string_view>

namespace quorin {

struct SubbranchCfg_FlagshipCfgs;

/// Turns a floor's curves and level into prices, build times, cycles and income, in single precision as the
/// tables were tuned. Reads tables and records, and changes nothing.
class SubbranchFormula {
public:
    using City = SubbranchCity;

    /// Half-way cases go to the even neighbour; the rest to the nearest. Saturates on overflow.
    static std::int64_t Round(float value);
    /// x^L + L·y.
    static std::int64_t FormulaOne(std::string_view x, std::string_view y, int level);
    /// x / (L + y).
    static std::int64_t FormulaSecond(std::string_view x, std::string_view y, int level);

    /// Diamonds to raise a floor from `level`.
    static std::int64_t GetlevelupPrice(const SubbranchCfg_FlagshipCfgs& floor, int level);
    /// Seconds that raising a floor from `level` takes.
    static int GetBuildTime(const SubbranchCfg_FlagshipCfgs& floor, int level);
    /// Seconds per production cycle at `level`.
    static std::int64_t GetSecondDelay(const SubbranchCfg_FlagshipCfgs& floor, int level);
    /// Diamonds per cycle without a manager.
    static std::int64_t GetPerAwardBase(const SubbranchCfg_FlagshipCfgs& floor, int level);

    /// Diamonds per cycle at the floor's level, with its manager's bonus; 0 for a floor that is not unlocked.
    static std::int64_t GetPerAwardWithBuff(City city, int index);
    static std::int64_t GetPerAwardWithBuff(City city, int index, int targetLevel);
    /// What the floor would make a cycle at `targetLevel` under a manager of that skill.
    static std::int64_t GetPerAwardWithSkill(City city, int index, int targetLevel,
                                             const std::optional<SubbranchShopManagerSkillLevelModel>& skill);
    /// Diamonds per second; 0 for a floor that is not unlocked or whose cycle is 0.
    static float GetPerSecOfflineAwardWithBuff(City city, int index);
    /// What a manned floor has made since its last claim; never below 0, also while it is being built.
    static std::int64_t GetCityFloorOfflineAward(City city, int index, std::int64_t time);

    /// The rival stores' diamonds available at `time`, up to their cap.
    static std::int64_t GetPerCityEnemyStoreAwardTargetTime(City city, std::int64_t time);
    /// The most that the bought rival stores hold: the caps of as many stores from the first as are bought.
    static std::int64_t GetCityEnemyAwardLimit(City city);
};

} // namespace quorin
