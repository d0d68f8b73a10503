#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"
#include "economy/goods/Goods.h"

#include <optional>

namespace quorin {

struct VipGameLotteryCfg : schema::VipGameLotteryCfg {
    /// The prize, of which coins, VIP coins and members grow with the cafe. Empty without a goods id.
    std::optional<DefaultAward> GenerateAward() const;
};

/// The prizes of the wheel that follows an arcade game.
class VipGameLotteryCfgs : public BaseCfgs<VipGameLotteryCfg> {
public:
    /// Fills a wheel with the game's prizes, leaving out materials that the player has no use for
    /// and goods that have reached their daily limit. Logs when fewer slots could be filled.
    std::vector<VipGameLotteryCfg> Generate(std::string_view gameID, int needTotal) const;
};

} // namespace quorin
