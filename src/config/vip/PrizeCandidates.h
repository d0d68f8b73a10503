#pragma once

#include "config/vip/VipGameLotteryCfgs.h"

#include <string_view>
#include <vector>

namespace quorin {

/// Whether the player has won this prize's goods as often today as the row allows.
bool HasReachedDayLimit(const VipGameLotteryCfg& prize);

/// The prizes that may stand on the wheel of a game now, highest priority first: its plain prizes,
/// a few of the materials that the player lacks, one special prize, and the practice awards of the
/// furthest tournament.
std::vector<VipGameLotteryCfg> ChoosePrizeCandidates(const VipGameLotteryCfgs& table,
                                                     std::string_view gameID);

} // namespace quorin
