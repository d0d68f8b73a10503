/*
 * Steps the fishing model by hand, without window or timer, through its cycle: wait, tremble,
 * bite, reeling, and the catch or loss that leads to the next wait. Start fixes the random
 * numbers, so each phase has a known length, and TickUntil measures it in ticks of a tenth of a
 * second. OnClick is both the strike and the reeling tap, depending on the state. Other tests
 * cover the row's tuning, the end of the play and the spins earned by catches.
 */
#include "minigames/fishing/FishingGameModel.h"
#include "config/vip/VipGameCfgs.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Model = FishingGameModel;
using State = Model::FishingActionState;
constexpr float kTick = Model::kTick;
// What one paying catch brings; it is handed to onPickFish and added to vipCoinsCount.
constexpr int kCoinWorth = 4;

// The parameters in order are the shortest and longest wait in seconds, the seconds allowed for
// the player's part, and the taps that land a fish. Value is the length of the play in seconds,
// and the marks are numbers of catches that earn a spin.
VipGameCfg Row(std::vector<std::string> params = {"1", "3", "1.5", "6"},
               std::vector<std::string> marks = {}) {
    VipGameCfg row;
    row.ID = Model::kGameID;
    row.Value = 45;
    row.GameParams = std::move(params);
    row.AddLotteryNumCondition = std::move(marks);
    return row;
}

/// A play under way whose random numbers are all `random`: with 0, the shortest wait, no tremble and a
/// paying catch.
void Start(Model& model, const VipGameCfg& row, float random = 0) {
    // The row goes in by address, so the tests keep it in a named local that lives as long as the
    // play.
    model.ResetBeforeGameStart(&row, 1, kCoinWorth, [random] { return random; });
    // The reset alone does not set the play going; this flag does.
    model.gameIsRunning.Set(true);
}

/// Ticks until the state is `state`; the ticks it took, or -1.
int TickUntil(Model& model, State state, int most = 200) {
    // Ticks before it looks, so the smallest answer is 1 and a state already reached counts only
    // if it survives a tick. The default limit is 20 seconds of play.
    for (int tick = 1; tick <= most; ++tick) {
        model.Tick(kTick);
        if (model.actionState.Get() == state)
            return tick;
    }
    return -1;
}

TEST(FishingGameModelTest, TheRowTunesThePlayAndAShortRowKeepsTheTuning) {
    Model model;
    const VipGameCfg row = Row({"2", "2", "0.8", "7"});
    Start(model, row);
    EXPECT_FLOAT_EQ(model.countdown.Get(), 45);
    EXPECT_FLOAT_EQ(model.m_MinSecond, 2);
    EXPECT_FLOAT_EQ(model.m_PlayerHandleDuration, 0.8f);
    EXPECT_EQ(model.needClickToPick, 7);

    // Two entries are fewer than the four needed, so none is read and the 7 from the play before
    // stays in the same model.
    const VipGameCfg shortRow = Row({"1", "oops"});
    Start(model, shortRow);
    EXPECT_EQ(model.needClickToPick, 7) << "too few parameters keep the tuning";
    EXPECT_FLOAT_EQ(model.countdown.Get(), 45) << "but the length is the row's";

    // With four entries the row is read, and only the bad one turns into 0.
    const VipGameCfg odd = Row({"x", "3", "1.5", "6"});
    Start(model, odd);
    EXPECT_FLOAT_EQ(model.m_MinSecond, 0) << "a parameter that is no number reads as 0";
}

TEST(FishingGameModelTest, AFishComesTremblesBitesAndEscapesUnstruck) {
    Model model;
    const VipGameCfg row = Row();
    Start(model, row);
    // A wait of 1 s: it runs down over ten ticks and switches on the next.
    const int wait = TickUntil(model, State::Fishing_Slight);
    // Ten ticks for the second plus the one that switches make 11; the rounding of repeated float
    // steps can add one more.
    EXPECT_GE(wait, 11);
    EXPECT_LE(wait, 12);
    EXPECT_EQ(TickUntil(model, State::Fishing_Down), 1) << "a tremble of 0 s still shows for a tick";
    // The bite lasts 1.5 s, then the fish is gone without a loss.
    const int bite = TickUntil(model, State::NoFishing);
    // In the same way 1.5 seconds are 15 ticks plus the switching one.
    EXPECT_GE(bite, 16);
    EXPECT_LE(bite, 17);
    EXPECT_EQ(model.curGotFish.Get(), 0);

    // The longest tremble, 1 s, with the longest wait, 3 s.
    Start(model, row, 0.999f);
    // With 0.999 the wait is about 1 + 0.999 x 2 = 3 seconds, so 30 ticks and one to switch; the
    // tremble of about 1 second gives 11.
    EXPECT_NEAR(TickUntil(model, State::Fishing_Slight), 31, 1);
    EXPECT_NEAR(TickUntil(model, State::Fishing_Down), 11, 1);
}

TEST(FishingGameModelTest, TheButtonStrikesReelsAndCatches) {
    struct Case {
        State strikeIn;
        int taps;
        State then;
        const char* what;
    };
    for (const Case& test : {
             Case{State::Fishing_Slight, 0, State::Complete_Fail, "struck while the float only trembles"},
             Case{State::Fishing_Down, 5, State::Complete_Fail, "five taps of six, and the line gives"},
             Case{State::Fishing_Down, 6, State::Complete_Suc, "the sixth tap lands it"},
         }) {
        Model model;
        const VipGameCfg row = Row();
        // The high number makes the tremble long enough to strike in. The bite cases use 0, which
        // makes the catch a paying one.
        Start(model, row, test.strikeIn == State::Fishing_Slight ? 0.999f : 0);
        std::vector<int> catches;
        model.onPickFish = [&catches](int coins) { catches.push_back(coins); };
        ASSERT_GT(TickUntil(model, test.strikeIn), 0) << test.what;
        // This first click is the strike and does not count as reeling, so a catch takes 1 + 6
        // clicks in all.
        model.OnClick();
        if (test.strikeIn == State::Fishing_Down)
            EXPECT_EQ(model.actionState.Get(), State::FishingFinish_Battle) << test.what;
        for (int tap = 0; tap < test.taps; ++tap)
            model.OnClick();
        // Five taps do not fail at once; the loss comes when the time to reel runs out, within the
        // 40 ticks allowed.
        ASSERT_GT(TickUntil(model, test.then, 40), 0) << test.what;
        const bool caught = test.then == State::Complete_Suc;
        EXPECT_EQ(model.curGotFish.Get(), caught ? 1 : 0) << test.what;
        EXPECT_EQ(model.GetScore(), caught ? 200 : 0) << test.what;
        EXPECT_EQ(model.GetIsWin(), caught) << test.what << ": a play is a success from its first catch";
        // The callback runs once per catch with the coins it paid, and not at all for a loss.
        EXPECT_EQ(catches, caught ? std::vector<int>{kCoinWorth} : std::vector<int>{}) << test.what;
        EXPECT_EQ(model.vipCoinsCount.Get(), caught ? kCoinWorth : 0) << test.what;
        // Shown for 1.5 s, then the next wait.
        const int shown = TickUntil(model, State::NoFishing);
        // The result lasts 15 ticks, but the search above may have used one of them, hence the
        // lower bound of 14.
        EXPECT_GE(shown, 14) << test.what;
        EXPECT_LE(shown, 17) << test.what;
        // The tap count is cleared by the first tick of the new wait, not by the change of state.
        model.Tick(kTick);
        EXPECT_EQ(model.playerHitFish.Get(), 0) << test.what << ": a new wait starts the taps afresh";
    }
}

TEST(FishingGameModelTest, TheClockEndsThePlayAndLosesTheFishOnTheLine) {
    Model model;
    const VipGameCfg row = Row();
    Start(model, row);
    ASSERT_GT(TickUntil(model, State::Fishing_Down), 0);
    model.OnClick();
    // Less than one tick is left, so a single tick takes the clock to zero or below. The tick does
    // not end the play itself; FinishGame does, and it turns the fish on the line into a loss.
    model.countdown.Set(0.05f);
    model.Tick(kTick);
    EXPECT_LE(model.countdown.Get(), 0);
    EXPECT_TRUE(model.FinishGame());
    EXPECT_EQ(model.actionState.Get(), State::Complete_Fail);
    EXPECT_FALSE(model.gameIsRunning.Get());
    EXPECT_FALSE(model.FinishGame()) << "a play ends once";
    const float left = model.countdown.Get();
    model.Tick(kTick);
    model.OnClick();
    EXPECT_FLOAT_EQ(model.countdown.Get(), left) << "nothing moves once it is over";
    EXPECT_FALSE(model.GetIsWin()) << "a play that landed nothing is no success";

    // Stopped during the intro: over before it began.
    Model quiet;
    // No random source is given, as this play ends before its first tick. With no fish on the
    // line, the state is not changed to a loss.
    quiet.ResetBeforeGameStart(&row, 1, kCoinWorth, {});
    EXPECT_TRUE(quiet.FinishGame());
    EXPECT_EQ(quiet.actionState.Get(), State::NoFishing);
}

TEST(FishingGameModelTest, TheMarksAddSpinsAsTheCatchesReachThem) {
    Model model;
    const VipGameCfg row = Row({"1", "3", "1.5", "6"}, {"3", "5", "5"});
    Start(model, row);
    std::vector<int> spins;
    for (int fish = 1; fish <= 5; ++fish) {
        // AddSpinsForCatch looks at the current number of catches, so setting it stands in for
        // landing a fish. Mark 3 gives one spin at the third fish, and the double 5 gives two at
        // the fifth.
        model.curGotFish.Set(fish);
        spins.push_back(model.AddSpinsForCatch());
    }
    EXPECT_EQ(spins, (std::vector<int>{0, 0, 1, 0, 2})) << "a mark listed twice adds two";
    // The spin that the play starts with, plus the three earned.
    EXPECT_EQ(model.GetLotteryCount(), 1 + 3);
    ASSERT_EQ(model.GetAwards().size(), 1u);
    EXPECT_EQ(model.GetAwards()[0].goodsID, "goods_coin");
}

TEST(FishingGameModelTest, TappingWheneverTheRodWaitsForATapCatchesEveryFish) {
    // What the developer's auto mode does: a tap on every tick that a strike or a reel would count.
    Model model;
    const VipGameCfg row = Row();
    Start(model, row, 0.5f);
    int tapped = 0;
    // At 0.5 a fish takes about 2 seconds of waiting, 0.5 of trembling, 0.7 of taps at one per
    // tick and 1.5 of result, 4.7 in all. That makes about nine in 45 seconds, so the bound of
    // five below leaves room.
    while (model.countdown.Get() > 0) {
        model.Tick(kTick);
        EXPECT_NE(model.actionState.Get(), State::Complete_Fail) << "after " << tapped << " taps";
        if (model.WaitsForATap()) {
            model.OnClick();
            ++tapped;
        }
    }
    EXPECT_GT(model.curGotFish.Get(), 5);
    // A strike and six reels a fish; the clock may stop one on the line.
    EXPECT_GE(tapped, model.curGotFish.Get() * (1 + 6));
    // Nine fish, for example, need at least 63 taps, and an unfinished tenth can add at most six.
    EXPECT_LT(tapped, (model.curGotFish.Get() + 1) * (1 + 6));
    model.gameIsRunning.Set(false);
    EXPECT_FALSE(model.WaitsForATap()) << "nothing to tap once the play stops";
}

} // namespace
} // namespace quorin
