#pragma once

#include <string_view>

namespace quorin {

/// Seconds until a decoration arrives; 0 for one that is not on its way. A wait longer than the delivery
/// takes, as after the clock was set back, is cut to that length and saved.
int GetDeliveryTimeLeft(std::string_view decorationID);
/// Has it arrive now. False for a decoration that the player does not own.
bool FinishDelivery(std::string_view decorationID);

} // namespace quorin
