#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct VipGamePractice : schema::VipGamePractice {};
struct VipGameScoreRank : schema::VipGameScoreRank {};
struct VipGameCfg : schema::VipGameCfg {};

/// The arcade games of the VIP room.
class VipGameCfgs : public BaseCfgs<VipGameCfg> {
public:
    /// The games that are switched on and whose machine the player owns.
    std::vector<const VipGameCfg*> GetIsOnCfg() const;
};

} // namespace quorin
