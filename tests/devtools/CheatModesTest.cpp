/*
 * Runs two arcade game models without any screen and passes their cheat switches straight in as
 * arguments. Each model is reset from a small config row, started, and ticked by hand.
 */
#include "config/vip/VipGameCfgs.h"
#include "minigames/jumping/JumpingGameModel.h"
#include "minigames/stick/StickGameModel.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

constexpr float kFrame = 1.0f / 60;

VipGameCfg Row(const char* id, int value, std::vector<std::string> params) {
    VipGameCfg row;
    row.ID = id;
    row.Value = value;
    row.GameParams = std::move(params);
    return row;
}

// The panel's switches reach the arcade games as these arguments, in a developer build only.

TEST(CheatModesTest, TheSureStickAlwaysReachesTheNextPillarsCentre) {
    // The smallest, a middle and the largest draw place the next pillar at different distances, so
    // the cheat is tried at both ends of the range.
    for (const int draw : {0, 200, StickGameModel::kPillarDrawMax}) {
        StickGameModel model;
        const VipGameCfg row = Row("Game1002", 20, {"50", "10", "20", "0.3"});
        model.ResetBeforeStartGame(&row, 1);
        model.InitGame();
        model.CreateNextPillar(draw, false);
        model.isGameRunning.Set(true);
        // The first argument is the held press, the second the cheat. Two held ticks bring the
        // stick to the pillar's centre, and the tick with false releases it.
        model.Tick(true, true);
        model.Tick(true, true);
        EXPECT_EQ(model.playerStickLength.Get(), model.GetNextPillarDistance(true, true)) << draw;
        model.Tick(false, true);
        const auto outcome = model.OnMoveFinish(1);
        EXPECT_TRUE(outcome.landed) << draw;
    }
}

TEST(CheatModesTest, TheInvincibleJumperOutlivesABoxThatWouldKnockHimOff) {
    struct Case {
        bool godMode;
        bool dies;
    };
    for (const Case& test : {Case{false, true}, Case{true, false}}) {
        JumpingGameModel model;
        const VipGameCfg row = Row("Game1005", 25, {"20", "20"});
        // A fixed roll makes both runs meet the same box, so only the cheat can change the
        // outcome.
        model.roll = [] { return 1.0f; };
        // The box in motion, not the first one that waits for the first jump.
        model.firstBoxWait.reset();
        model.ResetBeforeGameStart(&row, 1, 640, 3);
        model.StartRunning();
        bool died = false;
        // Three seconds is about 180 frames; the loop stops early at the death.
        for (float elapsed = 0; elapsed < 3 && !died; elapsed += kFrame)
            died = model.MTick(kFrame, test.godMode).died;
        EXPECT_EQ(died, test.dies);
        EXPECT_EQ(model.isGameRunning.Get(), !test.dies);
    }
}

} // namespace
} // namespace quorin
