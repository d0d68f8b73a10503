/*
 * Plays whole digs through the real screens, from the hall and the PC upgrade popup to the board,
 * the result popups and the bag. Play runs a script with one command per line, and the tests then
 * read the controller, the views and the popups. The boards are mostly random, so expected amounts
 * are worked out from what a popup or the controller holds before anything is claimed. The digs
 * need their waits: the board ignores play until it has settled.
 */
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/text/Text.h"
#include "minigames/dig/GameView_HardwareGame.h"
#include "minigames/dig/HardwareGameController.h"
#include "minigames/dig/HardwareGameResultPops.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/progress/HardwareGameUserData.h"
#include "support/GameTest.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/views/GameViewManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorin {
namespace {

using HardwareGameResultsTest = GameTest;

// Reads the bag at the moment of the call, so a test must take its before value ahead of the
// claim.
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
    // Taken before the claim, because the claim moves on to the chips popup.
    const std::vector<DefaultGoods> found = items->GetGoods();
    ASSERT_FALSE(found.empty());
    // The same id can be found more than once. The first loop stores the bag's count once per id
    // and the second adds every find: an id held twice and found as 1 and 3 is expected at 2 + 1 +
    // 3 = 6.
    std::map<std::string, std::int64_t> expected;
    for (const DefaultGoods& goods : found)
        expected.try_emplace(goods.goodsID, CountOf(goods.goodsID));
    for (const DefaultGoods& goods : found)
        expected[goods.goodsID] += goods.Count();

    // Once the chips popup is up the items must already be in the bag; they do not wait for the
    // chips to be taken.
    Play("tap Pop_HardwareGameResultItems/Body/Claim\nuntil Pop_HardwareGameResultMaterial 10");
    for (const auto& [goodsID, count] : expected)
        EXPECT_EQ(CountOf(goodsID), count) << goodsID;

    const auto chips = PopManager::Instance().GetActive<Pop_HardwareGameResultMaterial>(
        PopName::Pop_HardwareGameResultMaterial);
    ASSERT_TRUE(chips);
    const std::int64_t total = chips->GetTotal();
    EXPECT_GT(total, 0);
    // Read after the items were claimed, so the difference at the end is the chip payment alone.
    const std::int64_t before = GoodsBagUtility::Chip().GetGoodsCount();
    // A plain take button beside the advert's double, as every reward card has.
    EXPECT_EQ(Until("Pop_HardwareGameResultMaterial/Body/Take/Normal/Label").Get<Text>()->GetShownText(),
              ToLanguage("UI_PopHardwareResultMaterial_Take"));
    Play("tap Pop_HardwareGameResultMaterial/Body/Take\ngone Pop_HardwareGameResultMaterial\ngone "
         "GameView_HardwareGame 10");
    // The plain button pays the total once, without the advert's doubling.
    EXPECT_EQ(GoodsBagUtility::Chip().GetGoodsCount(), before + total);
}

TEST_F(HardwareGameResultsTest, LeavingADigEarlyPaysNothingAndTheNextDigStartsOnAFreshBoard) {
    // Both digs of this test open with this script. It starts at the hall's button and has no
    // closing line break, so what follows must bring its own.
    const char* open = R"(tap Btn_PCLevelUp
until Pop_PCLevelUp
tap Dig
until GameView_HardwareGame 10)";
    Play(std::string("enter\ngive goods_vip 100\n") + open + "\nwait 2.5\ndig\nwait 2");
    HardwareGameController& game = HardwareGameController::Instance();
    // One dig command brings out one treasure. Without it the test would show only that an empty
    // dig pays nothing.
    ASSERT_EQ(game.DugTreasures().size(), 1u) << "one treasure in its slot before leaving";
    // Read after entry, when the play is already spent, so an equal value later means that leaving
    // neither returns it nor spends another.
    const float plays = GameDataManager::HardwareGameUserData().GetCurrentValue();
    const std::int64_t chips = GoodsBagUtility::Chip().GetGoodsCount();
    // Holds the items in the slots that are not chip pieces. If the treasure dug was a chip piece
    // the map is empty, and the chip count covers that case.
    std::map<std::string, std::int64_t> bag;
    for (const DefaultGoods& goods : game.GetGoods(false))
        bag.try_emplace(goods.goodsID, CountOf(goods.goodsID));

    // The hall opens, and no result comes up over it.
    Play("tap Back\ngone GameView_HardwareGame 10\nuntil Btn_PCLevelUp 10\nwait 2\n"
         "gone Pop_HardwareGameResultItems 0\ngone Pop_HardwareGameResultMaterial 0");
    EXPECT_FALSE(game.IsDigging());
    EXPECT_EQ(GameDataManager::HardwareGameUserData().GetCurrentValue(), plays)
        << "the play was spent on entry";
    EXPECT_EQ(GoodsBagUtility::Chip().GetGoodsCount(), chips);
    for (const auto& [goodsID, count] : bag)
        EXPECT_EQ(CountOf(goodsID), count) << goodsID;

    // The script begins at the hall's button, so whatever lies over the hall is dismissed first.
    Play(std::string("dismiss\n") + open);
    EXPECT_TRUE(game.DugTreasures().empty());
    EXPECT_EQ(game.HandleCount, HardwareGameController::MaxHandleCount);
    // Compared with each cell's own maximum, because a fresh board can mix soil of one hit point
    // with rock of two.
    for (const HardwareDigBoard::Cell& cell : game.Board().Cells())
        EXPECT_EQ(cell.CurHP(), cell.maxHP);
    const auto view =
        GameViewManager::Instance().GetActive<GameView_HardwareGame>(GameViewName::GameView_HardwareGame);
    ASSERT_TRUE(view);
    // The controller's cells say nothing about the drawing, so the soil of each must also be back
    // at full scale. GetCell gives nothing past the last cell, which ends the loop.
    for (int cell = 0; view->GetCell(cell); ++cell)
        EXPECT_GT(view->GetCell(cell)->Find("Soil")->GetScale().x, 0.99f) << cell;
    // The fresh dig plays to its end as any other.
    Play("wait 2.5\ndig miss 15\ngone GameView_HardwareGame 20");
}

// A part of two or four cells lay under the gaps between its cells, where it showed before a cell was dug.
TEST_F(HardwareGameResultsTest, ATreasureIsDrawnOnlyOnceACellOverItIsDug) {
    Play("enter\ngive goods_vip 100\ntap Btn_PCLevelUp\nuntil Pop_PCLevelUp\ntap Dig\nuntil "
         "GameView_HardwareGame 10");
    const auto view =
        GameViewManager::Instance().GetActive<GameView_HardwareGame>(GameViewName::GameView_HardwareGame);
    ASSERT_TRUE(view);
    // Swaps the random board for three parts of known sizes, 2 x 2, 2 x 1 and 1 x 2, each lying
    // under a gap between cells.
    view->StartGame(0,
                    {DefaultGoods("item2004", 1), DefaultGoods("item2003", 1), DefaultGoods("item2002", 1)});
    Wait(GameView_HardwareGame::kStartDelay + 0.5);
    // Looks the nodes up afresh at each call, so the checks before and after the tap both see the
    // current tree.
    const auto treasures = [this] { return Until("Board/Treasures", 0).GetChildren(); };
    ASSERT_EQ(treasures().size(), 3u);
    for (const Ref<Node>& treasure : treasures())
        EXPECT_FALSE(treasure->IsActive()) << treasure->GetName() << " shows before any dig";

    // The 2 x 2 part was passed first, so it is the front treasure, and its four overlaps are
    // indexes that the view's GetCell takes as well. The reference points into the controller's
    // board and holds only while that board stays in place.
    const HardwareDigBoard::Treasure& square = HardwareGameController::Instance().Board().Treasures().front();
    ASSERT_EQ(square.overlaps.size(), 4u);
    // The search can come back empty, so the point is asserted before it is used.
    const std::optional<Vec2> point = Sight::FindTapPoint(*view->GetCell(square.overlaps.front()));
    ASSERT_TRUE(point);
    Tap(*point);
    Wait(0.3);
    // The nodes must stand in the order of Treasures(), since the first node is taken for the
    // first treasure. No cell lies over two parts, so the tap may reveal just this one.
    EXPECT_TRUE(treasures().front()->IsActive()) << "a cell over it is dug";
    for (std::size_t other = 1; other < treasures().size(); ++other)
        EXPECT_FALSE(treasures()[other]->IsActive()) << treasures()[other]->GetName();
}

// The button for more digs looked ready while it answered nothing: as the board settled and once the digs ran
// out.
TEST_F(HardwareGameResultsTest, TheDigsLeftReadAsPlainNumbers) {
    Play("enter\ngive goods_vip 100\ntap Btn_PCLevelUp\nuntil Pop_PCLevelUp\ntap Dig\nuntil "
         "GameView_HardwareGame 10\nwait 2.5");
    const auto shown = [this] { return Until("Taps/Number").Get<Text>()->GetShownText(); };
    EXPECT_EQ(shown(), "15");
    // Six taps that find nothing still cost one each: 15 - 6 = 9.
    Play("dig miss 6\nwait 0.5");
    EXPECT_EQ(shown(), "9") << "as 15 and 10 read, with no leading zero";
}

TEST_F(HardwareGameResultsTest, TheButtonForMoreDigsLooksReadyOnlyWhileTheDigsCount) {
    struct Moment {
        const char* when;
        const char* play;
        bool ready;
    };
    Play("enter\ngive goods_vip 100\ntap Btn_PCLevelUp\nuntil Pop_PCLevelUp\ntap Dig\nuntil "
         "GameView_HardwareGame 10");
    // The moments follow one another in a single dig, so their order matters. The waits add up to
    // 2.5 seconds, by which time the board has settled, and the 15 misses then spend every tap.
    for (const Moment& moment :
         {Moment{"as the board settles", "wait 0.5", false}, Moment{"while the digs count", "wait 2", true},
          Moment{"once they have run out", "dig miss 15\nwait 0.3", false}}) {
        SCOPED_TRACE(moment.when);
        Play(moment.play);
        // The look and the behaviour are checked apart: the greyed part must be hidden exactly
        // when the button answers.
        EXPECT_EQ(Sight::FindShown("Taps/More/Disabled").empty(), moment.ready);
        const Ref<UIButton> more = Until("Taps/More").Get<UIButton>();
        ASSERT_TRUE(more);
        EXPECT_EQ(more->IsInteractable(), moment.ready);
    }
}

// A popup queued behind the PC upgrades came up over the board as the dig opened, and the digs ran under it.
TEST_F(HardwareGameResultsTest, APopupQueuedBehindThePCUpgradesWaitsUntilTheDigIsOver) {
    Play("enter\ngive goods_vip 100\ntap Btn_PCLevelUp\nuntil Pop_PCLevelUp");
    // The PC upgrade popup is still open, so this one has to queue. The reference is kept to ask
    // later whether it came up.
    const Ref<PopBase> queued = PopManager::Instance().Open(PopName::Pop_Mission);
    Play("tap Dig\nuntil GameView_HardwareGame 10\nwait 3");
    EXPECT_FALSE(queued->IsOpening()) << "no queued popup covers the board";
    // It comes once the player is back in the hall.
    Play("dig miss 15\ngone GameView_HardwareGame 20\nuntil Pop_Mission 10");
}

} // namespace
} // namespace quorin
