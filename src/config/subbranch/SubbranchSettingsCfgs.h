#pragma once

#include "config/SettingsTable.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <string>

namespace quorin {

/// The tuning of the chain stores. "Power" is stamina, and times are seconds.
struct SubbranchSettingsCfg {
    FIELDS(OfflineAwardSecond, UnlockBossHire, TotalHireCount, FreeHire, PowerRecoverTime, DefaultPower,
           PowerLimit, PowerMaxValue, DailyPowerTimes, PowerAddPerTimes, DeafultDiamand, ADForManager,
           DefaultShopManager, DoubleIncomeLimit, DoubleIncomePerTime, ReputionUnlockMaket)

    std::int64_t OfflineAwardSecond = 0; ///< The absence after which offline income is offered.
    int UnlockBossHire = 5;              ///< Ordinary hires per special one.
    int TotalHireCount = 15;             ///< Per day.
    int FreeHire = 3;                    ///< Per day.
    int PowerRecoverTime = 60;
    int DefaultPower = 0;
    int PowerLimit = 10;     ///< Time refills stamina up to here,
    int PowerMaxValue = 10;  ///< and ads up to here.
    int DailyPowerTimes = 0; ///< Refills by ad per day.
    int PowerAddPerTimes = 0;
    std::int64_t DeafultDiamand = 10;
    int ADForManager = 0;           ///< Manager level-ups by ad per day.
    std::string DefaultShopManager; ///< The shard that the very first hire gives.
    std::int64_t DoubleIncomeLimit = 0;
    std::int64_t DoubleIncomePerTime = 0;
    std::int64_t ReputionUnlockMaket = 1000;
};

class SubbranchSettingsCfgs : public SettingsTable<SubbranchSettingsCfg> {};

} // namespace quorin
