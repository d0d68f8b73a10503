#pragma once

namespace quorin {

/// Asks the player to rate the game.
class RateUsController {
public:
    static void OpenRateUsView();
    /// The game's page in this channel's store, or else our community page.
    static void OpenRateUsWeb();
};

} // namespace quorin
