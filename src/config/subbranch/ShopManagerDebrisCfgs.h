#pragma once

#include "config/BaseCfgs.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// Shards that a hire can give.
struct ShopManagerDebrisCfg {
    FIELDS(ID, DebrisID, Pow, ValueNum, CondType, CondValue, Pool)

    std::string ID;
    std::string DebrisID;
    int Pow = 0;
    std::int64_t ValueNum = 0;
    std::string CondType;
    std::vector<std::string> CondValue;
    int Pool = 0; ///< 0 for ordinary hires, 1 for special ones.

    int GetPow() const { return Pow; }
    /// That of the shard's manager.
    int rank() const;
};

class ShopManagerDebrisCfgs : public BaseCfgs<ShopManagerDebrisCfg> {};

} // namespace quorin
