/*
 * Follows the arcade game of the day from its draw to the prize wheel. The popup draws a game and
 * keeps its id in the saved room data; the play button starts the controller registered under that
 * id and spends a try; the result handed back closes the game and opens the wheel with the spins
 * won. A fake game takes the part of the real one, so that a test can end a play when it likes.
 * Machines are bought before the popup opens, as they bear on which games can be drawn.
 */
#include "engine/controls/Button.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "minigames/vip/LotteryGame.h"
#include "minigames/vip/MiniGameController.h"
#include "minigames/vip/Pop_VipGameLottery.h"
#include "minigames/vip/Pop_VipRoomStartGame.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

/// Stands in for an arcade game: it opens, and ends when the test says so.
class FakeGame final : public ISubMiniGameController {
public:
    explicit FakeGame(std::string id = "Game1001") : m_ID(std::move(id)) {}

    // Holding a callback counts as being open, so visibility follows OpenView and Finish without a
    // flag of its own.
    bool GetViewIsVisible() const override { return static_cast<bool>(m_OnComplete); }
    std::string GameID() const override { return m_ID; }
    void OpenView(Callback<const MiniGamePlayResultModel&> onComplete) override { m_OnComplete = onComplete; }
    void CloseView() override { ++closed; }
    // The callback is taken out before it is called, so the game no longer counts as visible while
    // its result is being handled, and one opening reports one result.
    void Finish(int spins) { std::exchange(m_OnComplete, nullptr)({"Game1001", true, spins, 900}); }

    // A count and not a flag, so that a test can tell one closing from two.
    int closed = 0;

private:
    std::string m_ID;
    Callback<const MiniGamePlayResultModel&> m_OnComplete;
};

class VipStartGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    static void Own(std::initializer_list<const char*> machines) {
        for (const char* machine : machines)
            GameDataManager::HallDecorationUserData().AddDec(machine, false);
    }
    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }
    static VipRoomUserData& Room() { return GameDataManager::VipRoomUserData(); }

    // Waits half a second past the draw, because the tests look at the drawn id and the buttons
    // straight afterwards.
    void OpenAndDraw() {
        Pop_VipRoomStartGame::Open();
        Until("Pop_VipRoomStartGame");
        Wait(Pop_VipRoomStartGame::kDrawSeconds + 0.5);
    }
};

TEST_F(VipStartGameTest, DrawsTheGameOfTheDayAndAnotherForAnAdvert) {
    Own({"VIPDec_Bar_1001"});
    OpenAndDraw();
    EXPECT_EQ(Room().VipGameID, "Game1001") << "the one game there is";
    EXPECT_FALSE(IsShown("Redraw"));
    Play("tap Pop_VipRoomStartGame/Close\ngone Pop_VipRoomStartGame");

    // Now a second game can be drawn: its machine is bought and a controller answers to its id.
    // Opening the popup again still must not draw anew.
    Own({"VIPDec_Console_1001"});
    FakeGame bridge("Game1002");
    MiniGameController::Instance().Register(bridge);
    OpenAndDraw();
    EXPECT_EQ(Room().VipGameID, "Game1001") << "kept for the day";
    for (int redraw = 0; redraw < 4; ++redraw) {
        // With two games the id has to change at each redraw, 1001 to 1002 and back, so a draw
        // that gave the same game again would run into the time limit. The 30 seconds leave room
        // for the advert.
        const std::string before = Room().VipGameID;
        Tap("Redraw");
        ASSERT_TRUE(WaitFor([&] { return Room().VipGameID != before; }, 30));
        Wait(Pop_VipRoomStartGame::kDrawSeconds + 0.5);
        EXPECT_TRUE(IsShown("StartGameButton"));
    }
}

TEST_F(VipStartGameTest, ThePlayButtonIsInTheMiddleWhenItIsAloneAndBesideTheRedrawOtherwise) {
    // The horizontal centre in world coordinates, so that a button can be compared with the
    // popup's body.
    const auto middle = [this](std::string_view name) { return Until(name).GetWorldRect().Center().x; };
    Own({"VIPDec_Bar_1001"});
    OpenAndDraw();
    EXPECT_NEAR(middle("StartGameButton"), middle("Pop_VipRoomStartGame/Body"), 1)
        << "no hole where a redraw would be";
    Play("tap Pop_VipRoomStartGame/Close\ngone Pop_VipRoomStartGame");

    Own({"VIPDec_Console_1001"});
    FakeGame bridge("Game1002");
    MiniGameController::Instance().Register(bridge);
    OpenAndDraw();
    // The pair is centred as a whole: the point halfway between the left edge of one button and
    // the right edge of the other must meet the body's centre within 1. The two widths need not be
    // equal for that.
    const Rect play = Until("StartGameButton").GetWorldRect();
    const Rect redraw = Until("Redraw").GetWorldRect();
    EXPECT_LT(play.max.x, redraw.min.x) << "side by side, apart";
    EXPECT_NEAR((play.min.x + redraw.max.x) / 2, middle("Pop_VipRoomStartGame/Body"), 1);
}

TEST_F(VipStartGameTest, APlayCostsATryAndEndsAtThePrizeWheel) {
    Own({"VIPDec_Bar_1001"});
    OpenAndDraw();
    const int tries = Room().SurplusPlayGameNum;
    // No game is registered under this id, so the tap has nothing to start and the tries must stay
    // as they were. The drawn id is put back before the real play.
    Room().VipGameID = "Game1099";
    Tap("StartGameButton");
    Wait(1);
    EXPECT_EQ(Room().SurplusPlayGameNum, tries) << "nothing is spent on a game that is not in";
    Room().VipGameID = "Game1001";

    FakeGame game;
    MiniGameController::Instance().Register(game);
    Tap("StartGameButton");
    ASSERT_TRUE(WaitFor([&] { return game.GetViewIsVisible(); }, 10));
    EXPECT_TRUE(Pop_VipRoomStartGame::IsMiniGameRun());
    EXPECT_EQ(Room().SurplusPlayGameNum, tries - 1);
    Gone("Pop_VipRoomStartGame");

    // The result goes back through the callback given to OpenView: the run is over, the game gets
    // its one closing, and the three spins become free spins on the wheel.
    game.Finish(3);
    const Node& wheel = Until("Pop_VipGameLottery");
    EXPECT_FALSE(Pop_VipRoomStartGame::IsMiniGameRun());
    EXPECT_EQ(game.closed, 1);
    EXPECT_EQ(wheel.Get<Pop_VipGameLottery>()->GetLottery().RemainFreeTimes(), 3);
    EXPECT_TRUE(Room().VipGameID.empty()) << "the next opening draws again";
}

/// A prize's item card over the challenge leaves one ribbon and one close button to be seen or tapped: the
/// challenge waits under the card's shade, as dark as the one behind a popup alone, and the hall is dimmed
/// once. Closed, the card gives the challenge back as it was.
TEST_F(VipStartGameTest, AnItemCardOverTheChallengeLeavesOneRibbonAndOneCloseButtonLive) {
    Own({"VIPDec_Bar_1001"});
    OpenAndDraw();
    Node& challenge = Until("Pop_VipRoomStartGame");
    const std::string game = Room().VipGameID;
    const Node& close = *challenge.Find("Close");
    // The shade of each mask as drawn: its own colour, through its layer's fading.
    const auto shade = [](const Node& mask) {
        const Ref<CanvasGroup> group = mask.Get<CanvasGroup>();
        return mask.IsActiveInTree() ? mask.Get<Image>()->GetAlpha() * (group ? group->GetAlpha() : 1) : 0.0f;
    };
    const Node& queueMask = UIManager::Instance().popMask->GetNode();
    const Node& stackMask = UIManager::Instance().stackPopMask->GetNode();
    const float alone = shade(queueMask);
    // With no shade at all the comparisons below would hold for nothing, so a clear one is
    // demanded first.
    ASSERT_GT(alone, 0.5f);

    const std::vector<Ref<Node>> prizes = Sight::FindShown("Awards");
    ASSERT_FALSE(prizes.empty());
    ASSERT_GT(prizes.front()->Children().size(), 1U);
    // The second child is tapped, which is why more than one is demanded above.
    Tap(*Sight::FindTapPoint(prizes.front()->GetChild(1)));
    const Node& card = Until("StackPop_InBagItem");
    Wait(0.5);
    // Shades laid over each other multiply the light they let through: two of 0.7 would pass 0.3
    // times 0.3, or 0.09, and darken to 0.91. With the stack's mask as dark as a popup's alone,
    // the second check holds only if the queue's mask has faded to almost nothing.
    EXPECT_NEAR(shade(stackMask), alone, 0.01F) << "the challenge below reads as live as the card";
    EXPECT_NEAR(1 - (1 - shade(queueMask)) * (1 - shade(stackMask)), alone, 0.01F)
        << "the hall is dimmed twice";
    // Looked up inside the card, because the challenge has parts of the same names.
    for (const char* part : {"Ribbon", "Close"})
        EXPECT_TRUE(Sight::FindTapPoint(*card.Find(part)).has_value()) << part;
    EXPECT_FALSE(Sight::FindTapPoint(close).has_value()) << "the challenge's close takes a tap";

    Play("tap StackPop_InBagItem/Close\ngone StackPop_InBagItem\nwait 0.5");
    EXPECT_NEAR(shade(queueMask), alone, 0.01F);
    EXPECT_EQ(shade(stackMask), 0);
    for (const char* part : {"Ribbon", "Close"})
        EXPECT_TRUE(Sight::FindTapPoint(*challenge.Find(part)).has_value()) << part << " does not come back";
    EXPECT_EQ(Room().VipGameID, game);
}

} // namespace
} // namespace quorin
