#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"
#include "core/enums/ESportsEnums.h"

namespace quorin {

struct SponsorCfg : schema::SponsorCfg {
    int GetPow() const;
    bool IsType(ESportsSponsorType type) const;
};

class SponsorCfgs : public BaseCfgs<SponsorCfg> {
public:
    /// Draws by weight, and a row may come up again. A claim holds at most one shop-manager shard,
    /// unless the sponsor has nothing else; where the weights allow nothing else, it comes up short.
    std::vector<const SponsorCfg*> GetRandSponsor(ESportsSponsorType type, int needCount) const;
};

} // namespace quorin
