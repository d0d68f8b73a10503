#pragma once

#include "core/math/MathTools.h"
#include "economy/goods/GoodsIDs.h"

#include <cstdint>
#include <string>

namespace quorin {

/// A handle on one item of the bag, and the only way to change a count. It holds nothing but the id.
class BagGoodsOperation {
public:
    explicit BagGoodsOperation(std::string goodsID) : m_GoodsID(std::move(goodsID)) {}

    std::int64_t GetGoodsCount() const;
    std::int64_t GetMaxCount() const;

    /// Changes the count by the magnitude of `value`, announces `OnBagGoodsItemCountChanged` and saves.
    /// False if nothing changed: a result below 0 or above the maximum is refused, not clamped.
    bool Set(std::int64_t value, MathOperator op) const;
    bool Add(std::int64_t count) const { return Set(count, MathOperator::Add); }
    bool ReleaseItem(std::int64_t count) const { return Set(count, MathOperator::Release); }
    /// Spends the item on its effect.
    bool UseItem(int count) const;

    /// Gives the player this many, silently, if he has never had the item.
    BagGoodsOperation CheckID(std::int64_t defaultCount) const;

    bool showMessage = false;
    bool saveData = true;

private:
    void ShowMessageIfNeed(std::int64_t prev, std::int64_t current) const;

    std::string m_GoodsID;
};

/// The player's bag.
class GoodsBagUtility {
public:
    static BagGoodsOperation GetGoods(std::string id) { return BagGoodsOperation(std::move(id)); }

    // The currencies. In a new game, the first use of each gives the player his starting amount.
    static BagGoodsOperation Coin();
    static BagGoodsOperation VIP();
    static BagGoodsOperation Exp();
    static BagGoodsOperation Chip();
    static BagGoodsOperation VipGold();
    static BagGoodsOperation MOBADebris();
    static BagGoodsOperation Reputation();
    static BagGoodsOperation Diamond();
    /// Any item; for a currency, what its own accessor gives, the starting amount included.
    static BagGoodsOperation Item(const std::string& id);

    /// Before a restart: forgets the device's copy of the member count, which belongs to the old save.
    static void Clear();
};

} // namespace quorin
