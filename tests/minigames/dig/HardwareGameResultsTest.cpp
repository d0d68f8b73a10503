#include "economy/goods/GoodsBagUtility.h"
#include "minigames/dig/HardwareGameResultPops.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorin {
namespace {

using HardwareGameResultsTest = GameTest;

std::int64_t CountOf(const std::string& goodsID) {
    return GoodsBagUtility::GetGoods(goodsID).GetGoodsCount();
}

TEST_F(HardwareGameResultsTest, AFullBoardPutsItsItemsAndItsChipsInTheBag) {
    // From the PC upgrade popup, with five more taps from an advert, every treasure dug out.
    Play(R"(enter
give goods_vip 100
tap Btn_PCLevelUp
until Pop_PCLevelUp
tap Dig
until GameView_HardwareGame 10
wait 2.5
tap Taps/More
until StackPop_HardwareAddInGameHandleTimes
tap StackPop_HardwareAddInGameHandleTimes/Body/Watch
until HouseAdvert
gone HouseAdvert 40
gone StackPop_HardwareAddInGameHandleTimes 5
dig
dig
dig
dig
until Pop_HardwareGameResultItems 10)");
    const auto items =
        PopManager::Instance().GetActive<Pop_HardwareGameResultItems>(PopName::Pop_HardwareGameResultItems);
    ASSERT_TRUE(items);
    const std::vector<DefaultGoods> found = items->GetGoods();
    ASSERT_FALSE(found.empty());
    std::map<std::string, std::int64_t> expected;
    for (const DefaultGoods& goods : found)
        expected.try_emplace(goods.goodsID, CountOf(goods.goodsID));
    for (const DefaultGoods& goods : found)
        expected[goods.goodsID] += goods.Count();

    Play("tap Pop_HardwareGameResultItems/Body/Claim\nuntil Pop_HardwareGameResultMaterial 10");
    for (const auto& [goodsID, count] : expected)
        EXPECT_EQ(CountOf(goodsID), count) << goodsID;

    const auto chips = PopManager::Instance().GetActive<Pop_HardwareGameResultMaterial>(
        PopName::Pop_HardwareGameResultMaterial);
    ASSERT_TRUE(chips);
    const std::int64_t total = chips->GetTotal();
    EXPECT_GT(total, 0);
    const std::int64_t before = GoodsBagUtility::Chip().GetGoodsCount();
    Play("tap Pop_HardwareGameResultMaterial/Close\ngone Pop_HardwareGameResultMaterial\ngone "
         "GameView_HardwareGame 10");
    EXPECT_EQ(GoodsBagUtility::Chip().GetGoodsCount(), before + total);
}

} // namespace
} // namespace quorin
