/*
 * Checks the archer game's rules on the model alone, without scene or window, by stepping it in
 * frames of a sixtieth of a second. A test resets the model with a config row, places an enemy,
 * sets the aim and shoots, or reports hits directly through SetHurt. After a hit,
 * CreateNewEnemyIfNeed decides who comes next, so the two are called in that order.
 */
#include "minigames/archer/ArcherGameModel.h"
#include "config/vip/VipGameCfgs.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Frame length in seconds, aim speed in degrees a second and arrow speed in units a second, shared
// by the tests.
constexpr float kFrame = 1.0f / 60;
constexpr float kAimSpeed = 45;
constexpr float kArrowSpeed = 900;

// The model is handed a pointer to the row, so each test keeps it in a named local while the model
// is in use.
VipGameCfg Row(int plainEnemies, std::vector<std::string> marks = {}) {
    VipGameCfg row;
    row.ID = "Game1001";
    row.Value = plainEnemies;
    row.AddLotteryNumCondition = std::move(marks);
    return row;
}

// Steps the arrow until it hits or is spent. It gives up after 200 frames, about 3.3 seconds, and
// then returns None, which no expected outcome matches.
ArcherGameModel::ArrowHit Fly(ArcherGameModel& model) {
    for (int frame = 0; frame < 200; ++frame)
        if (const auto hit = model.StepArrow(kFrame); hit != ArcherGameModel::ArrowHit::None)
            return hit;
    return ArcherGameModel::ArrowHit::None;
}

TEST(ArcherGameModelTest, TheAimSwingsBetweenItsBoundsSlowlyUntilTheFirstHit) {
    ArcherGameModel model;
    const VipGameCfg row = Row(3);
    model.ResetBeforeStartGame(ArcherGameModel::kBossHP, &row, 1);
    // Before the first hit: 18 degrees a second, so a tap 0.4 s after the line reaches the enemy's feet
    // (about 17 degrees) still finds him.
    for (int frame = 0; frame < 60; ++frame)
        model.StepAim(kFrame, kAimSpeed);
    EXPECT_NEAR(model.AimAngle(), kAimSpeed * ArcherGameModel::kFirstAimPace, 0.5f);
    // The late tap lands at 17.3 + 0.4 * 18 = 24.5 degrees, between the body and head angles of
    // the next test.
    model.SetAim(17.3f + 0.4f * kAimSpeed * ArcherGameModel::kFirstAimPace, false);
    model.SetEnemy(false, 1);
    model.Shoot(kArrowSpeed);
    EXPECT_NE(Fly(model), ArcherGameModel::ArrowHit::Expired) << "the late first tap hits";

    // Reporting a hit ends the slow opening pace, so the swing below runs at the full 45 degrees a
    // second.
    model.SetHurt(false, 0);
    model.SetAim(0, false);
    float highest = 0;
    float lowest = 100;
    // Then two whole swings, 70 degrees up and down at 45 a second, with the turns.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        model.StepAim(kFrame, kAimSpeed);
        highest = std::max(highest, model.AimAngle());
        // The aim starts at 0, which would pass as the lowest point at once. Skipping the first
        // second makes the value come from a real return; the seven seconds allow 315 degrees of
        // travel, and two full swings need 280.
        lowest = std::min(lowest, frame > 60 ? model.AimAngle() : lowest);
    }
    EXPECT_NEAR(highest, ArcherGameModel::kAimMax, 1);
    EXPECT_NEAR(lowest, ArcherGameModel::kAimMin, 1);
}

TEST(ArcherGameModelTest, TheAngleDecidesBetweenHeadBodyAndMiss) {
    struct Case {
        float degrees;
        ArcherGameModel::ArrowHit hit;
    };
    using enum ArcherGameModel::ArrowHit;
    // The angles run upwards through the outcomes: under the enemy, body, head, then over him.
    for (const Case& test : {Case{0, Expired}, Case{10, Expired}, Case{18, Body}, Case{20, Body},
                             Case{26, Head}, Case{28, Head}, Case{40, Expired}, Case{70, Expired}}) {
        // A fresh model for each angle keeps an earlier shot or hit from changing the next result.
        ArcherGameModel model;
        const VipGameCfg row = Row(3);
        model.ResetBeforeStartGame(ArcherGameModel::kBossHP, &row, 1);
        model.SetEnemy(false, 1);
        model.SetAim(test.degrees, false);
        model.Shoot(kArrowSpeed);
        EXPECT_EQ(Fly(model), test.hit) << test.degrees << " degrees";
    }
}

// One hit fells the plain enemy and three more the boss. The first is a head shot for 200 points
// and the others give 100 each, 500 in all.
TEST(ArcherGameModelTest, FourHitsWinAgainstOnePlainEnemyAndTheBoss) {
    ArcherGameModel model;
    const VipGameCfg row = Row(1);
    model.ResetBeforeStartGame(ArcherGameModel::kBossHP, &row, 1);
    model.SetEnemy(false, 1);

    auto outcome = model.SetHurt(/*isCrit=*/true, 0);
    EXPECT_TRUE(outcome.climb);
    EXPECT_FALSE(outcome.moveEnemy);
    EXPECT_EQ(model.CreateNewEnemyIfNeed(), ArcherGameModel::NextEnemy::Boss);
    EXPECT_EQ(model.EnemyLevel(), 2);

    for (int hit = 0; hit < 2; ++hit) {
        outcome = model.SetHurt(false, 0);
        EXPECT_TRUE(outcome.moveEnemy) << "the hurt boss climbs away";
        // The boss is only hurt, so he stays the current enemy and no new one is made.
        EXPECT_EQ(model.CreateNewEnemyIfNeed(), ArcherGameModel::NextEnemy::None);
    }
    // Three hits have climbed a ladder each; the killing hit must leave this at 3.
    EXPECT_EQ(model.curLadderInFloorIndex.Get(), 3);
    EXPECT_EQ(model.EnemyLevel(), 4);
    outcome = model.SetHurt(false, 5);
    EXPECT_TRUE(outcome.won);
    EXPECT_FALSE(outcome.climb) << "the killing hit does not scroll";
    EXPECT_EQ(model.curLadderInFloorIndex.Get(), 3);
    EXPECT_TRUE(model.GetIsWin());
    EXPECT_FALSE(model.gameIsRunning.Get());
    EXPECT_EQ(model.GetScore(), 200 + 3 * 100);
    // The second argument of SetHurt ends up in the awards: 0 for the first three hits and 5 for
    // the last.
    EXPECT_EQ(model.GetAwards().front().goodsCount, "5");
    // The play is already won, so a late call reporting a loss must not overturn it.
    EXPECT_FALSE(model.FinishGame(false)) << "a second finish is ignored";
    EXPECT_TRUE(model.GetIsWin());
}

TEST(ArcherGameModelTest, TheSecondAndFifthHitsEarnSpinsForMarksThreeAndSix) {
    ArcherGameModel model;
    // Ten plain enemies keep the boss out of the five hits made here.
    const VipGameCfg row = Row(10, {"3", "6"});
    model.ResetBeforeStartGame(ArcherGameModel::kBossHP, &row, 1);
    model.SetEnemy(false, 1);
    struct Step {
        int spins;
        int remain;
    };
    // After hit n the archer is at level n + 1. Hit 2 reaches 3 and earns a spin on top of the
    // starting one, with 0 remaining; hit 3 reaches 4, so 6 - 4 = 2 remain until the next mark.
    for (const Step& step : {Step{1, 1}, Step{2, 0}, Step{2, 2}, Step{2, 1}, Step{3, 0}}) {
        model.SetHurt(false, 0);
        model.CreateNewEnemyIfNeed();
        EXPECT_EQ(model.GetLotteryCount(), step.spins) << "after hit " << model.hitCombo.Get();
        EXPECT_EQ(model.GetNextAwardLadderRemain(), step.remain) << "after hit " << model.hitCombo.Get();
    }
}

TEST(ArcherGameModelTest, AnArrowThatHitsNothingIsSpentAfterItsLifeTime) {
    ArcherGameModel model;
    const VipGameCfg row = Row(3);
    model.ResetBeforeStartGame(ArcherGameModel::kBossHP, &row, 1);
    model.SetAim(60, false);
    model.Shoot(kArrowSpeed);
    int frames = 0;
    while (model.StepArrow(kFrame) == ArcherGameModel::ArrowHit::None)
        ++frames;
    // The loop does not count the step that ends the flight, hence frames + 1. The arrow is spent
    // one step after its life time is filled: a life of 1 second would take 60 + 1 = 61 steps.
    EXPECT_EQ(frames + 1, static_cast<int>(std::ceil(ArcherGameModel::kArrowLifeTime / kFrame)) + 1);
}

} // namespace
} // namespace quorin
