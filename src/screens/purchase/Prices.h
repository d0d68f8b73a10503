#pragma once

#include "config/hall/HallDecoratCfgs.h"
#include "economy/goods/Goods.h"
#include "economy/goods/GoodsIDs.h"

namespace quorin {

/// The cost that stands on a decoration's button: coins in the hall, VIP coins in the VIP room.
inline DefaultGoods GetMainPrice(const HallDecorateCfg& decoration) {
    if (decoration.BuyConsumes.empty())
        return {GoodsIDs::kCoin, std::int64_t{0}};
    return ToGoods(decoration.BuyConsumes.front());
}

/// A table's `VideoFixCoin` as the share of a price from which an advert pays the rest.
inline float ToTopUpRate(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

} // namespace quorin
