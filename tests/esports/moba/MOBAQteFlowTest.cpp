#include "core/base/Singleton.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/qte/MOBA_EventWinLose.h"
#include "esports/moba/window/Window_MOBA.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <array>

namespace quorin {
namespace {

/// A game that does nothing but report what the test tells it, through the match's own banner.
class StandInGame final : public Singleton<StandInGame>, public IMOBAQteController {
public:
    // Keeps the rune of the last view opened, even after that game has closed, which lets tests
    // ask for it at any later point. The spelling is the interface's, and the override has to
    // match it.
    MOBARuneEnum RuneTyoe() const override { return m_Rune; }
    Ref<Node> GetRoot() const override { return m_Root; }
    // Only stores the completion callback; nothing reports a result until Finish is called and its
    // banner runs the callback.
    void OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args, Callback<bool> onComplete) override {
        m_Rune = args.runeType;
        m_Root = Node::Create("StandInGame", viewParent);
        m_Root->Add<Image>().SetColor({0.2f, 0.6f, 0.3f, 1});
        m_OnComplete = std::move(onComplete);
        ++opened;
    }
    void StartGame() override { ++started; }
    // Needs an earlier OpenView, which supplies the root, the rune and the callback. The match
    // does not learn the result here but when the banner runs the lambda.
    void Finish(bool won) {
        MOBAController::Instance().ShowQTEEventResult(m_Root, won, m_Rune,
                                                      {this,
                                                       [this, won] {
                                                           // Takes the callback out and empties the member
                                                           // before calling it. If done leads to another
                                                           // OpenView on this same instance, the callback
                                                           // stored there is not wiped by a late reset.
                                                           const Callback<bool> done =
                                                               std::move(m_OnComplete);
                                                           m_OnComplete = {};
                                                           if (m_Root)
                                                               m_Root->Destroy();
                                                           done(won);
                                                       }},
                                                      1);
    }

    // Both counters only go up in this class, so a test that expects an exact count needs an
    // instance that has served no earlier game.
    int opened = 0;
    int started = 0;

private:
    MOBARuneEnum m_Rune = MOBARuneEnum::support;
    Ref<Node> m_Root;
    Callback<bool> m_OnComplete;
};

// Registered by address, so the singleton is fetched when the getter is called and not when it is
// registered.
IMOBAQteController& StandIn() {
    return StandInGame::Instance();
}

class MOBAQteFlowTest : public GameTest {
protected:
    // The swap happens in the constructor, which GoogleTest runs before SetUp, and is undone in
    // the destructor, which runs after TearDown even when an assertion has ended the test early.
    MOBAQteFlowTest() {
        for (std::size_t rune = 0; rune < m_Kept.size(); ++rune)
            m_Kept[rune] = MOBAQteRegistry::Replace(static_cast<MOBARuneEnum>(rune), &StandIn);
    }
    ~MOBAQteFlowTest() override {
        for (std::size_t rune = 0; rune < m_Kept.size(); ++rune)
            MOBAQteRegistry::Replace(static_cast<MOBARuneEnum>(rune), m_Kept[rune]);
    }

    // Indexed by the rune's numeric value, 0 to 3. Its size also bounds both loops, so a rune
    // beyond it would keep its own game.
    std::array<MOBAQteRegistry::Getter, 4> m_Kept{};
};

TEST_F(MOBAQteFlowTest, ATurnsGameIsIntroducedStartedByATapAndItsConfirmedResultSpeedsUpItsSide) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\ntactic draw");
    MOBAController& match = MOBAController::Instance();
    ASSERT_TRUE(
        WaitFor([&] { return match.model().gameTurn.Get() == MOBAGameTurnState::Turn2_Tactics; }, 60));
    StandInGame& game = StandInGame::Instance();
    EXPECT_EQ(game.opened, 1);
    // A Ref of the test's own, kept so that the last check can see the node gone after the game
    // has destroyed it.
    const Ref<Node> root = game.GetRoot();
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->IsActive()) << "hidden until the intro fades it in";

    Play("wait 4");
    EXPECT_TRUE(root->IsActive());
    EXPECT_EQ(game.started, 0) << "the game waits for the tap on the board";
    Play("tap HandleView/Card\nwait 1");
    EXPECT_EQ(game.started, 1);
    EXPECT_FALSE(match.GetWindow()->HandleBorad()->IsPlaying());

    game.Finish(true);
    Play("wait 2");
    const Ref<MOBA_EventWinLose> banner = root->GetInChildren<MOBA_EventWinLose>();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->IsWin());
    EXPECT_EQ(match.model().gameTurn.Get(), MOBAGameTurnState::Turn2_Tactics)
        << "until the banner is confirmed";
    // Taps a fixed point on the screen to confirm the banner, so it depends on where the layout
    // puts it.
    Play("tap 320 569\nwait 6");
    EXPECT_EQ(match.model().gameTurn.Get(), MOBAGameTurnState::Turn2_Running);
    EXPECT_EQ(match.model().tacticsResult, MOBAGameTacticsResult::PlayerWin);
    EXPECT_FALSE(root) << "the game closed its view";
}

/// While a game is introduced its card hides the whole game behind it: no word of the game shows through,
/// such as the first letters of its difficulty beside the ribbon.
TEST_F(MOBAQteFlowTest, TheIntroductionHidesTheWholeGameUntilTheTap) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\ntactic draw");
    MOBAController& match = MOBAController::Instance();
    ASSERT_TRUE(
        WaitFor([&] { return match.model().gameTurn.Get() == MOBAGameTurnState::Turn2_Tactics; }, 60));
    Play("wait 4");
    Node& shade = Until("Board/HandleView/Shade");
    const Rect game = Until("Board/GameSlot").GetWorldRect();
    // The intersection equals the game's rectangle only if the shade covers all of it.
    EXPECT_EQ(shade.GetWorldRect().Intersection(game), game);
    float alpha = shade.Get<Image>()->GetAlpha();
    // Multiplies the shade's own alpha by that of each CanvasGroup from the shade up to the top of
    // the tree. A single group at 0.5 would give 0.5 and let the game show through, though the
    // image itself is opaque.
    for (Ref<Node> node = Ref<Node>(shade); node; node = node->GetParent())
        if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>())
            alpha *= group->GetAlpha();
    EXPECT_EQ(alpha, 1.f);
}

TEST_F(MOBAQteFlowTest, TheTwoGamesOfAMatchAreOfTwoRunes) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\ntactic draw");
    MOBAController& match = MOBAController::Instance();
    StandInGame& game = StandInGame::Instance();
    std::vector<MOBARuneEnum> runes;
    for (const MOBAGameTurnState turn :
         {MOBAGameTurnState::Turn2_Tactics, MOBAGameTurnState::Turn3_Tactics}) {
        ASSERT_TRUE(WaitFor([&] { return match.model().gameTurn.Get() == turn; }, 90));
        // Read before Finish, while this turn's game is the last one opened; turn 3 will overwrite
        // it.
        runes.push_back(game.RuneTyoe());
        Play("wait 4\ntap HandleView/Card\nwait 1");
        game.Finish(false);
        Play("wait 3\ntap 320 569\nwait 3");
        EXPECT_EQ(match.model().tacticsResult, MOBAGameTacticsResult::EnemyWin);
    }
    ASSERT_EQ(runes.size(), 2u);
    EXPECT_NE(runes[0], runes[1]);
    // Two of the four runes have been played, which leaves two in the pool.
    EXPECT_EQ(match.model().QteTypePool.size(), 2u);
}

TEST_F(MOBAQteFlowTest, ALadderMatchOpensWithARuneDuelWhoseRuneNoGameRepeats) {
    Play("enter\ndismiss");
    MOBAController& match = MOBAController::Instance();
    // Ahead in every rune but support, behind there.
    const auto rival = std::make_shared<MOBALadderPersonModel>(false, "Rival", 500, 100, 0, 9, 0, 0);
    match.OpenLadderView(rival, 1, {});
    Play("tactic win");
    ASSERT_TRUE(
        WaitFor([&] { return match.model().gameTurn.Get() == MOBAGameTurnState::Turn1_Running; }, 20));
    EXPECT_EQ(match.model().tacticsResult, MOBAGameTacticsResult::PlayerWin);
    // The duel has used up one rune of four before the first turn runs, so three are left for the
    // later games.
    ASSERT_EQ(match.model().QteTypePool.size(), 3u);
    const MOBARuneEnum duel = MOBARuneEnum::operation;
    EXPECT_EQ(std::ranges::count(match.model().QteTypePool, duel), 0);
    StandInGame& game = StandInGame::Instance();
    ASSERT_TRUE(
        WaitFor([&] { return match.model().gameTurn.Get() == MOBAGameTurnState::Turn2_Tactics; }, 90));
    EXPECT_NE(game.RuneTyoe(), duel);
}

/// The ladder's opening asks with four answers, one for each rune, and all four stay on the board while they
/// swell and shrink, waiting for the player.
TEST_F(MOBAQteFlowTest, TheRuneDuelsFourAnswersStandOnTheBoard) {
    Play("enter\ndismiss");
    const auto rival = std::make_shared<MOBALadderPersonModel>(false, "Rival", 500, 100, 0, 9, 0, 0);
    MOBAController::Instance().OpenLadderView(rival, 1, {});
    // The situation is typed out before the answers come up.
    Play("wait 5");
    // Measured once, while the answers are measured anew at each step because their size keeps
    // changing.
    const Rect board = Until("Window_MOBA/Board").GetWorldRect();
    // Through a whole swell of the waiting answers.
    for (int step = 0; step < 16; ++step) {
        for (const char* answer :
             {"Answers/Answer1", "Answers/Answer2", "Answers/Answer3", "Answers/Answer4"}) {
            // The limit of 20 leaves time for an answer that has not come up yet when the first
            // step asks for it.
            const Rect rect = Until(answer, 20).GetWorldRect();
            EXPECT_EQ(board.Intersection(rect), rect) << answer << " at " << step;
        }
        // Sixteen steps of 0.1 sample the answers over about 1.6 of waiting.
        Play("wait 0.1");
    }
}

/// A lost match shows the emblem of the side that beat the team, whoever it was.
TEST_F(MOBAQteFlowTest, ADefeatShowsTheEmblemOfTheRivalWhoWon) {
    Play("enter\ndismiss");
    const auto rival = std::make_shared<MOBALadderPersonModel>(false, "Rival", 500, 100, 0, 9, 0, 0);
    MOBAController::Instance().OpenLadderView(rival, 1, {});
    Play("wait 1");
    const SpriteName theirs = Until("Window_MOBA/LineUp/Theirs").Get<Image>()->GetSpriteName();
    // Without this, a panel that had merely kept emblem_moonbean could pass the comparison below.
    EXPECT_NE(theirs.name, "emblem_moonbean") << "a rival of the ladder, not the first tournament's";
    // Looked up from the window while the match is still at its opening, so the defeat panel must
    // already carry the rival's emblem before any result is known.
    const Ref<Node> cloud = Until("Window_MOBA").FindDescendant("Result/Normal/Panel/Lose/Cloud");
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->Get<Image>()->GetSpriteName().name, theirs.name);
}

} // namespace
} // namespace quorin
