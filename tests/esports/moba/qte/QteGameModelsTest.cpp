/*
 * Drives four small game models (baron, turret, grass, ult) without any view and checks their
 * rules by number. A test fills a model from a list of text parameters and a degree through
 * ResetModel, starts it, then advances it by hand with a fixed time step, passing presses in
 * between ticks. Results are read from the tick's return value and from the model's public fields,
 * which some tests also overwrite to reach an exact state. The grass model draws its chances from
 * a Random passed in, so a fixed seed repeats a run.
 */
#include "engine/base/Random.h"
#include "esports/moba/qte/baron/MOBAQteBaronGameModel.h"
#include "esports/moba/qte/grass/MOBAQteGrassGameModel.h"
#include "esports/moba/qte/turret/MOBAQteTurretGameModel.h"
#include "esports/moba/qte/ult/MOBAQteUltGameModel.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Fifty ticks make a second. Durations are measured by counting ticks, so the tests allow two or
// three steps of slack for rounding and for the tick on which an event is noticed.
constexpr float kStep = 0.02f;

// ---- Smite the baron ----

const std::vector<std::string> kSmite20 = {"20", "0"};

/// Runs the baron game, smiting at the first tick that finds the health at or below `pressAt`
/// (never when negative); returns the ticks played and the model at the end.
std::pair<int, MOBAQteBaronGameModel>
PlayBaron(float pressAt, const std::vector<std::string>& params = kSmite20, float degree = 0) {
    // Works on a fresh model and returns it by value, so the caller can inspect the final state
    // after the run.
    MOBAQteBaronGameModel model;
    model.ResetModel(degree, params);
    model.StartGame();
    int ticks = 0;
    // The cap of 10000 ticks, 200 s of game time, ends the loop even if the model never stops
    // running.
    while (model.isGameRunning && ticks < 10000) {
        // The press comes before the tick, so that same tick casts the smite. The condition stays
        // true on later ticks and Click is repeated, which is harmless because a second press
        // changes nothing.
        if (pressAt >= 0 && model.hpPercent <= pressAt)
            model.Click();
        model.MTick(kStep);
        ++ticks;
    }
    return {ticks, model};
}

// Damage is the first parameter plus the second times the degree: 8 + 14 * 0.5 = 15. Text that is
// not a number counts as 0, and so does a missing second parameter, which is why {"10"} gives 10
// even at degree 1.
TEST(BaronGameModel, SmiteDamageFollowsTheDegree) {
    struct Case {
        std::vector<std::string> params;
        float degree;
        float damage;
    } cases[] = {
        {{"8", "14"}, 0, 8}, {{"8", "14"}, 1, 22}, {{"8", "14"}, 0.5f, 15},
        {{"", "x"}, 1, 0},   {{"10"}, 1, 10},
    };
    for (const Case& c : cases) {
        MOBAQteBaronGameModel model;
        model.ResetModel(c.degree, c.params);
        EXPECT_FLOAT_EQ(model.disciplinaryKillPercent, c.damage) << c.degree;
        EXPECT_EQ(model.hpPercent, 100);
        EXPECT_FALSE(model.isGameRunning);
    }
}

// The boundary is inclusive: with a damage of 20, a smite at exactly 20 kills and one at 21 does
// not.
TEST(BaronGameModel, ASmiteWithinItsDamageKillsAndOneAboveWastesIt) {
    struct Case {
        float healthBeforeSmite;
        bool wins;
    } cases[] = {{20, true}, {19, true}, {0.5f, true}, {21, false}, {35, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.healthBeforeSmite);
        MOBAQteBaronGameModel model;
        model.ResetModel(0, kSmite20);
        model.StartGame();
        // A tick of no time drains nothing, so the smite meets exactly this health.
        model.hpPercent = c.healthBeforeSmite;
        model.Click();
        // Click only records the press; the smite is cast, and its result set, inside the next
        // tick.
        const auto first = model.MTick(0);
        EXPECT_TRUE(first.smiteCast);
        EXPECT_EQ(model.isWin, c.wins);
        EXPECT_EQ(model.handleState, c.wins ? MOBAQteBaronGameModel::QTEResult::KillTarget
                                            : MOBAQteBaronGameModel::QTEResult::NotKill);
        // A smite does not stop the game. After a miss at 35 the remaining 15 still has to drain
        // away, and reaching zero that way must not turn the loss into a win.
        while (model.isGameRunning)
            model.MTick(kStep);
        EXPECT_EQ(model.hpPercent, 0);
        EXPECT_EQ(model.isWin, c.wins) << "the health runs out, the result stays";
    }
}

// A negative `pressAt` means no press, so the whole bar drains: 2.67 s down to the smite damage of
// 20 and 0.13 s below it, about 140 ticks in all.
TEST(BaronGameModel, WithoutAPressTheHealthRunsOutAndTheGameIsLost) {
    const auto [ticks, model] = PlayBaron(-1);
    EXPECT_FALSE(model.isWin);
    EXPECT_FALSE(model.skillIsCD);
    // 80 % at 30 %/s, then 20 % at 150 %/s.
    const float seconds = 80.0f / 30 + 20.0f / 150;
    EXPECT_NEAR(ticks * kStep, seconds, 2 * kStep);
}

// The rate depends on whether health is above the smite damage, here 20. One tick takes 0.6 from
// 50 but 3 from 19; setting the health directly tests each rate without playing up to it.
TEST(BaronGameModel, BelowTheSmiteTheDrainIsFiveTimesFaster) {
    MOBAQteBaronGameModel model;
    model.ResetModel(0, kSmite20);
    model.StartGame();
    model.hpPercent = 50;
    model.MTick(kStep);
    EXPECT_FLOAT_EQ(model.hpPercent, 50 - kStep * 30);
    model.hpPercent = 19;
    model.MTick(kStep);
    EXPECT_FLOAT_EQ(model.hpPercent, 19 - kStep * 150);
}

// The kill and the end of the game are separate steps: the smite's tick reports the cast and sets
// the win, and only the following tick reports `finished`. A caller must keep ticking after the
// kill.
TEST(BaronGameModel, AKillThatLeavesExactlyZeroEndsOnTheNextTickAsAWin) {
    MOBAQteBaronGameModel model;
    model.ResetModel(0, kSmite20);
    model.StartGame();
    model.hpPercent = 20;
    model.Click();
    // A tick of no time drains nothing, so the smite meets exactly its damage.
    const auto first = model.MTick(0);
    EXPECT_TRUE(first.smiteCast);
    EXPECT_TRUE(model.isWin);
    EXPECT_EQ(model.hpPercent, 0);
    EXPECT_FALSE(first.finished);
    EXPECT_TRUE(model.MTick(kStep).finished);
    EXPECT_TRUE(model.isWin);
}

TEST(BaronGameModel, APressBeforeTheStartSmitesAtOnceAndASecondPressChangesNothing) {
    MOBAQteBaronGameModel model;
    model.ResetModel(0, kSmite20);
    // This press is kept, not dropped: the tick before the start leaves it pending, and the first
    // running tick casts it at nearly full health, where 20 damage cannot kill.
    model.Click();
    EXPECT_FALSE(model.MTick(kStep).smiteCast) << "not running yet";
    model.StartGame();
    EXPECT_TRUE(model.MTick(kStep).smiteCast);
    EXPECT_EQ(model.handleState, MOBAQteBaronGameModel::QTEResult::NotKill);
    // Health is still far above 20 here, so if the second press is ignored, the next tick takes
    // only the slow drain of 0.6.
    const float health = model.hpPercent;
    model.Click();
    EXPECT_FALSE(model.MTick(kStep).smiteCast);
    EXPECT_FLOAT_EQ(model.hpPercent, health - kStep * 30);
}

TEST(BaronGameModel, AWellTimedSmiteWinsAtEveryDegree) {
    for (const float degree : {0.0f, 0.5f, 1.0f}) {
        const std::vector<std::string> params = {"8", "14"};
        // The margins leave room for the drain between ticks. Above the mark a tick takes 0.6, so
        // a press at damage + 3 still lands above the damage; below it a tick takes 3, so a press
        // at damage - 1 comes before the bar is empty.
        const float damage = 8 + 14 * degree;
        EXPECT_TRUE(PlayBaron(damage - 1, params, degree).second.isWin) << degree;
        EXPECT_FALSE(PlayBaron(damage + 3, params, degree).second.isWin) << degree;
    }
}

// ---- Dive the tower ----

const std::vector<std::string> kTurret = {"1",  "0.8", "12", "-8",  "0.3", "0.5",
                                          "35", "15",  "12", "100", "100"};

// The colour time adds its step, 1 + 0.8 * degree, while the hit and the shot subtract theirs. The
// hit's step is negative, so it grows: 12 - (-8) * 0.5 = 16. The shot shrinks: 35 - 15 * 0.5 =
// 27.5. The delays, countdown and health do not depend on the degree.
TEST(TurretGameModel, TuningFollowsTheDegree) {
    struct Case {
        float degree;
        float colour, hit, shot;
    } cases[] = {{0, 1, 12, 35}, {1, 1.8f, 20, 20}, {0.5f, 1.4f, 16, 27.5f}};
    for (const Case& c : cases) {
        MOBAQteTurretGameModel model;
        model.ResetModel(c.degree, kTurret);
        EXPECT_FLOAT_EQ(model.towerTurnColorTimeDelay, c.colour);
        EXPECT_FLOAT_EQ(model.playerAttackPowerPercent, c.hit);
        EXPECT_FLOAT_EQ(model.enemyAttackPowerPercent, c.shot);
        EXPECT_FLOAT_EQ(model.playerAttackDelay, 0.3f);
        EXPECT_FLOAT_EQ(model.towerAttackDelay, 0.5f);
        EXPECT_FLOAT_EQ(model.maxCountdown(), 12);
        EXPECT_FLOAT_EQ(model.countDown.Get(), 12);
        EXPECT_EQ(model.playerHP, 100);
        EXPECT_EQ(model.towerEnemyHP, 100);
        EXPECT_FALSE(model.isTowerSafeBlue.Get());
    }
    MOBAQteTurretGameModel model;
    // The last two parameters are the two healths, read as whole numbers: "100.7" is cut to 100
    // and an empty text gives 0.
    model.ResetModel(0, {"1", "0", "2", "0", "0", "0", "0", "0", "5", "100.7", ""});
    EXPECT_EQ(model.playerHP, 100) << "a whole number is the part before the point";
    EXPECT_EQ(model.towerEnemyHP, 0);
}

TEST(TurretGameModel, ADiverThatStaysOutLosesAtTheCountdown) {
    MOBAQteTurretGameModel model;
    model.ResetModel(0, kTurret);
    model.StartGame();
    int ticks = 0;
    bool sniper = false;
    while (model.isGameRunning && ticks < 5000) {
        // The flag belongs to a single tick's result, so it is gathered over the whole run instead
        // of being read at the end.
        sniper |= model.MTick(kStep).sniperSkill;
        ++ticks;
    }
    EXPECT_NEAR(ticks * kStep, 12, 2 * kStep);
    EXPECT_TRUE(sniper);
    EXPECT_FALSE(model.isGameWin);
    EXPECT_EQ(model.playerHPPercent100.Get(), 100) << "the marksman's shot is the view's, 0.6 s later";
    EXPECT_EQ(model.enemyHPPercent100.Get(), 100);
    EXPECT_EQ(model.countDown.Get(), 0);
}

TEST(TurretGameModel, TheFirstTickTurnsTheTowerBlueAndItChangesAtItsRhythm) {
    MOBAQteTurretGameModel model;
    model.ResetModel(0, kTurret);
    model.StartGame();
    model.MTick(kStep);
    EXPECT_TRUE(model.isTowerSafeBlue.Get());
    // Starts at 1 for the tick that turned the tower blue. That tick is subtracted again below,
    // leaving about 50 ticks for the one-second colour time.
    int ticks = 1;
    while (model.isTowerSafeBlue.Get()) {
        model.MTick(kStep);
        ++ticks;
    }
    EXPECT_NEAR((ticks - 1) * kStep, 1.0f, 2 * kStep);
}

TEST(TurretGameModel, InRangeOfABlueTowerTheDiverHitsAtItsRhythmUnharmed) {
    MOBAQteTurretGameModel model;
    model.ResetModel(0, kTurret);
    model.StartGame();
    model.MTick(kStep); // blue now, for a second
    model.FlipInRange();
    int ticks = 0;
    while (model.enemyHPPercent100.Get() == 100) {
        model.MTick(kStep);
        ++ticks;
    }
    // The 0.3 s delay is about 15 ticks, well inside the blue second, so the tower cannot shoot
    // before the first hit takes 12 off 100.
    EXPECT_NEAR(ticks * kStep, 0.3f, 2 * kStep) << "the first hit comes one delay after the jump";
    EXPECT_FLOAT_EQ(model.enemyHPPercent100.Get(), 88);
    EXPECT_TRUE(model.playerAttacking.Get());
    EXPECT_EQ(model.playerHPPercent100.Get(), 100);
}

TEST(TurretGameModel, ARedTowerShootsADiverInRangeAtItsRhythm) {
    MOBAQteTurretGameModel model;
    model.ResetModel(0, kTurret);
    model.StartGame();
    model.MTick(kStep);
    while (model.isTowerSafeBlue.Get())
        model.MTick(kStep);
    // The diver enters only once the tower is red, so the wait counted below is the tower's own
    // 0.5 s delay, and one shot of 35 leaves 65.
    model.FlipInRange();
    int ticks = 0;
    while (model.playerHPPercent100.Get() == 100) {
        model.MTick(kStep);
        ++ticks;
    }
    EXPECT_NEAR(ticks * kStep, 0.5f, 2 * kStep)
        << "the first shot comes one delay after the tower turned red";
    EXPECT_FLOAT_EQ(model.playerHPPercent100.Get(), 65);
    EXPECT_TRUE(model.enemyIsAttacking.Get());
    // FlipInRange is a toggle, so this second call takes the diver out again. The attacking flag
    // is checked after another tick.
    model.FlipInRange();
    model.MTick(kStep);
    EXPECT_FALSE(model.enemyIsAttacking.Get()) << "out of range, out of danger";
}

TEST(TurretGameModel, DivingOnlyWhileBlueBringsTheTowerDown) {
    for (const float degree : {0.0f, 1.0f}) {
        MOBAQteTurretGameModel model;
        model.ResetModel(degree, kTurret);
        model.StartGame();
        int ticks = 0;
        while (model.isGameRunning && ticks < 5000) {
            // The colour is read after the tick, so the diver reacts one tick late; that is far
            // shorter than the 0.5 s a shot needs. At degree 0 the tower takes nine hits of 12, at
            // degree 1 five hits of 20.
            model.MTick(kStep);
            // A good player: in while blue, out as soon as it turns red.
            if (model.isTowerSafeBlue.Get() != model.isPlayerInTowerRange.Get())
                model.FlipInRange();
            ++ticks;
        }
        EXPECT_TRUE(model.isGameWin) << degree;
        EXPECT_EQ(model.playerHPPercent100.Get(), 100) << degree;
    }
}

TEST(TurretGameModel, WhenTheShotAndTheHitFallDueTogetherTheShotComesFirst) {
    MOBAQteTurretGameModel model;
    model.ResetModel(0, kTurret);
    model.StartGame();
    model.MTick(kStep);
    model.FlipInRange();
    model.isTowerSafeBlue.Set(false);
    // Keeps the tower red through the tick under test. With both attack timers at 0 and each side
    // one blow from death (10 against 35, 5 against 12), only the order inside the tick decides
    // the result.
    model.towerTurnColorTimer = 5;
    model.towerAttackTimer = 0;
    model.playerAttackCDTimer = 0;
    model.playerHPPercent100.Set(10);
    model.enemyHPPercent100.Set(5);
    model.MTick(kStep);
    EXPECT_FALSE(model.isGameRunning);
    EXPECT_FALSE(model.isGameWin);
    EXPECT_EQ(model.enemyHPPercent100.Get(), 5) << "the dead diver's hit is not applied";
}

TEST(TurretGameModel, PressesBeforeTheStartAreIgnoredAndAnEndedGameLeavesNoTimer) {
    MOBAQteTurretGameModel model;
    model.ResetModel(0, kTurret);
    model.FlipInRange();
    EXPECT_FALSE(model.isPlayerInTowerRange.Get());
    model.StartGame();
    // Thirty ticks are 0.6 s, so the tower is still blue when the diver goes in. The diver then
    // stays in range until the game ends, so the attack timers have been in use before they are
    // checked for zero.
    for (int i = 0; i < 30; ++i)
        model.MTick(kStep);
    model.FlipInRange();
    while (model.isGameRunning)
        model.MTick(kStep);
    EXPECT_EQ(model.towerTurnColorTimer, 0);
    EXPECT_EQ(model.towerAttackTimer, 0);
    EXPECT_EQ(model.playerAttackCDTimer, 0);
    const float health = model.enemyHPPercent100.Get();
    model.MTick(kStep);
    EXPECT_EQ(model.enemyHPPercent100.Get(), health) << "a late tick does nothing";
}

// ---- Find the enemy in the bushes ----

const std::vector<std::string> kGrass = {"6", "0.3", "0.5", "0.7"};

// A shake lasts 0.3 + 0.5 * degree seconds, so 0.55 at the middle degree. The countdown of 6 and
// the pause of 0.7 stay fixed, and a game starts with five bushes and one pick.
TEST(GrassGameModel, TuningFollowsTheDegree) {
    struct Case {
        float degree, shake;
    } cases[] = {{0, 0.3f}, {1, 0.8f}, {0.5f, 0.55f}};
    for (const Case& c : cases) {
        MOBAQteGrassGameModel model;
        model.ResetModel(c.degree, kGrass);
        EXPECT_FLOAT_EQ(model.hopeShakingTime, c.shake);
        EXPECT_FLOAT_EQ(model.countDown, 6);
        EXPECT_FLOAT_EQ(model.grassShakingDelay, 0.7f);
        EXPECT_EQ(model.grassList.size(), 5u);
        EXPECT_EQ(model.handleTimes, 1);
    }
}

TEST(GrassGameModel, ShakesAndPausesTakeTurnsAtTheirLengths) {
    Random random(3);
    MOBAQteGrassGameModel model;
    model.ResetModel(0, kGrass);
    model.StartGame();
    EXPECT_TRUE(model.MTickTime(kStep, random).shakeStarted) << "the first tick starts a shake";
    int shakeTicks = 0;
    // The tick that reports the stop is not counted, nor is the one that started the shake; 0.3 s
    // gives about 15 ticks, and the 0.7 s pause after it about 35.
    while (!model.MTickTime(kStep, random).shakeStopped)
        ++shakeTicks;
    EXPECT_NEAR(shakeTicks * kStep, 0.3f, 2 * kStep);
    int pauseTicks = 0;
    while (!model.MTickTime(kStep, random).shakeStarted)
        ++pauseTicks;
    EXPECT_NEAR(pauseTicks * kStep, 0.7f, 2 * kStep);
}

TEST(GrassGameModel, APickOnTheShakingBushWinsAndAnyOtherLoses) {
    for (const bool pickShaking : {true, false}) {
        Random random(5);
        MOBAQteGrassGameModel model;
        model.ResetModel(0, kGrass);
        model.StartGame();
        model.MTickTime(kStep, random);
        // Must abort the test on failure, because the next line dereferences the value.
        ASSERT_TRUE(model.shakingGrass);
        const int shaking = model.shakingGrass->index;
        // Adding 2 modulo 5 always gives a valid index other than the shaking one: 3 becomes 0 and
        // 4 becomes 1.
        const int pick = pickShaking ? shaking : (shaking + 2) % 5;
        const auto result = model.Pick(pick, random);
        EXPECT_TRUE(result.accepted);
        EXPECT_TRUE(result.finished);
        EXPECT_EQ(result.isWin, pickShaking);
        EXPECT_EQ(result.answer, shaking) << "the shaking bush holds the enemy";
        EXPECT_FALSE(model.isGameRuning);
        EXPECT_FALSE(model.Pick(shaking, random).accepted) << "only the first pick counts";
    }
}

TEST(GrassGameModel, APickWhileNothingShakesLosesAndShowsTheEnemyElsewhere) {
    // No tick has run when the pick is made, so no bush shakes and the answer is drawn at random.
    // Twenty seeds make it likely that a draw able to return the picked bush would be noticed.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        MOBAQteGrassGameModel model;
        model.ResetModel(0, kGrass);
        model.StartGame();
        const auto result = model.Pick(2, random);
        EXPECT_FALSE(result.isWin);
        EXPECT_NE(result.answer, 2);
        EXPECT_GE(result.answer, 0);
        EXPECT_LT(result.answer, 5);
    }
    Random random(1);
    MOBAQteGrassGameModel model;
    model.ResetModel(0, kGrass);
    // An index outside 0 to 4 is refused without using up the single pick. The game not having
    // started is not the reason, since a valid early pick is accepted.
    EXPECT_FALSE(model.Pick(-1, random).accepted);
    EXPECT_FALSE(model.Pick(5, random).accepted);
    EXPECT_EQ(model.handleTimes, 1);
}

TEST(GrassGameModel, APickBeforeTheStartIsSpentAndTheCountdownLosesTheGame) {
    Random random(2);
    MOBAQteGrassGameModel model;
    model.ResetModel(1, kGrass);
    // Accepted although the game has not started, and it uses up the only pick, so the run below
    // can end only by the 6 s countdown, about 300 ticks.
    const auto early = model.Pick(0, random);
    EXPECT_TRUE(early.accepted);
    EXPECT_FALSE(early.finished) << "it reports nothing";
    model.StartGame();
    int ticks = 0;
    bool finished = false;
    while (!finished && ticks < 1000) {
        finished = model.MTickTime(kStep, random).finished;
        ++ticks;
    }
    EXPECT_NEAR(ticks * kStep, 6, 2 * kStep);
    EXPECT_FALSE(model.isWin);
    EXPECT_EQ(model.grassShakingDelayTimer, 0) << "nothing carries over into the next game";
}

// ---- Dodge the ultimate arrow ----

const std::vector<std::string> kUlt = {"1.6", "0.7"};

// The delay starts at -1 so that a run that never reports its end differs from a win, which gives
// 0, and from a loss, which gives 2.
struct UltRun {
    bool isWin = false;
    bool judged = false;
    float resultDelay = -1;
    float seconds = 0;
};

/// Plays the arrow game, pressing at tick `pressTick` (or never).
UltRun PlayUlt(int pressTick, float degree = 0) {
    MOBAQteUltGameModel model;
    model.ResetModel(degree, kUlt);
    model.StartGame();
    UltRun run;
    for (int tick = 0; model.isGameRunning && tick < 10000; ++tick) {
        // Ticks count from 0, so a negative `pressTick` never matches. The press goes in before
        // the tick and therefore counts for a judgment made in that same tick.
        if (tick == pressTick)
            model.MOnClick();
        const auto result = model.MTick(kStep);
        run.judged |= result.judged;
        if (result.finished)
            run.resultDelay = result.resultDelay;
        run.seconds += kStep;
    }
    run.isWin = model.isGameWin;
    return run;
}

/// The tick at which the arrival is judged without a press.
int ArrivalTick(float degree) {
    // The returned number is the zero-based index of the judging tick, the same counting PlayUlt
    // uses, so tests can place a press relative to it.
    MOBAQteUltGameModel model;
    model.ResetModel(degree, kUlt);
    model.StartGame();
    int tick = 0;
    while (!model.MTick(kStep).judged)
        ++tick;
    return tick;
}

// Speed is 1.6 - 0.7 * degree, which gives 1.25 at the middle degree.
TEST(UltGameModel, TheArrowSlowsWithTheDegree) {
    struct Case {
        float degree, speed;
    } cases[] = {{0, 1.6f}, {1, 0.9f}, {0.5f, 1.25f}};
    for (const Case& c : cases) {
        MOBAQteUltGameModel model;
        model.ResetModel(c.degree, kUlt);
        EXPECT_FLOAT_EQ(model.arrowSpeedMul, c.speed);
        EXPECT_FLOAT_EQ(model.readyTime, 2);
        EXPECT_FLOAT_EQ(model.goldStateTimer, 0.5f);
    }
    // The tip, then the flight of 1 / speed.
    EXPECT_NEAR(ArrivalTick(0) * kStep, 2 + 1 / 1.6f, 3 * kStep);
    // At degree 1 this is 2 + 1.11 = 3.11 s, against 2 + 0.625 = 2.625 s at degree 0.
    EXPECT_NEAR(ArrivalTick(1) * kStep, 2 + 1 / 0.9f, 3 * kStep);
}

TEST(UltGameModel, OnlyAStasisThatMeetsTheArrowWins) {
    for (const float degree : {0.0f, 1.0f}) {
        SCOPED_TRACE(degree);
        const int arrival = ArrivalTick(degree);
        struct Case {
            int pressTick;
            bool wins;
        } cases[] = {
            {-1, false},           // no press
            {arrival - 30, false}, // 0.6 s early: the stasis is over
            {arrival - 20, true},  {arrival - 5, true},
            {arrival, true}, // in the judging tick, before the judgment
            {10, false},     // during the tip
        };
        // A press holds for 0.5 s, or 25 ticks, so one made 20 ticks before the arrival still
        // covers it and one made 30 ticks before does not. The press at tick 10 is spent long
        // before the 2 s tip ends.
        for (const Case& c : cases) {
            const UltRun run = PlayUlt(c.pressTick, degree);
            EXPECT_EQ(run.isWin, c.wins) << c.pressTick;
            EXPECT_TRUE(run.judged);
            EXPECT_FLOAT_EQ(run.resultDelay, c.wins ? 0.0f : 2.0f);
        }
    }
}

TEST(UltGameModel, APassThroughEndsWhenTheArrowHasLeft) {
    const int arrival = ArrivalTick(0);
    const UltRun run = PlayUlt(arrival - 3);
    EXPECT_TRUE(run.isWin);
    // Half of the pass-through scale, 1, at speed / scale per second: 2 / speed seconds.
    EXPECT_NEAR(run.seconds, (arrival + 1) * kStep + 2 / 1.6f, 3 * kStep);
}

TEST(UltGameModel, PressesBeforeTheStartAndSecondPressesAreIgnored) {
    MOBAQteUltGameModel model;
    model.ResetModel(0, kUlt);
    EXPECT_FALSE(model.MOnClick());
    model.StartGame();
    EXPECT_TRUE(model.MOnClick());
    EXPECT_TRUE(model.isGoldState.Get());
    EXPECT_FALSE(model.MOnClick());
    // Twenty-six ticks are 0.52 s, one tick past the stasis and still within the 2 s tip, so the
    // arrow plays no part in ending it.
    for (int i = 0; i < 26; ++i)
        model.MTick(kStep);
    EXPECT_FALSE(model.isGoldState.Get()) << "the stasis lasts half a second";
}

} // namespace
} // namespace quorin
