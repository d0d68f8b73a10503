#pragma once

namespace quorin {

/// From a new game with the chain's final won, by taps: the city map, ChengDu bought, and its flagship open.
inline constexpr const char* kToTheFlagship = R"(enter
won match_1004
tap Btn_Subbranch
until SubbranchMapView
wait 3
tap City_ChengDu
until Pop_SubbranchUnlockCity
tap BuyFlagship
wait 2
dismiss
tap City_ChengDu
until SubbranchFlagshipStoreView
wait 3
dismiss
)";

} // namespace quorin
