#pragma once

#include "config/BaseCfgs.h"
#include "engine/data/Fields.h"

#include <string>
#include <vector>

namespace quorin {

/// A duel against a rival store.
struct BranchPKCfg {
    FIELDS(ID, HPPrice, RoundsType, EnemyIds, AwardType, Value, AwardType2, Value2, AwardType3, Value3)

    std::string ID;
    int HPPrice = 0;                     ///< Stamina per attempt.
    std::vector<std::string> RoundsType; ///< One PKEventType number per round.
    std::vector<std::string> EnemyIds;
    std::string AwardType; ///< A goods id, whose count is `Value`.
    std::string Value;
    std::string AwardType2;
    std::string Value2;
    std::string AwardType3;
    std::string Value3;
};

class BranchPKCfgs : public BaseCfgs<BranchPKCfg> {};

} // namespace quorin
