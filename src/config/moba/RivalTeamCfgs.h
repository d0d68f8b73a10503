#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct RivalTeamCfg : schema::RivalTeamCfg {};

/// The teams met in tournament stages.
class RivalTeamCfgs : public BaseCfgs<RivalTeamCfg> {};

} // namespace quorin
