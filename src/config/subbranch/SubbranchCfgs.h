#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/ICondition.h"
#include "config/subbranch/SubbranchEnums.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// A condition for buying a city's flagship store.
struct SubbranchCfg_Unlocks final : ICondition {
    FIELDS(Type, Value)

    std::string Type;
    std::vector<std::string> Value;

    const std::string& GetConditionType() const override { return Type; }
    const std::vector<std::string>& GetConditionValues() const override { return Value; }
};

/// A rival store, which can be bought once its duel is won.
struct SubbranchCfg_EnemyCfgs {
    FIELDS(ID, PKID, Index, Name, IconName, BenefitDiamond, BenefitLimit, Price, CondType1, CondValue1,
           CondType2, CondValue2, CondType3, CondValue3)

    std::string ID;
    std::string PKID; ///< A BranchPKCfg id.
    int Index = 0;
    std::string Name;
    std::string IconName;
    std::int64_t BenefitDiamond = 0; ///< Per second.
    std::int64_t BenefitLimit = 0;   ///< Its share of the most that the city's stores hold.
    std::int64_t Price = 0;
    std::string CondType1;
    std::vector<std::string> CondValue1;
    std::string CondType2;
    std::vector<std::string> CondValue2;
    std::string CondType3;
    std::vector<std::string> CondValue3;
};

/// A floor of a flagship store. At level L, a pair X, Y gives X^L + L * Y, except for the
/// production time, which is X / (L + Y).
struct SubbranchCfg_FlagshipCfgs {
    FIELDS(FloorIndex, NeedReputation, BuildPrice, NeedEnemyStoreCount, BuildTime, IncomeX, IncomeY,
           ProductiontimeX, ProductiontimeY, PayX, PayY, LevelUpTimeX, LevelUpTimeY)

    int FloorIndex = 0;
    std::int64_t NeedReputation = 0;
    std::int64_t BuildPrice = 0;
    int NeedEnemyStoreCount = 0;
    int BuildTime = 0; ///< Seconds.
    std::string IncomeX;
    std::string IncomeY;
    std::string ProductiontimeX;
    std::string ProductiontimeY;
    std::string PayX;
    std::string PayY;
    std::string LevelUpTimeX;
    std::string LevelUpTimeY;
};

/// What must hold to raise a floor beyond `ControlLevel`.
struct SubbranchCfg_StorefrontLvCfgs {
    FIELDS(FloorIndex, ControlLevel, CondType1, CondValue1, CondType2, CondValue2)

    std::int64_t FloorIndex = 0;
    std::int64_t ControlLevel = 0;
    std::string CondType1;
    std::vector<std::string> CondValue1;
    std::string CondType2;
    std::vector<std::string> CondValue2;
};

/// The store of a city in which duels win shop-manager shards.
struct PkDebrisCfgs {
    FIELDS(ID, Name, UnLockIndex, PkDebrisEnemyID, HPPrice, MaxPkNum, ResetCD, DebrisPool, RandomValue)

    std::string ID;
    std::string Name;
    int UnLockIndex = 0;         ///< The rival store whose purchase opens it.
    std::string PkDebrisEnemyID; ///< A BranchPKCfg id.
    int HPPrice = 0;             ///< Stamina per duel.
    int MaxPkNum = 0;
    int ResetCD = 0;                                ///< Seconds per regained duel.
    std::string DebrisPool;                         ///< A PKDebrisPoolCfg::PKID.
    std::vector<std::string> RandomValue{"0", "0"}; ///< The range by which the rivals' attributes vary.
};

/// A city of the map.
struct SubbranchCfg {
    FIELDS(ID, OrderInMap, CityNameID, SubbranchNameID, IllustractionName, MapCityIconResName,
           AllowStorefrontID, SpecialStorefrontID, UnlockPrice, UnlockHint, Unlocks, EnemyCfgs, FlagshipCfgs,
           StorefrontLvCfgs, PkDebrisCfgs)

    std::string ID;
    int OrderInMap = 0;
    std::string CityNameID;
    std::string SubbranchNameID;
    std::string IllustractionName;
    std::string MapCityIconResName;
    std::vector<std::string> AllowStorefrontID;
    std::string SpecialStorefrontID; ///< The style that needs all rival stores bought.
    std::int64_t UnlockPrice = 0;
    std::string UnlockHint;
    std::vector<SubbranchCfg_Unlocks> Unlocks;
    std::vector<SubbranchCfg_EnemyCfgs> EnemyCfgs;
    std::vector<SubbranchCfg_FlagshipCfgs> FlagshipCfgs;
    std::vector<SubbranchCfg_StorefrontLvCfgs> StorefrontLvCfgs;
    std::vector<quorin::PkDebrisCfgs> PkDebrisCfgs; ///< Only the first counts.
};

/// The cities in map order, each with its floors from the ground up.
class SubbranchCfgs : public BaseCfgs<SubbranchCfg> {
public:
    using City = SubbranchCityOrderInMapEnum;

    /// Logs and gives null for a city that the table lacks.
    const SubbranchCfg* GetCityConfig(City city) const;
    /// Throws for a floor that the table lacks.
    const SubbranchCfg_FlagshipCfgs& GetCityStorefrontConfig(City city, int index) const;
    /// Null for a level without a gate. Throws for a city that the table lacks.
    const SubbranchCfg_StorefrontLvCfgs* GetLevelUpLimitConfig(City city, int index,
                                                               std::int64_t level) const;

    /// Logs and gives null for a store that the table lacks.
    const SubbranchCfg_EnemyCfgs* GetEnemyStore(City city, int index) const;
    /// Logs and gives -1 for a city that the table lacks.
    int GetEnemyStoreConfigCount(City city) const;

private:
    void DoAfterConfigLoaded(std::vector<Row>& rows) override;
};

} // namespace quorin
