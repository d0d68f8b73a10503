#include "esports/moba/controller/MOBAController.h"
#include "characters/customers/CustomerController.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "esports/moba/map/MOBATeamThumbtack.h"
#include "esports/moba/popups/Pop_ESportsInMatch.h"
#include "esports/moba/popups/Pop_ESportsSelectMatch.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/window/Window_MOBA.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/GoodsItems.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/messages/UINotification.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

using MOBAControllerTest = GameTest;

/// Far above any squad, so that the ladder match is lost.
MOBALadderPerson Champion() {
    return std::make_shared<MOBALadderPersonModel>(false, "Champion", 1, 90000, 10, 10, 10, 10);
}

TEST_F(MOBAControllerTest, LeavingALostLadderMatchKeepsTheTournamentUnderWay) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch\ntap "
         "Pop_ESportsInMatch/Close\ngone Pop_ESportsInMatch");
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    ASSERT_TRUE(record.IsMatching());

    MOBAController::Instance().OpenLadderView(Champion(), 1, {});
    Play("tactic lose\nquicktime lose\nquicktime lose\nuntil Leave 120\ntap Leave\ngone Window_MOBA 10");
    EXPECT_TRUE(record.IsMatching());
    EXPECT_EQ(record.ExcutingMatcheID_, "match_1001");
    EXPECT_EQ(record.OrderTimes_, 1);
}

// A guest new to the cafe who came while a match was played waits a moment after it, until the gains of the
// claim have floated away. A popup that opens while they still float keeps its title in sight.
TEST_F(MOBAControllerTest, AfterAMatchTheHallsNewsWaitsAMomentAndTheGainsKeepClearOfAPopupsTitle) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch\ntap Start\n"
         "until Window_MOBA");
    CustomerController::Instance().SetCusCome("cus_1021");
    Play("tactic win\nquicktime win\nquicktime win\nuntil Claim 120\ntap Claim\ngone Window_MOBA 10");
    const Node& gains = *UIManager::Instance().GetNode().FindDescendant("UIFloatItems")->Find("Box");
    ASSERT_TRUE(gains.IsActiveInTree()) << "the experience gained still floats";
    // The window goes in the frame in which the match lets the queue go.
    Wait(0.1);
    Play("open Pop_Settings");
    const Node& settings = Until("Pop_Settings");
    EXPECT_FALSE(gains.GetWorldRect().Overlaps(settings.Find("Ribbon")->GetWorldRect()));
    EXPECT_TRUE(gains.IsActiveInTree());
    PopManager::Instance().Close(PopName::Pop_Settings);
    Wait(0.5);
    EXPECT_FALSE(PopManager::Instance().IsOpening(PopName::Pop_NewCusEnter)) << "the gains still float";
    Until("Pop_NewCusEnter", 3);
    EXPECT_FALSE(gains.IsActiveInTree());
}

// Over a tournament's awards the selection page says whether they are what the stage under way pays, what
// all its stages pay together, or what its practice once it is won may give.
TEST_F(MOBAControllerTest, TheSelectionPageSaysWhetherItsAwardsArePaidOrMayCome) {
    const auto heading = [this] {
        Play("open Pop_ESportsSelectMatch\nuntil Pop_ESportsSelectMatch");
        const Ref<ESportsSelectMatch_PagePrefab> page =
            PopManager::Instance()
                .GetActive<Pop_ESportsSelectMatch>(PopName::Pop_ESportsSelectMatch)
                ->Find("match_1001");
        return page->GetNode().FindDescendant("AwardsHeading")->Get<Text>()->GetText();
    };
    // The texts are read with the tables, once the logo is shown.
    Play("enter\ndismiss");
    const std::string mayCome = ToLanguage("UI_PopESporstSponsor_AwardsGrid_Topc");
    EXPECT_EQ(heading(), ToLanguage("UI_ESportsSelectMatch_AwardsTopic")) << "what all its stages pay";
    {
        // Coins among them, summed over the stages, as each other goods is.
        std::int64_t coins = 0;
        for (const ESportsMatchCfg_Matches& stage :
             GameDataManager::ESportsMatchCfgs().FindConfig("match_1001")->Matches)
            for (const DefaultAward& award : stage.GetAwards)
                if (award.GetGoodsID() == "goods_gold")
                    coins += award.Count();
        ASSERT_GT(coins, 0);
        const Ref<ESportsSelectMatch_PagePrefab> page =
            PopManager::Instance()
                .GetActive<Pop_ESportsSelectMatch>(PopName::Pop_ESportsSelectMatch)
                ->Find("match_1001");
        const std::vector<Ref<GoodsItems>>& cells =
            page->GetNode().FindDescendant("Awards")->Get<GoodsItemsGroup>()->GetCells();
        EXPECT_TRUE(std::ranges::any_of(cells, [&](const Ref<GoodsItems>& cell) {
            return cell && cell->GetNode().IsActiveInTree() && cell->GetGoods() &&
                   cell->GetGoods()->GetGoodsID() == "goods_gold" && cell->GetGoods()->Count() == coins;
        }));
    }
    Play("tap Enter\nuntil Pop_ESportsInMatch\ntap Pop_ESportsInMatch/Close\ngone Pop_ESportsInMatch");
    EXPECT_EQ(heading(), ToLanguage("UI_ESportsInMatch_AwardsTopic"));
    Play("tap Pop_ESportsSelectMatch/Close\ngone Pop_ESportsSelectMatch\nwon match_1001");
    EXPECT_EQ(heading(), mayCome);
}

// A won tournament's page and a stage played again list the practice's six prizes, more than a row of
// full-sized cells holds: each cell stays inside its frame, whole.
TEST_F(MOBAControllerTest, EveryPrizeOfThePracticeStaysInsideItsFrame) {
    const auto expectInside = [](const Node& row, const Node& frame, const char* where) {
        const std::vector<Ref<GoodsItems>>& cells = row.Get<GoodsItemsGroup>()->GetCells();
        ASSERT_EQ(cells.size(), 6u) << where;
        const Rect box = frame.GetWorldRect();
        constexpr float kSlack = 0.5f;
        for (const Ref<GoodsItems>& cell : cells) {
            const Rect at = cell->GetNode().GetWorldRect();
            EXPECT_TRUE(at.min.x >= box.min.x - kSlack && at.max.x <= box.max.x + kSlack &&
                        at.min.y >= box.min.y - kSlack && at.max.y <= box.max.y + kSlack)
                << where << ": " << cell->GetNode().GetName();
        }
    };
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch");
    // The stage under way was won once before, in a run that was then given up.
    GameDataManager::ESportsMatchUserData().WinMaxIndex =
        GameDataManager::ESportsMatchUserData().GetOrderTimes();
    const Ref<Pop_ESportsInMatch> stage =
        PopManager::Instance().GetActive<Pop_ESportsInMatch>(PopName::Pop_ESportsInMatch);
    stage->SetID("match_1001");
    Play("wait 0.1");
    const Node& pass = *stage->GetNode().FindDescendant("Pass");
    expectInside(*pass.FindDescendant("Awards"), *pass.FindDescendant("Frame"), "stage");

    Play("tap Pop_ESportsInMatch/Close\ngone Pop_ESportsInMatch\nwon match_1001\nopen "
         "Pop_ESportsSelectMatch\nuntil "
         "Pop_ESportsSelectMatch\nwait 0.1");
    const Ref<ESportsSelectMatch_PagePrefab> page =
        PopManager::Instance()
            .GetActive<Pop_ESportsSelectMatch>(PopName::Pop_ESportsSelectMatch)
            ->Find("match_1001");
    expectInside(*page->GetNode().FindDescendant("Awards"), *page->GetNode().FindDescendant("AwardsFrame"),
                 "page");
}

TEST_F(MOBAControllerTest, ALadderOpponentFieldsFiveNamedPlayers) {
    Play("enter\ndismiss");
    MOBAController::Instance().OpenLadderView(Champion(), 1, {});
    Until("Window_MOBA");
    for (int row = 1; row <= 5; ++row) {
        const Ref<Text> theirs = Until("LineUp/Rows/Row" + std::to_string(row) + "/Theirs").Get<Text>();
        ASSERT_TRUE(theirs);
        EXPECT_FALSE(theirs->GetShownText().empty()) << "row " << row;
    }
}

TEST_F(MOBAControllerTest, AClaimThatAnswersAfterTheWindowHasGonePaysOnce) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\ntactic win\nquicktime "
         "win\nquicktime win\nuntil Claim 120");
    const std::int64_t before = GameDataManager::ESportsMatchUserData().OrderTimes_;
    // The advert of the double claim is still up when the player leaves by the other button.
    Play("tap Double\nuntil HouseAdvert");
    MOBAController::Instance().CloseView();
    Play("gone Window_MOBA 10\ngone HouseAdvert 40\nwait 1");
    EXPECT_EQ(GameDataManager::ESportsMatchUserData().OrderTimes_, before + 1);
    EXPECT_FALSE(MOBAController::Instance().IsPlaying());
}

TEST_F(MOBAControllerTest, AQuickTimeResultThatIsStillWaitingEndsWithTheWindow) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\nuntil Window_MOBA");
    const Ref<Window_MOBA> window = MOBAController::Instance().GetWindow();
    ASSERT_TRUE(window);
    Node& root = Node::Create("FinishedGame", window->HandleBorad()->GameSlot());
    const auto completed = std::make_shared<bool>(false);
    MOBAController::Instance().ShowQTEEventResult(root, true, MOBARuneEnum::support,
                                                  Callback<>::Unowned([completed] { *completed = true; }), 2);
    MOBAController::Instance().CloseView();
    Play("gone Window_MOBA 10\nwait 5");
    EXPECT_FALSE(*completed) << "the banner never came up, and nothing ran on a closed window";
    EXPECT_TRUE(Sight::FindShown("MOBA_EventWinLose").empty()) << "no banner of a closed match";
}

TEST_F(MOBAControllerTest, TheFirstTurnsTacticsDecideWhichSideRunsFaster) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start");
    struct Case {
        const char* answer;
        bool blueAhead;
    };
    for (const Case& c : {Case{"win", true}, Case{"lose", false}}) {
        Play(std::string("tactic ") + c.answer + "\nwait 5");
        const MOBAModel& model = MOBAController::Instance().model();
        EXPECT_EQ(model.gameTurn.Get(), MOBAGameTurnState::Turn1_Running) << c.answer;
        EXPECT_GT(model.blueProgress.Get(), 0) << c.answer;
        EXPECT_EQ(model.blueProgress.Get() > model.redProgress.Get(), c.blueAhead) << c.answer;
        // The same stage again, from its first turn.
        MOBAController::Instance().MRetryGame();
    }
}

TEST_F(MOBAControllerTest, ThePinOfTheFasterSideFlaresUpAndBurnsUntilTheLeadIsGone) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\nuntil Window_MOBA");
    const Ref<Window_MOBA> window = MOBAController::Instance().GetWindow();
    ASSERT_TRUE(window);
    const auto flame = [&](const char* pin) {
        return std::string(window->GetNode()
                               .FindDescendant(std::string("Race/Track/") + pin + "/Boost")
                               ->Get<Animator>()
                               ->GetStateName());
    };
    const std::string idle(MOBATeamThumbtack::kEffectIdle);
    EXPECT_EQ(flame("BluePin"), idle);
    EXPECT_EQ(flame("RedPin"), idle);

    Play("tactic win\nwait 0.3");
    EXPECT_EQ(flame("BluePin"), MOBATeamThumbtack::kEffectStart);
    EXPECT_EQ(flame("RedPin"), idle);
    Play("wait 1");
    EXPECT_EQ(flame("BluePin"), MOBATeamThumbtack::kEffectLoop);
    EXPECT_TRUE(window->GetNode().FindDescendant("Race/Track/BluePin/Boost/Flame")->IsActiveInTree());

    // A retry starts the stage again with neither side ahead.
    MOBAController::Instance().MRetryGame();
    Play("wait 0.2");
    EXPECT_EQ(flame("BluePin"), idle);
    EXPECT_FALSE(window->GetNode().FindDescendant("Race/Track/BluePin/Boost/Flame")->IsActiveInTree());
    Play("tactic lose\nwait 1.5");
    EXPECT_EQ(flame("BluePin"), idle);
    EXPECT_EQ(flame("RedPin"), MOBATeamThumbtack::kEffectLoop);
}

TEST_F(MOBAControllerTest, APinStandsAtItsSidesShareOfTheBar) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\nuntil Window_MOBA");
    const Ref<Window_MOBA> window = MOBAController::Instance().GetWindow();
    ASSERT_TRUE(window);
    Node& track = *window->GetNode().FindDescendant("Race/Track");
    Node& pin = *window->GetNode().FindDescendant("Race/Track/BluePin");
    struct Case {
        float progress;
        float share;
    };
    for (const Case& c : {Case{0, 0}, Case{0.25f, 0.25f}, Case{1.3f, 1}, Case{-1, 0}}) {
        window->SetProgress(c.progress, 0);
        EXPECT_FLOAT_EQ(pin.GetAnchors().min.x, c.share) << c.progress;
        EXPECT_FLOAT_EQ(pin.GetAnchoredPosition().x, 0) << c.progress;
        EXPECT_NEAR(track.ToLocal(pin.GetPosition()).x, track.GetRect().min.x + c.share * track.GetSize().x,
                    0.5f)
            << c.progress;
    }
}

TEST_F(MOBAControllerTest, ABreakBetweenStagesThatRunsOutOffersTheMatchAndNoAdvert) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch");
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    ASSERT_TRUE(record.NextMatchCD_.SetIntoCD(3));
    const Ref<Pop_ESportsInMatch> pop =
        PopManager::Instance().GetActive<Pop_ESportsInMatch>(PopName::Pop_ESportsInMatch);
    ASSERT_TRUE(pop);
    pop->UpdateData();
    ASSERT_TRUE(Sight::ShowsText(ToLanguage("UI_ESportsInMatch_ButtonInCD_Ads")));

    // The popup stays open while the break runs out.
    Play("wait 4");
    EXPECT_TRUE(Sight::ShowsText(ToLanguage("UI_ESportsInMatch_Button")));
    Play("tap Start\nuntil Window_MOBA");
    EXPECT_TRUE(Sight::FindShown("HouseAdvert").empty()) << "no advert for a break that is over";
}

TEST_F(MOBAControllerTest, TournamentPagesSlideInByTheArrowsAndBySwipes) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\nwait 0.5");
    const Ref<Pop_ESportsSelectMatch> pop =
        PopManager::Instance().GetActive<Pop_ESportsSelectMatch>(PopName::Pop_ESportsSelectMatch);
    ASSERT_TRUE(pop);
    ASSERT_EQ(pop->GetFocusIndex(), 0);
    const auto pages = [] { return Sight::FindShown("Body/Pages/Page").size(); };
    ASSERT_EQ(pages(), 1U);

    Play("tap Body/Next\nwait 0.1");
    EXPECT_EQ(pop->GetFocusIndex(), 1);
    EXPECT_EQ(pages(), 2U) << "the old page slides out as the new one slides in";
    for (const Ref<Node>& page : Sight::FindShown("Body/Pages/Page"))
        EXPECT_LT(page->GetScale().x, 1) << "a page off the middle is drawn smaller";
    Play("wait 0.5");
    EXPECT_EQ(pages(), 1U);
    EXPECT_EQ(
        pop->Find(GameDataManager::ESportsMatchCfgs().DesList()[1].ID)->GetNode().GetAnchoredPosition().x, 0);

    struct Swipe {
        const char* drag;
        int page;
    };
    // A long swipe to the right goes back; a short one springs back; one to the left goes on.
    for (const Swipe& swipe : {Swipe{"drag 150 600 500 600", 0}, Swipe{"drag 320 600 370 600", 0},
                               Swipe{"drag 500 600 150 600", 1}, Swipe{"drag 150 600 500 600", 0}}) {
        Play(std::string(swipe.drag) + "\nwait 0.6");
        EXPECT_EQ(pop->GetFocusIndex(), swipe.page) << swipe.drag;
        EXPECT_EQ(pages(), 1U) << swipe.drag;
        const Ref<Node> shown = Sight::FindShown("Body/Pages/Page").front();
        EXPECT_EQ(shown->GetAnchoredPosition().x, 0) << swipe.drag;
        EXPECT_EQ(shown->GetScale().x, 1) << swipe.drag;
    }
}

TEST_F(MOBAControllerTest, TheHallsPopupsAndNewsWaitUntilThePlayerIsBackFromTheMatch) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch");
    // Asked for on the way in, while the transition still covers the screen.
    Play("tap Start\nwait 0.2");
    UIManager::Instance().GetNotification()->Add({"", "Fresh news from the hall", ""});
    const Ref<PopBase> queued = PopManager::Instance().Open(PopName::Pop_Mission);
    Play("until Window_MOBA\ntactic win\nwait 6");
    EXPECT_FALSE(queued->IsOpening()) << "no queued popup covers a running match";
    EXPECT_FALSE(Sight::ShowsText("Fresh news from the hall")) << "nor does the hall's news";

    // Both come once the player is back in the hall.
    Play("quicktime win\nquicktime win\nuntil Claim 120\ntap Claim\ngone Window_MOBA 10");
    Play("until Pop_Mission 10\ndismiss\nsees Fresh news from the hall");
}

// The tournament's final ends on its cup, claimed single when the cup is pressed away, with no advert to
// double it; a practice of the same stage ends on the ordinary panel with its advert.
TEST_F(MOBAControllerTest, TheFinalEndsOnTheCupWithoutAnAdvertAndItsPracticeOnTheOrdinaryPanel) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch");
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    const int final = GameDataManager::ESportsMatchCfgs().FindConfig("match_1001")->MatchesCount();
    record.SetOrderTimes(final);
    Play("tap Start\ntactic win\nquicktime win\nquicktime win\nuntil Trophy/Show/Hint 120\ngone Double 0\n"
         "gone Claim 0\nwait 3\ntap 320 600\ngone Window_MOBA 10");
    EXPECT_TRUE(record.MatchIsWin("match_1001"));
    EXPECT_FALSE(record.IsMatching());

    record.isPractice = true;
    record.PracticeMatcheID_ = "match_1001";
    record.PracticeOrderTimes_ = final;
    MOBAController::Instance().OpenView("match_1001", {});
    Play("until Window_MOBA\ntactic win\nquicktime win\nquicktime win\nuntil Claim 120\nuntil Double 0\n"
         "gone Trophy/Show/Hint 0\ntap Claim\ngone Window_MOBA 10");
    EXPECT_EQ(record.FindHistory("match_1001")->CompleteTimes, 1) << "a practice completes nothing";
    EXPECT_FALSE(record.isPractice);
}

// The ladder's own missions hear of a ladder match once its window has closed; a tournament's close says
// nothing to them.
TEST_F(MOBAControllerTest, OnlyALadderMatchAnnouncesItsEndAsItsWindowCloses) {
    Play("enter\ndismiss");
    const auto heard = std::make_shared<int>(0);
    MEventCentre::AddListener(MEventType::OnMOBALadderComplete_NoArgs,
                              Callback<>::Unowned([heard] { ++*heard; }));
    const auto lose =
        "tactic lose\nquicktime lose\nquicktime lose\nuntil Leave 120\ntap Leave\ngone Window_MOBA 10";
    Play(std::string("open Pop_ESportsSelectMatch\ntap Enter\ntap Start\n") + lose);
    EXPECT_EQ(*heard, 0);
    MOBAController::Instance().OpenLadderView(Champion(), 1, {});
    Play(lose);
    EXPECT_EQ(*heard, 1);
}

// A defeat's tip stands over the goods that a lost ladder match still pays; a lost tournament pays nothing,
// and its tip stands alone in the middle of the panel rather than over an empty gap.
TEST_F(MOBAControllerTest, ADefeatsTipStandsOverItsGoodsOrAloneInTheMiddleOfThePanel) {
    Play("enter\ndismiss");
    const auto lose = "tactic lose\nquicktime lose\nquicktime lose\nuntil Leave 120\nwait 1";
    for (const bool isLadder : {false, true}) {
        SCOPED_TRACE(isLadder ? "ladder" : "tournament");
        if (isLadder)
            MOBAController::Instance().OpenLadderView(Champion(), 1, {});
        else
            Play("open Pop_ESportsSelectMatch\ntap Enter\ntap Start");
        Play(lose);
        const Node& panel = *Until("Window_MOBA").FindDescendant("Result/Normal/Panel/Lose");
        const Rect title = panel.Find("Title")->GetWorldRect();
        const Rect tips = panel.Find("Tips")->GetWorldRect();
        const Rect buttons = panel.Find("Buttons/Leave")->GetWorldRect();
        const Node& goods = *panel.Find("AwardsFrame");
        EXPECT_EQ(goods.IsActive(), isLadder);
        const float above = title.min.y - tips.max.y;
        const float below = tips.min.y - buttons.max.y;
        EXPECT_GE(above, 0);
        if (isLadder) {
            const float frame = goods.GetWorldRect().Center().y;
            EXPECT_LT(frame, tips.min.y);
            EXPECT_GT(frame, buttons.max.y);
        } else {
            EXPECT_LT(std::abs(above - below), (above + below) / 3)
                << above << " above, " << below << " below";
        }
        Play("tap Leave\ngone Window_MOBA 10");
    }
}

// A game closed in the middle of a stage keeps the tournament where it was: the same stage waits, with no
// break to sit out and nothing won.
TEST_F(MOBAControllerTest, AGameClosedInTheMiddleOfAStageOffersThatStageAgain) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\ntactic win\nquicktime win\nwait "
         "2");
    ASSERT_TRUE(MOBAController::Instance().IsPlaying());
    Away(60);
    Play("enter\ndismiss");
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    EXPECT_EQ(record.ExcutingMatcheID_, "match_1001");
    EXPECT_EQ(record.OrderTimes_, 1);
    EXPECT_EQ(record.WinMaxIndex, 0);
    EXPECT_FALSE(MOBAController::Instance().IsPlaying());
    MOBAController::Instance().OpenSelectPop();
    Play("until Pop_ESportsInMatch\ntap Start\nuntil Window_MOBA");
    EXPECT_TRUE(Sight::FindShown("HouseAdvert").empty()) << "no break after a stage that was never won";
}

} // namespace
} // namespace quorin
