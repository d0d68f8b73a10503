/*
 * Gives short names to goods ids and sprite names, so that callers such as PreinstallButton need
 * not spell out the strings. All but one of the ids are aliases of GoodsIDs constants and follow a
 * change there; the icon names are literals that have to match the sprites.
 */
#pragma once

#include "economy/goods/GoodsIDs.h"

namespace quorin {

/// The goods that screens ask for by name.
namespace GoodsID {

inline constexpr const char* ID_GOLD = GoodsIDs::kCoin;
inline constexpr const char* ID_VIP = GoodsIDs::kVIP;
inline constexpr const char* ID_EXP = GoodsIDs::kExp;
// The same constant as ID_VIPGOLD. The one called kCoin goes by ID_GOLD, so ID_Coin and ID_GOLD do
// not stand in for each other.
inline constexpr const char* ID_Coin = GoodsIDs::kVipGold;
inline constexpr const char* ID_CHIP = GoodsIDs::kChip;
inline constexpr const char* ID_VIPGOLD = GoodsIDs::kVipGold;
inline constexpr const char* ID_MOBADEBRIS = GoodsIDs::kMOBADebris;
// A literal of its own, so a changed id has to be changed here by hand.
inline constexpr const char* ID_STAFF_REPAIRMAN = "staff_1006";
inline constexpr const char* ID_Reputation = GoodsIDs::kReputation;
inline constexpr const char* ID_Diamond = GoodsIDs::kDiamond;

} // namespace GoodsID

/// The icons that screens put into prices and sentences.
namespace GoodsResNameString {

inline constexpr const char* RES_ICON_ADS = "ads_icon";
inline constexpr const char* RES_ICON_EXP = "icon_exp";
// The sprite is named after rune dust, so a search for debris in the sprite names does not find
// it.
inline constexpr const char* RES_ICON_MOBADEBRIS = "icon_rune_dust";
inline constexpr const char* RES_ICON_COIN = "icon_coin";
inline constexpr const char* RES_ICON_CHIP = "icon_chip";
inline constexpr const char* RES_ICON_STAR_EMPTY = "star_icon_empty";
inline constexpr const char* RES_ICON_STAR_FULL = "star_icon_full";
inline constexpr const char* RES_ICON_TIMER_WHITE = "timer_icon_white";
inline constexpr const char* RES_ICON_VIP = "icon_vip";
inline constexpr const char* RES_ICON_LEAFLET = "leaflet_icon";
inline constexpr const char* RES_ICON_DIAMOND = "icon_diamond";
inline constexpr const char* RES_ICON_REPUTATION = "icon_reputation";
inline constexpr const char* RES_ICON_SUBBRANCH_HP = "Subbranch_Heart_icon";

} // namespace GoodsResNameString

} // namespace quorin
