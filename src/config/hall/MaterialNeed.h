#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorin {

struct HallDecorateCfg;

/// Whether the decoration is paid for: on its way, in store or in use.
bool IsDecorationBought(const HallDecorateCfg& decoration);

/// How much of the goods the unbought ones among these decorations cost together. Empty when none
/// of them asks for it.
std::optional<std::int64_t> UnboughtNeed(std::span<const HallDecorateCfg* const> decorations,
                                         const std::string& goodsID);

/// The saved count of a bag item; 0 for one that the player never had.
std::int64_t HeldInBag(const std::string& goodsID);

} // namespace quorin
