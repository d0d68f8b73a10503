#pragma once

#include <string_view>

namespace quorin {

/// The ids of the currencies.
namespace GoodsIDs {

inline constexpr const char* kCoin = "goods_gold";
/// Members: the measure of the cafe's progress.
inline constexpr const char* kVIP = "goods_vip";
inline constexpr const char* kExp = "goods_exp";
inline constexpr const char* kChip = "goods_chip";
/// The VIP room's coins.
inline constexpr const char* kVipGold = "goods_coin";
inline constexpr const char* kMOBADebris = "goods_mobadebris";
inline constexpr const char* kReputation = "goods_reputation";
inline constexpr const char* kDiamond = "goods_diamond";

/// Whether the goods' counts are shown shortened, as in "12.3K".
constexpr bool IsBigNumber(std::string_view goodsID) {
    return goodsID == kReputation || goodsID == kDiamond;
}

} // namespace GoodsIDs

} // namespace quorin
