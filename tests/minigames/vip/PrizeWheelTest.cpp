/*
 * Spins the prize wheel through its popup and checks what it pays, when it can be closed and
 * whether its words fit. GenerateItem gives the wheel its prizes and its number of free spins. A
 * slot is claimed once, so eight spins empty the wheel, and the tests follow the spins by counting
 * claimed slots. The shapes suite runs its own test on three screen sizes.
 */
#include "config/vip/VipGameLotteryCfgs.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/text/Text.h"
#include "minigames/vip/LotteryGame.h"
#include "minigames/vip/LotteryItems.h"
#include "minigames/vip/Pop_VipGameLottery.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace quorin {
namespace {

class PrizeWheelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }
    static int Claimed(const LotteryGame& wheel) {
        return static_cast<int>(
            std::ranges::count_if(wheel.Slots(), [](const auto& slot) { return slot->IsClaimed(); }));
    }
};

TEST_F(PrizeWheelTest, FreeSpinsComeFirstThenAdvertsUntilEveryPrizeIsPaidOnce) {
    const Ref<Pop_VipGameLottery> popup = Pop_VipGameLottery::Open();
    // With two free spins, the close button is missing before the first and second spin and there
    // from the third on.
    popup->GenerateItem("Game1001", 2);
    Until("Pop_VipGameLottery");
    LotteryGame& wheel = popup->GetLottery();
    ASSERT_EQ(wheel.Slots().size(), 8u);

    std::map<std::string, std::int64_t> expected;
    for (const auto& slot : wheel.Slots())
        expected[slot->Award()->goodsID] += GoodsBagUtility::GetGoods(slot->Award()->goodsID).GetGoodsCount();
    for (const auto& slot : wheel.Slots())
        expected[slot->Award()->goodsID] += slot->Award()->Count();

    for (int spin = 1; spin <= 8; ++spin) {
        SCOPED_TRACE(spin);
        EXPECT_EQ(IsShown("Pop_VipGameLottery/Close"), spin > 2) << "the free spins must be spent first";
        Tap("Spin");
        // An advert plays before a paid spin.
        ASSERT_TRUE(WaitFor([&] { return wheel.IsLotterying() || Claimed(wheel) == spin; }, 60));
        // The eighth spin claims its prize without a run of the light, so what must be hidden
        // during a run is checked for the first seven only.
        if (spin < 8) {
            EXPECT_FALSE(IsShown("Spin"));
            EXPECT_FALSE(IsShown("Pop_VipGameLottery/Close")) << "while the light runs";
        }
        // The two waits stand half a second to each side of the run's end: the light must still be
        // going at the first look, and the prize claimed at the second.
        Wait(LotteryGame::kSpinSeconds - 0.5);
        EXPECT_TRUE(wheel.IsLotterying() || spin == 8) << "the last prize needs no run of the light";
        Wait(1);
        EXPECT_FALSE(wheel.IsLotterying());
        EXPECT_EQ(Claimed(wheel), spin);
    }
    EXPECT_FALSE(IsShown("Spin")) << "nothing is left to win";
    EXPECT_TRUE(IsShown("Pop_VipGameLottery/Close"));
    for (const auto& [goods, count] : expected) {
        EXPECT_EQ(GoodsBagUtility::GetGoods(goods).GetGoodsCount(), count) << goods;
        EXPECT_GT(GameDataManager::VipGameLotteryGetItemUserData().GetAlreadyNum(goods), 0) << goods;
    }
}

// Once "Geheimes Taktikbuch" stood on the wheel at 12 px beside names at 16.
TEST_F(PrizeWheelTest, EveryPrizeIsNamedAtAboutItsOwnSizeInEveryLanguage) {
    const Ref<Pop_VipGameLottery> popup = Pop_VipGameLottery::Open();
    popup->GenerateItem("Game1001", 1);
    Until("Pop_VipGameLottery");
    // One slot's label measures every prize: the names are put into it in turn, so no prize has to
    // be drawn onto the wheel first.
    Text& label = *popup->GetLottery().Slots().front()->GetNode().Find("Name")->Get<Text>();
    // The names are set at 16 px; 13 reads as the same size beside them, on a second line where it must.
    label.SetMinFontSize(13);
    for (const auto& [language, code] : kLanguageCodes) {
        // Changed before any name is read, because GetGoodsName answers in the language of the
        // moment.
        LanguageManager::Instance().ChangeLanguage(language);
        for (const VipGameLotteryCfg& prize : GameDataManager::VipGameLotteryCfgs().DesList()) {
            const std::optional<DefaultAward> award = prize.GenerateAward();
            if (!award)
                continue;
            label.SetText(award->GetGoodsName());
            EXPECT_FALSE(label.Overflows()) << code << ": " << award->GetGoodsName();
        }
    }
}

/// The same wheel on a phone's screen and in a landscape window.
class PrizeWheelShapesTest : public PrizeWheelTest, public ::testing::WithParamInterface<Vec2> {
protected:
    // Set in the constructor so that the size is in place before SetUp runs the game. GoogleTest
    // has the parameter ready by then. Deriving from the fixture above shares its helpers but does
    // not run its tests again.
    PrizeWheelShapesTest() { Options().game.screenSize = GetParam(); }
};

TEST_P(PrizeWheelShapesTest, EachPrizeIsToldWhereItCoversNoSlot) {
    const Ref<Pop_VipGameLottery> popup = Pop_VipGameLottery::Open();
    // Three free spins cover the three turns below, so no advert comes between and ten seconds are
    // enough for each claim.
    popup->GenerateItem("Game1001", 3);
    Until("Pop_VipGameLottery");
    LotteryGame& wheel = popup->GetLottery();
    for (const Ref<LotteryItems>& slot : wheel.Slots()) {
        const Ref<Node> label = slot->GetNode().Find("Name");
        ASSERT_TRUE(label) << "each prize has its name under its picture";
        EXPECT_EQ(label->Get<Text>()->GetShownText(), slot->Award()->GetGoodsName());
    }
    // Holds the orders of the slots won in earlier turns. The claimed count has just gone up by
    // one, so the claimed slot that is not in here is the new prize.
    std::set<int> claimedBefore;
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        Tap("Spin");
        ASSERT_TRUE(WaitFor([&] { return Claimed(wheel) == spin; }, 10));
        Wait(0.3); // the message has grown to its size
        // Wherever the prize is told, on the wheel or in the middle of the screen.
        std::vector<Ref<Node>> told = Sight::FindShown("Prize/Box");
        // Both places go into one list, so that a prize told twice fails as well as one not told
        // at all.
        std::ranges::copy(Sight::FindShown("CenterMessage/Box"), std::back_inserter(told));
        ASSERT_EQ(told.size(), 1u) << "the prize is told once";
        const auto newly = std::ranges::find_if(wheel.Slots(), [&claimedBefore](const auto& slot) {
            return slot->IsClaimed() && !claimedBefore.contains(slot->Order());
        });
        ASSERT_NE(newly, wheel.Slots().end());
        const Ref<LotteryItems> won = *newly;
        claimedBefore.insert(won->Order());
        const std::string name = won->Award()->GetGoodsName();
        ASSERT_FALSE(name.empty());
        const Ref<Text> words = told.front()->GetInChildren<Text>(Search::All);
        ASSERT_TRUE(words);
        // The name is demanded only of the wheel's own message; the one in the middle of the
        // screen just has to hold a text.
        if (!Sight::FindShown("Prize/Box").empty())
            EXPECT_NE(words->GetShownText().find(name), std::string::npos)
                << "the wheel tells the prize by its name: " << words->GetShownText();
        // World rectangles are compared, because the message and the slots hang in different parts
        // of the tree.
        const Rect message = told.front()->GetWorldRect();
        for (const Ref<LotteryItems>& slot : wheel.Slots())
            EXPECT_FALSE(slot->GetNode().GetWorldRect().Overlaps(message)) << slot->GetNode().GetName();
        EXPECT_FALSE(Until("FreeTimes").GetWorldRect().Overlaps(message));
    }
}

// Width to height is about 0.56, 1.78 and 0.75, so both upright and wide layouts are tried.
INSTANTIATE_TEST_SUITE_P(Shapes, PrizeWheelShapesTest,
                         ::testing::Values(Vec2{640, 1136}, Vec2{1280, 720}, Vec2{768, 1024}));

} // namespace
} // namespace quorin
