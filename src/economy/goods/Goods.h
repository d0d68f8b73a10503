#pragma once

#include "config/rules/IAwardConfig.h"
#include "config/rules/IConsumeConfig.h"
#include "config/rules/IGoodsConfig.h"
#include "engine/data/Fields.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// A number of something that has a goods id.
class IGoods : public IGoodsConfig {
public:
    /// Decimal text.
    virtual std::string GetGoodsCount() const = 0;
    virtual bool IsEmptyGoods() const = 0;
};

/// Goods as a value. Name and description come in the player's language, and are empty for an unknown id.
class BaseGoods : public IGoods {
public:
    BaseGoods() = default;
    BaseGoods(std::string id, std::string count) : goodsID(std::move(id)), goodsCount(std::move(count)) {}

    /// The table row; null, with an error, for an unknown id.
    const IGoodsConfig* GetConfig() const;
    /// The count as a number; 0 if it is none.
    std::int64_t Count() const;

    std::string GetGoodsCount() const override { return goodsCount; }
    bool IsEmptyGoods() const override { return goodsCount.empty() || goodsCount == "0"; }
    GoodsTypeEnum GetConfigGoodsType() const override;
    std::string GetGoodsID() const override { return goodsID; }
    std::string GetGoodsName() const override;
    std::string GetGoodsDescription() const override;
    std::string GetIconResName() const override;

    bool operator==(const BaseGoods& other) const {
        return goodsID == other.goodsID && goodsCount == other.goodsCount;
    }

    std::string goodsID;
    std::string goodsCount;

private:
    FIELDS_AS("_goodsID, _goodsCount", goodsID, goodsCount)
};

class DefaultGoods final : public BaseGoods {
public:
    DefaultGoods() = default;
    DefaultGoods(std::string id, std::int64_t count) : BaseGoods(std::move(id), std::to_string(count)) {}
    /// A count that is no number becomes 0.
    DefaultGoods(std::string id, std::string_view count);

    /// Reads ids and counts in turn. A pair with an empty or missing half is left out.
    static std::vector<DefaultGoods> Parse(const std::vector<std::string>& config_ID_Count);
};

class DefaultAward final : public BaseGoods, public IAwardConfig {
public:
    using BaseGoods::BaseGoods;

    std::string GetAwardGoodsID() const override { return goodsID; }
    std::string GetAwardGoodsCount() const override { return goodsCount; }
};

class DefaultConsume final : public BaseGoods, public IConsumeConfig {
public:
    using BaseGoods::BaseGoods;

    std::string GetConsumeGoodsID() const override { return goodsID; }
    std::string GetConsumeGoodsCount() const override { return goodsCount; }
};

/// Carried by `MEventType::OnPickUpDropNode`, `OnDropNodeLaid` and `OnDropNodeStolen`: what was
/// collected, laid on the floor or stolen from it.
struct OnPickUpDropNodeArgs {
    DefaultGoods goods;
};

/// The row of a bag item, decoration, PC game or staff role; null for any other id.
const IGoodsConfig* GetGoodsConfig(std::string_view id);
/// The same in one table, where a miss is an error.
const IGoodsConfig* GetGoodsConfig(GoodsTypeEnum type, std::string_view id);

DefaultConsume GetCoinConsume(std::int64_t count);
DefaultConsume GetVIPConsume(std::int64_t count);
DefaultConsume GetExpConsume(std::int64_t count);

/// Goods, an award or a cost as plain goods.
template <class T>
    requires std::derived_from<T, IGoods> || std::derived_from<T, IAwardConfig> ||
             std::derived_from<T, IConsumeConfig>
DefaultGoods ToGoods(const T& item) {
    if constexpr (std::derived_from<T, IGoods>)
        return {item.GetGoodsID(), item.GetGoodsCount()};
    else if constexpr (std::derived_from<T, IAwardConfig>)
        return {item.GetAwardGoodsID(), item.GetAwardGoodsCount()};
    else
        return {item.GetConsumeGoodsID(), item.GetConsumeGoodsCount()};
}

/// The same for a list of them.
template <std::ranges::range List>
std::vector<DefaultGoods> ToGoods(const List& items) {
    std::vector<DefaultGoods> goods;
    for (const auto& item : items)
        goods.push_back(ToGoods(item));
    return goods;
}

/// A table's list of costs, as a purchase takes it.
template <std::ranges::range List>
std::vector<DefaultConsume> ToConsumes(const List& items) {
    std::vector<DefaultConsume> consumes;
    for (const DefaultGoods& goods : ToGoods(items))
        consumes.emplace_back(goods.goodsID, goods.goodsCount);
    return consumes;
}

/// One entry per goods id, in the order of their first appearance.
std::vector<DefaultGoods> SumByGoodsID(const std::vector<DefaultGoods>& goods);

} // namespace quorin
