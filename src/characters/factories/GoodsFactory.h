#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string_view>

namespace quorin {

class DropAwardNode;
enum class DropAbleAwardType;

/// Drops coins and members on the floor.
class GoodsFactory {
public:
    /// The child of the main view that the drops lie under.
    static constexpr std::string_view kDropsNode = "DropAward";

    /// Empty for a count below 1. On a crowded floor the goods join an earlier drop, and the one returned is
    /// gone by the end of the frame.
    Ref<DropAwardNode> CreateDropAwardInstance(DropAbleAwardType goodsType, std::int64_t goodsCount,
                                               Vec2 position);
};

} // namespace quorin
