#pragma once

#include "economy/goods/Goods.h"

#include <functional>
#include <string>
#include <vector>

namespace quorin {

/// Port: what the chain stores do with shards of a shop manager.
class ShopManagerShards {
public:
    virtual ~ShopManagerShards() = default;
    /// Unlocks the manager or adds the shards to the bag, saved at once. What it returns presents them,
    /// whenever the screen is ready to.
    virtual std::function<void()> Grant(const DefaultGoods& shards, bool isNormal, bool isDouble) = 0;
};

/// Awards already granted and saved, waiting to be shown.
class GrantedAwards {
public:
    /// The managers' screens, then one message for the ordinary goods: in the middle of the screen, or to
    /// `tell`, for a screen that says it where the message covers nothing that it names.
    void Show(const std::function<void(const std::string&)>& tell = {}) const;

private:
    friend class SubbranchFactory;

    std::vector<std::function<void()>> m_Presentations;
    std::vector<DefaultGoods> m_Ordinary;
};

/// Grants the awards that may hold shards of a shop manager.
class SubbranchFactory {
public:
    /// Ordinary goods go to the bag and into one message. `ToGoods` makes the list from a table's awards.
    void AddAndShowGetItem(const std::vector<DefaultGoods>& list, bool isNormal = false,
                           bool isDouble = false) const;
    /// Grants as `AddAndShowGetItem` does, and leaves the showing to the caller: a reveal that the player
    /// may leave by quitting must not hold back what was paid for.
    GrantedAwards Grant(const std::vector<DefaultGoods>& list, bool isNormal = false,
                        bool isDouble = false) const;
};

} // namespace quorin
