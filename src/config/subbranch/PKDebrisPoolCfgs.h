#pragma once

#include "config/BaseCfgs.h"
#include "engine/data/Fields.h"

#include <string>
#include <vector>

namespace quorin {

/// A card that a shard duel can turn up.
struct PKDebrisPoolCfg {
    FIELDS(ID, PKID, DebrisID, Value, Pow)

    std::string ID;
    std::string PKID; ///< The pool that it belongs to.
    std::string DebrisID;
    std::string Value; ///< The number of shards.
    int Pow = 0;

    int GetPow() const { return Pow; }
    const std::string& GetKey() const { return ID; }
    /// A card comes up once per draw at most.
    int GetMax() const { return 1; }
    /// That of the shard's manager.
    int rank() const;
};

class PKDebrisPoolCfgs : public BaseCfgs<PKDebrisPoolCfg> {
public:
    std::vector<const PKDebrisPoolCfg*> GetPoolList(std::string_view poolID) const;
};

} // namespace quorin
