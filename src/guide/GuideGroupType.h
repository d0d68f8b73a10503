#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// The tutorials. A finished one is saved under its name.
NAMED_ENUM(GuideGroupType, Null = 0, FirstHall = 10, Deliver = 20, Hardware = 30, Hardware2 = 31,
           ESports = 40, ESportsMatch = 50, ESportsCityOpen = 51, Outside = 60, ExtraCoins = 70, Sponsor = 80,
           VipRoom_PlaceAward = 90, VipRoom_Purchase = 91, VipRoom_MiniGame = 92, VipRoom_Open = 93,
           MOBA_Ladder = 100, MOBA_Debrise = 110, Subbranch = 120, Subbranch2 = 121, Subbranch3 = 122,
           Subbranch4 = 123)

} // namespace quorin
