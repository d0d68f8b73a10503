/*
 * Small helpers that read the game clock, total a price, test a purchase and tap a node by name.
 */
#include "playtest/PlayerHands.h"

#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/scene/FrameClock.h"
#include "playtest/GameDriver.h"

#include <cstdlib>

namespace quorin {

double TimePlayed() {
    return App::Get<FrameClock>().Time();
}

// Goods other than coins add nothing, so a price without coins gives 0.
double CoinsOf(const std::vector<DefaultConsume>& price) {
    double coins = 0;
    for (const DefaultGoods& cost : SumByGoodsID(ToGoods(price)))
        if (cost.goodsID == GoodsIDs::kCoin)
            coins += std::strtod(cost.goodsCount.c_str(), nullptr);
    return coins;
}

bool CanAfford(BasePurchaseOperation& purchase) {
    // The flag stays off on the caller's object after the call.
    purchase.showMessage = false;
    return purchase.IsMeetConditions();
}

bool TapIfShown(GameDriver& game, std::string_view name, double patience) {
    // The wait's condition fills this in, so the tap uses the point that ended the wait.
    std::optional<Vec2> point;
    game.WaitFor([&] { return (point = game.FindTapPoint(name)).has_value(); }, patience);
    if (point)
        game.Tap(*point);
    return point.has_value();
}

} // namespace quorin
