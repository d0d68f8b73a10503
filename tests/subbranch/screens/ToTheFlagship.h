#pragma once

#include <string>

namespace quorin {

/// From the hall, by taps: the chain's final won, the city map, and ChengDu's flagship bought.
inline const std::string kChengDuBought = R"(won match_1004
tap Btn_Subbranch
until SubbranchMapView
wait 3
tap City_ChengDu
until Pop_SubbranchUnlockCity
tap BuyFlagship
wait 2
dismiss
)";

/// From the hall, by taps: ChengDu bought and its flagship open.
inline const std::string kFlagshipOpen = kChengDuBought + R"(tap City_ChengDu
until SubbranchFlagshipStoreView
wait 3
dismiss
)";

/// The same from a new game.
inline const std::string kToTheFlagship = "enter\n" + kFlagshipOpen;

} // namespace quorin
