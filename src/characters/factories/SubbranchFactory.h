#pragma once

#include "economy/goods/Goods.h"

#include <vector>

namespace quorin {

/// Port: what the chain stores do with shards of a shop manager.
class ShopManagerShards {
public:
    virtual ~ShopManagerShards() = default;
    /// Unlocks the manager or adds the shards to the bag, and presents them.
    virtual void Grant(const DefaultGoods& shards, bool isNormal, bool isDouble) = 0;
};

/// Grants the awards that may hold shards of a shop manager.
class SubbranchFactory {
public:
    /// Ordinary goods go to the bag and into one message. `ToGoods` makes the list from a table's awards.
    void AddAndShowGetItem(const std::vector<DefaultGoods>& list, bool isNormal = false,
                           bool isDouble = false) const;
};

} // namespace quorin
