/*
 * Derives prices, times and income from table curves and saved records. A curve's two text
 * parameters and a level go through FormulaOne or FormulaSecond, and both end in Round. Income
 * builds up in stages: the base award per cycle, the manager's multiple, division by the cycle's
 * length, then multiplication by the seconds since the last claim. Rival stores take a separate
 * path, with a stored amount that grows at a fixed rate up to a cap. Where a needed record or
 * table row is missing, the result is 0.
 */
#include "subbranch/rules/SubbranchFormula.h"

#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/text/Conversions.h"
#include "engine/base/Saturate.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"

#include <algorithm>
#include <cmath>

namespace quorin {

std::int64_t SubbranchFormula::Round(float value) {
    const double wide = value;
    const double fraction = wide - std::trunc(wide);
    float rounded = 0;
    // Exact halves need their own branch, since adding 0.5 would always push them away from zero.
    // 2.5 has the even 2 below it and stays there, 3.5 goes up to 4, and -2.5 has the odd -3 below
    // it and goes to -2.
    if (fraction == 0.5 || fraction == -0.5) {
        const float below = std::floor(value);
        const float above = below + 1;
        rounded = std::fmod(below, 2.0f) == 0 ? below : above;
    } else if (value >= 0) {
        rounded = std::floor(value + 0.5f);
    } else {
        rounded = std::ceil(value - 0.5f);
    }
    // A power curve can outgrow 64 bits at high levels, and a plain cast would then be undefined.
    return SaturatingCast<std::int64_t>(rounded);
}

// With x "2", y "10" and level 3 this is 8 + 30 = 38. At level 0 the power is 1 and the step is 0,
// so the result is 1 for ordinary parameters.
std::int64_t SubbranchFormula::FormulaOne(std::string_view x, std::string_view y, int level) {
    const float l = static_cast<float>(level);
    const float power = std::pow(ToFloat(x), l);
    const float step = l * ToFloat(y);
    return Round(power + step);
}

// With x "100", y "1" and level 4 this is 100 / 5 = 20. A large enough level rounds to 0: level
// 250 gives about 0.4. Callers that divide by the result must allow for that.
std::int64_t SubbranchFormula::FormulaSecond(std::string_view x, std::string_view y, int level) {
    const float divisor = static_cast<float>(level) + ToFloat(y);
    return Round(ToFloat(x) / divisor);
}

std::int64_t SubbranchFormula::GetlevelupPrice(const SubbranchCfg_FlagshipCfgs& floor, int level) {
    return FormulaOne(floor.PayX, floor.PayY, level);
}

int SubbranchFormula::GetBuildTime(const SubbranchCfg_FlagshipCfgs& floor, int level) {
    // The 64-bit result is narrowed by saturation, so a huge build time stays at the largest int
    // instead of wrapping to a negative one.
    return SaturatingCast<int>(FormulaOne(floor.LevelUpTimeX, floor.LevelUpTimeY, level));
}

std::int64_t SubbranchFormula::GetSecondDelay(const SubbranchCfg_FlagshipCfgs& floor, int level) {
    return FormulaSecond(floor.ProductiontimeX, floor.ProductiontimeY, level);
}

std::int64_t SubbranchFormula::GetPerAwardBase(const SubbranchCfg_FlagshipCfgs& floor, int level) {
    return FormulaOne(floor.IncomeX, floor.IncomeY, level);
}

std::int64_t SubbranchFormula::GetPerAwardWithBuff(City city, int index) {
    const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
    return record ? GetPerAwardWithBuff(city, index, record->level) : 0;
}

// Prices the floor at any level under the manager placed there now. Passing the next level gives a
// preview without changing the record.
std::int64_t SubbranchFormula::GetPerAwardWithBuff(City city, int index, int targetLevel) {
    return GetPerAwardWithSkill(
        city, index, targetLevel,
        SubbranchShopManagerSkillLevelModel::Get(Subbranch::GetUsingPlacingShopManager(city, index)));
}

std::int64_t
SubbranchFormula::GetPerAwardWithSkill(City city, int index, int targetLevel,
                                       const std::optional<SubbranchShopManagerSkillLevelModel>& skill) {
    // The record's level is not used here, but the record must exist: it marks the floor as
    // unlocked, and its id selects the style whose trade the manager has to match.
    const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
    const SubbranchCfg_FlagshipCfgs* floor = Subbranch::GetCityStorefrontConfig(city, index);
    if (!record || !floor)
        return 0;
    const std::int64_t base = GetPerAwardBase(*floor, targetLevel);
    const StorefrontCfg* style = Subbranch::GetStorefonrtConfig(record->id);
    // A manager of another trade still runs the floor while the player is away; he only adds no bonus.
    if (!style || !skill || skill->skillBenefit != style->StoreType)
        return base;
    // The boosted award is cut, not rounded: a base of 15 at a multiple of 1.25 gives 18.75 and
    // pays 18.
    const float boosted = skill->GetSkillDiamondBenefitMultiple() * static_cast<float>(base);
    return SaturatingCast<std::int64_t>(std::trunc(boosted));
}

float SubbranchFormula::GetPerSecOfflineAwardWithBuff(City city, int index) {
    const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
    const SubbranchCfg_FlagshipCfgs* floor = Subbranch::GetCityStorefrontConfig(city, index);
    if (!record || !floor)
        return 0;
    const std::int64_t cycle = GetSecondDelay(*floor, record->level);
    // A cycle of no time would make the income endless.
    if (cycle <= 0)
        return 0;
    // Stays a fraction on purpose: 90 diamonds in a 60-second cycle are 1.5 a second, and rounding
    // here would multiply the error by the whole time away.
    return static_cast<float>(GetPerAwardWithBuff(city, index)) / static_cast<float>(cycle);
}

// A floor without a manager makes nothing while the player is away, whatever its level.
std::int64_t SubbranchFormula::GetCityFloorOfflineAward(City city, int index, std::int64_t time) {
    const SubbranchStoreFrontAward* award = Subbranch::GetStoreFrontAwardUserData(city, index);
    if (!award || Subbranch::GetUsingPlacingShopManager(city, index).IsNull)
        return 0;
    // A floor under construction starts producing only when the work is done.
    const std::int64_t span = std::max<std::int64_t>(0, SaturatingSubtract(time, award->lastGetAwardTime));
    // Rounding down happens once, on the total: 1.5 a second over 61 seconds is 91.5 and gives 91.
    const float made = GetPerSecOfflineAwardWithBuff(city, index) * static_cast<float>(span);
    return SaturatingCast<std::int64_t>(std::floor(made));
}

std::int64_t SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(City city, std::int64_t time) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return 0;
    std::int64_t stored = record->curEnemyStoreAward;
    // A time at or before the last count adds nothing and leaves the stored amount as it is. With
    // 100 stored, 2 a second and 30 seconds gone, the sum is 160.
    if (time > record->lastGetEnemysAwardTime)
        stored =
            SaturatingAdd(stored, SaturatingMultiply(SaturatingSubtract(time, record->lastGetEnemysAwardTime),
                                                     record->curEnemyStoreAwardPerSec));
    // The cap covers the stored part too: 160 under a limit of 150 gives 150. With no rival store
    // bought the limit is 0, and so is the award.
    return std::min(stored, GetCityEnemyAwardLimit(city));
}

std::int64_t SubbranchFormula::GetCityEnemyAwardLimit(City city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!row)
        return 0;
    const int bought = Subbranch::GetEnemyStoreHasBuyCount(city);
    std::int64_t limit = 0;
    // Only the number of bought stores matters, not which ones. With caps of 100, 200 and 300 and
    // two stores bought, the limit is 300. The second bound guards against a count larger than the
    // table.
    for (int index = 0; index < bought && index < std::ssize(row->EnemyCfgs); ++index)
        limit = SaturatingAdd(limit, row->EnemyCfgs[index].BenefitLimit);
    return limit;
}

} // namespace quorin
