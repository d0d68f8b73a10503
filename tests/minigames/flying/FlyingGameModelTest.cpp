/*
 * Checks the flying game's rules by driving the model one step at a time, with no window or timer.
 * A play is prepared in a fixed order: the reset takes the row, BuildCourse lays out the pairs
 * from a random source the test supplies, and then the play is set running. Tick moves the map and
 * reports passes, payments, hits and the end in one outcome, while StepBody separately moves the
 * flyer under gravity. The course tests therefore place the flyer by hand, so that the pillars can
 * be checked without the physics.
 */
#include "minigames/flying/FlyingGameModel.h"
#include "config/vip/VipGameCfgs.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Model = FlyingGameModel;
// One physics step in seconds, so fifty steps make a second. Tick takes no time and moves the map
// by the same distance at each call.
constexpr float kStep = 0.02f;
constexpr int kCoinWorth = 3;

// The single parameter is where the first pair begins on the map. It and the marks, the pass
// counts that earn a spin, are text that the model has to parse.
VipGameCfg Row(int pillars, std::vector<std::string> marks = {}, std::vector<std::string> params = {"500"}) {
    VipGameCfg row;
    row.ID = Model::kGameID;
    row.Value = pillars;
    row.AddLotteryNumCondition = std::move(marks);
    row.GameParams = std::move(params);
    return row;
}

/// A course of `pillars` pairs whose gaps all sit at the same height, in play.
void Start(Model& model, const VipGameCfg& row, float random = 0.5f) {
    // BuildCourse takes no row, so the reset must come first to hand it over. Setting the flag
    // directly skips StartFlight and with it the hover: the map moves from the first Tick, while
    // gravity stays off and the flyer keeps the place a test gives him.
    model.ResetBeforeGameStart(&row, 1, kCoinWorth);
    model.BuildCourse([random] { return random; });
    model.gameIsRunning.Set(true);
}

/// Holds the flyer in the middle of the next pair's gap.
void HoldInGap(Model& model) {
    // Passed pairs leave this list, so it is empty after the last one, and front() on an empty
    // list is undefined.
    if (model.Pillars().empty())
        return;
    const auto& pair = *model.Pillars().front();
    const float middle = pair.GetBottomHeight(Model::kMapHeight) + pair.gapHeight / 2;
    // The position is the flyer's lower left corner, so half his height comes off to put his
    // centre on the middle of the gap.
    model.SetPlayer({Model::kPlayerStart.x, middle - Model::kPlayerSize.y / 2}, 0);
}

Model::TickOutcome TickInGap(Model& model) {
    HoldInGap(model);
    return model.Tick();
}

TEST(FlyingGameModelTest, TheCourseIsLaidOutFromTheRow) {
    Model model;
    const VipGameCfg row = Row(20);
    // A draw of 0 gives the lowest gap, with its foot at 0.2 of the map's height. Pairs follow the
    // first at steps of 450.
    Start(model, row, 0.0f);
    ASSERT_EQ(model.Pillars().size(), 20u);
    const auto& course = model.Course();
    EXPECT_FLOAT_EQ(course[0]->localPosFromStart, 500);
    EXPECT_FLOAT_EQ(course[1]->localPosFromStart, 950);
    EXPECT_FLOAT_EQ(course[2]->localPosFromStart, 1400);
    EXPECT_FLOAT_EQ(course[0]->gapPosY_01, 0.2f);
    EXPECT_TRUE(course[0]->hasCoin) << "0 is under the coin chance of one half";
    for (const auto& pair : course)
        EXPECT_EQ(pair->isLast, pair->index == 19);

    // Starting again on the same model replaces the course. This draw lies near the other end of
    // the range, where the gap comes close to 0.6, and is over the coin chance.
    Start(model, row, 0.99f);
    EXPECT_NEAR(model.Course()[0]->gapPosY_01, 0.6f, 0.01f);
    EXPECT_FALSE(model.Course()[0]->hasCoin);
    const auto& pair = *model.Course()[0];
    EXPECT_NEAR(pair.GetBottomHeight(Model::kMapHeight) + pair.gapHeight +
                    pair.GetTopHeight(Model::kMapHeight),
                Model::kMapHeight, 0.01f);

    // A first parameter that is no number starts the course at the line; a missing row keeps the last course.
    const VipGameCfg odd = Row(4, {}, {"far"});
    Start(model, odd);
    EXPECT_FLOAT_EQ(model.Course()[0]->localPosFromStart, 0);
    model.ResetBeforeGameStart(nullptr, 1, kCoinWorth);
    model.BuildCourse([] { return 0.5f; });
    EXPECT_EQ(model.Course().size(), 4u);
}

TEST(FlyingGameModelTest, TheFirstPairIsReachedAndPaidAfterSixteenTicks) {
    Model model;
    const VipGameCfg row = Row(20);
    Start(model, row);
    // The map moves 30 units a tick: fifteen ticks bring it to 450, still short of the pair, and
    // the sixteenth to 480, where the flyer reaches it.
    for (int tick = 1; tick <= 15; ++tick)
        EXPECT_EQ(TickInGap(model).paidPair, -1) << tick;
    EXPECT_EQ(TickInGap(model).paidPair, 0);
    EXPECT_EQ(model.vipCoins.Get(), kCoinWorth);
    EXPECT_TRUE(model.Course()[0]->isClaimCoins.Get());
    EXPECT_FLOAT_EQ(model.mapPosFromStart.Get(), 480);
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(TickInGap(model).paidPair, -1) << "each pair pays once";
    EXPECT_EQ(model.vipCoins.Get(), kCoinWorth);
}

TEST(FlyingGameModelTest, OnlyAStrictOverlapWithAPillarIsAHit) {
    // The gap in the middle of the map; the pair spans 500 to 600 on the map.
    struct Case {
        Vec2 pos;
        bool hit;
        const char* what;
    };
    // With gapPosY_01 at 0.5 the bottom pillar is half the map tall and the gap of 200 starts
    // there. The flyer is 64 wide, so at x 440 he reaches to 504 and only the height decides; at
    // 436 he ends exactly at 500 and merely touches.
    const float bottom = Model::kMapHeight / 2;
    const float top = bottom + 200;
    const Vec2 size = Model::kPlayerSize;
    for (const Case& test : {
             Case{{440, bottom}, false, "resting on the bottom pillar's edge"},
             Case{{440, bottom - 1}, true, "a pixel into the bottom pillar"},
             Case{{440, top - size.y}, false, "touching the top pillar's foot"},
             Case{{440, top - size.y + 1}, true, "a pixel into the top pillar"},
             Case{{436, 100}, false, "touching the pair's left side from before it"},
             Case{{437, 100}, true, "low, a pixel into the bottom pillar's side"},
             Case{{600, 100}, false, "low, just past the pair"},
             Case{{540, 3000}, true, "far above the map, over the top pillar"},
             Case{{540, bottom + 80}, false, "in the middle of the gap"},
         }) {
        Model::PillarPairInfo pair;
        pair.localPosFromStart = 500;
        pair.gapHeight = 200;
        pair.gapPosY_01 = 0.5f;
        EXPECT_EQ(pair.IsOverlaps(test.pos, size, Model::kMapHeight), test.hit) << test.what;
    }
}

TEST(FlyingGameModelTest, EveryPairPassedScoresAndTheMarksAddSpins) {
    Model model;
    const VipGameCfg row = Row(12, {"5", "10"});
    Start(model, row);
    int passes = 0;
    bool progressShownAtThree = false;
    // The last pair starts at 500 + 11 x 450 = 5450 and ends at 5550, which takes about 185 ticks
    // at 30 units each. The limit of 400 only keeps a play that fails to end from looping forever.
    for (int tick = 0; tick < 400 && model.gameIsRunning.Get(); ++tick) {
        const Model::TickOutcome outcome = TickInGap(model);
        if (outcome.passedPair < 0)
            continue;
        EXPECT_EQ(outcome.passedPair, passes) << "one pair a tick, in order";
        ++passes;
        // Marks are compared with the number of pairs passed, not with the index: the pair with
        // index 4 is the fifth pass and brings the first spin.
        EXPECT_EQ(outcome.addedSpin, passes == 5 || passes == 10);
        if (passes == 3) {
            EXPECT_EQ(model.GetNextLotteryCountNeedPillar(), 2);
            progressShownAtThree = true;
        }
        if (passes == 10)
            EXPECT_EQ(model.GetNextLotteryCountNeedPillar(), 0);
    }
    EXPECT_TRUE(progressShownAtThree);
    EXPECT_EQ(passes, 12);
    EXPECT_EQ(model.GetScore(), 1200);
    // One spin comes without any mark, and the marks at 5 and 10 add one each.
    EXPECT_EQ(model.GetLotteryCount(), 1 + 2);
    EXPECT_EQ(model.vipCoins.Get(), 12 * kCoinWorth) << "every pair reached pays, shown coin or not";
    EXPECT_TRUE(model.GetIsWin());
    EXPECT_FALSE(model.gameIsRunning.Get());
    ASSERT_EQ(model.GetAwards().size(), 1u);
    EXPECT_EQ(model.GetAwards()[0].goodsID, "goods_coin");
}

TEST(FlyingGameModelTest, HowTheFlightEnds) {
    Model model;
    const VipGameCfg row = Row(2);

    // Into a pillar: a hit, and the play is over.
    Start(model, row);
    for (int tick = 0; tick < 15; ++tick)
        TickInGap(model);
    // The map now stands at 450 and the next tick brings the pair to the flyer, who at height 10
    // is below the top of the bottom pillar.
    model.SetPlayer({Model::kPlayerStart.x, 10}, 0);
    Model::TickOutcome outcome = model.Tick();
    EXPECT_TRUE(outcome.hit);
    EXPECT_TRUE(outcome.ended);
    EXPECT_TRUE(model.playerIsHitCol.Get());
    EXPECT_FALSE(model.GetIsWin());
    EXPECT_FALSE(model.Tick().ended) << "a play ends once";

    // Onto the floor between pillars: over, without a hit.
    Start(model, row);
    // The first pair, at 500, is still too far off to be hit, so only the floor can end this play.
    model.SetPlayer({Model::kPlayerStart.x, 0}, 0);
    outcome = model.Tick();
    EXPECT_FALSE(outcome.hit);
    EXPECT_TRUE(outcome.ended);
    EXPECT_FALSE(model.GetIsWin());

    // Past the last pair and down on the floor in the same tick: the win comes first.
    Start(model, row);
    // Stops one tick short of passing the last pair: one pair is left, and one more map step would
    // bring the flyer's left edge to that pair's right edge.
    while (model.Pillars().size() > 1 || model.PlayerRect().min.x + model.scollMapSpeed <
                                             model.Pillars().front()->localPosFromStart + Model::kPillarWidth)
        TickInGap(model);
    model.SetPlayer({Model::kPlayerStart.x, 0}, 0);
    outcome = model.Tick(true);
    EXPECT_EQ(outcome.passedPair, 1);
    EXPECT_TRUE(model.GetIsWin());

    // Ended from the frame during the intro, before the first tick: once, and nothing runs after.
    model.ResetBeforeGameStart(&row, 1, kCoinWorth);
    model.BuildCourse([] { return 0.5f; });
    // A play is underway from the reset on, before the running flag is set, so FinishGame can end
    // it here. It returns true only for the call that really ends the play.
    EXPECT_TRUE(model.IsUnderway());
    EXPECT_TRUE(model.FinishGame(false));
    EXPECT_FALSE(model.IsUnderway());
    EXPECT_FALSE(model.FinishGame(false));
    EXPECT_FALSE(model.Tick().ended);
    EXPECT_FLOAT_EQ(model.mapPosFromStart.Get(), 0);

    // With the pillars off for testing, only the floor ends the flight.
    Start(model, row);
    // Seventeen ticks are one more than it takes to reach the first pair, so with the pillars on a
    // flyer this low would have been hit by then.
    for (int tick = 0; tick < 17; ++tick) {
        model.SetPlayer({Model::kPlayerStart.x, 20}, 0);
        EXPECT_FALSE(model.Tick(true).ended) << tick;
    }
    model.SetPlayer({Model::kPlayerStart.x, -1}, 0);
    EXPECT_TRUE(model.Tick(true).ended);
}

TEST(FlyingGameModelTest, AfterTheIntroTheFlyerHoversAndTheMapWaitsForTheFirstTap) {
    Model model;
    const VipGameCfg row = Row(2);
    model.ResetBeforeGameStart(&row, 1, kCoinWorth);
    model.BuildCourse([] { return 0.5f; });
    // StartFlight sets the play running but leaves the flyer hovering. The loop below covers two
    // seconds of physics, in which neither StepBody nor Tick may move anything.
    model.StartFlight();
    EXPECT_TRUE(model.gameIsRunning.Get());
    for (int tick = 0; tick < 100; ++tick) {
        model.StepBody(kStep);
        EXPECT_FALSE(model.Tick().ended) << tick;
    }
    EXPECT_TRUE(model.Hovering());
    EXPECT_FLOAT_EQ(model.PlayerPos().y, Model::kPlayerStart.y) << "no fall before the first tap";
    EXPECT_FLOAT_EQ(model.mapPosFromStart.Get(), 0) << "no pillar comes before the first tap";

    // The first tap does three things together: it ends the hover, turns gravity on and gives the
    // kick. From then on Tick moves the map.
    model.Fly();
    EXPECT_FALSE(model.Hovering());
    EXPECT_TRUE(model.GravityOn());
    EXPECT_FLOAT_EQ(model.PlayerVelocity(), 500);
    model.Tick();
    EXPECT_FLOAT_EQ(model.mapPosFromStart.Get(), model.scollMapSpeed);

    // Ended while it hovers: over, and a tap starts nothing.
    model.ResetBeforeGameStart(&row, 1, kCoinWorth);
    model.StartFlight();
    EXPECT_TRUE(model.FinishGame(false));
    EXPECT_FALSE(model.Hovering());
    model.Fly();
    EXPECT_FALSE(model.GravityOn());
}

TEST(FlyingGameModelTest, GravityPullsAndATapKicksUp) {
    Model model;
    const VipGameCfg row = Row(2);
    Start(model, row);
    const float startY = model.PlayerPos().y;
    for (int step = 0; step < 50; ++step)
        model.StepBody(kStep);
    EXPECT_FLOAT_EQ(model.PlayerPos().y, startY) << "no gravity before the intro ends";

    model.ToggleGravity(true);
    model.Fly();
    EXPECT_FLOAT_EQ(model.PlayerVelocity(), 500) << "an impulse of 5 on a mass of 1, in canvas pixels";
    float highest = startY;
    int stepsToTop = 0;
    // Forty steps are 0.8 s, longer than the rise of about 0.25 s and the equally long fall back,
    // so the loop sees both the top and the flyer below his start.
    for (int step = 1; step <= 40; ++step) {
        model.StepBody(kStep);
        if (model.PlayerPos().y > highest) {
            highest = model.PlayerPos().y;
            stepsToTop = step;
        }
    }
    // v² / 2g with g = 9.81 x 2 units a second², a unit being 100 pixels.
    EXPECT_NEAR(highest - startY, 500.0f * 500 / (2 * 1962), 12);
    EXPECT_NEAR(stepsToTop * kStep, 500.0f / 1962, 0.03);
    EXPECT_LT(model.PlayerPos().y, startY) << "and falls back past where it was";

    // A tap resets the fall before the kick; the top of the map holds the flyer in view.
    model.Fly();
    EXPECT_FLOAT_EQ(model.PlayerVelocity(), 500);
    // Five steps last 0.1 s and gain about 40 pixels a tap, so sixty taps would climb some 2400
    // pixels if nothing held him.
    for (int tap = 0; tap < 60; ++tap) {
        model.Fly();
        for (int step = 0; step < 5; ++step)
            model.StepBody(kStep);
    }
    EXPECT_LE(model.PlayerPos().y + Model::kPlayerSize.y, Model::kMapHeight);

    model.FinishGame(false);
    model.Fly();
    EXPECT_FLOAT_EQ(model.PlayerVelocity(), 0) << "no kick once the play is over";
}

} // namespace
} // namespace quorin
