#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "playtest/Autoplayer.h"
#include "playtest/ChainSight.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/screens/ToTheFlagship.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace quorin {
namespace {

constexpr auto kChengDu = SubbranchCityOrderInMapEnum::ChengDu;
constexpr int kFloors = 5;

int FloorLevels() {
    int levels = 0;
    for (int floor = 0; floor < kFlagshipFloors; ++floor)
        if (const auto* front = Subbranch::GetCityStorefrontUserData(kChengDu, floor);
            front && front->hasBuild)
            levels += front->level;
    return levels;
}

/// On a visit the player raises a few floor levels whatever he holds, and beyond them spends what he holds
/// over his reserve, twice the next rival store, on more: a pile of diamonds goes on floors, not into his
/// purse, and what the stores ask stays in it.
class ChainFloorsTest : public GameTest, public testing::WithParamInterface<std::int64_t> {};

TEST_P(ChainFloorsTest, ThePlayerSpendsWhatHeHoldsOverHisReserveOnFloors) {
    Play(kToTheFlagship + "beaten ChengDu 8\n");
    // Five floors stand at level 10, their works done.
    auto& floors = Subbranch::GetCityUserData(kChengDu)->storefronts;
    floors.resize(std::max<std::size_t>(floors.size(), kFloors));
    for (int index = 0; index < kFloors; ++index)
        floors[static_cast<std::size_t>(index)] = {
            .level = 10, .index = index, .hasBuild = true, .id = "storefront_cafe"};
    const int before = FloorLevels();
    const std::int64_t held = GetParam();
    Play(Format("give goods_diamond {0}\n", held - GoodsBagUtility::Diamond().GetGoodsCount()));
    const std::int64_t reserve = chainplay::DiamondsInReserve(kChengDu);
    Autoplayer player(*this);
    // One visit.
    player.Play(150);

    const int raised = FloorLevels() - before;
    const std::int64_t left = GoodsBagUtility::Diamond().GetGoodsCount();
    if (held <= reserve) {
        EXPECT_LE(raised, chainplay::kFloorLevelsPerVisit) << "no more than the visit's first levels";
    } else {
        EXPECT_GT(raised, chainplay::kFloorLevelsPerVisit) << "the pile goes on floors";
        EXPECT_GE(left, reserve / 2) << "the next store's price stays in his purse";
    }
}

INSTANTIATE_TEST_SUITE_P(Held, ChainFloorsTest, testing::Values(60'000, 300'000));

/// Each city's rival stores stand on its map under their rows' names, which do not all spell the city as the
/// map does (Shenzhen's read "ShenZheng"): the player finds the first of each city's stores and names it in
/// the chain's line once his managers cannot take a duel.
class ChainCitiesTest : public GameTest {};

TEST_F(ChainCitiesTest, ThePlayerFindsTheFirstRivalStoreOfEveryCity) {
    std::string script = kToTheFlagship + "give goods_diamond 5000000\n";
    // Each city's stores all his, the next city's flagship bought on the map, and its flagship open.
    for (const auto& [before, city] :
         {std::pair{"ChengDu", "XiAn"}, {"XiAn", "WuHan"}, {"WuHan", "ShenZhen"}})
        script +=
            Format("rivals {0}\ntap Btn_Map\nuntil SubbranchMapView\nwait 3\ndismiss\n"
                   "tap City_{1}\nwait 3\ntap BuyFlagship\nwait 3\ndismiss\ntap City_{1}\nwait 4\ndismiss\n",
                   before, city);
    Play(script);
    ASSERT_EQ(chainplay::NewestCity(), SubbranchCityOrderInMapEnum::ShenZhen);
    const auto printed = std::make_shared<std::ostringstream>();
    Options().out = printed;
    Autoplayer player(*this);
    player.Play(200);
    // He takes on its first store, and names the one whose duel his managers cannot take.
    EXPECT_THAT(printed->str(), testing::ContainsRegex("chain stores: .*; rival [0-9]+ waits"));
}

} // namespace
} // namespace quorin
