#pragma once

#include "economy/operations/BasePurchaseOperation.h"

#include <string_view>
#include <vector>

namespace quorin {

class GameDriver;

// What the steady player's parts share: the clock he plays by, how he reads a price, and his taps.

/// The game's seconds since launch.
double TimePlayed();
/// The coins in a price, as its button shows them.
double CoinsOf(const std::vector<DefaultConsume>& price);
/// Whether the purchase would go through now, without the message of a refusal.
bool CanAfford(BasePurchaseOperation& purchase);
/// Taps the node if it is shown, waiting up to `patience` for it to slide in.
bool TapIfShown(GameDriver& game, std::string_view name, double patience = 0);

} // namespace quorin
