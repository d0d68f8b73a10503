#include "config/moba/NewMOBAGameSettings.h"
#include "engine/base/Random.h"
#include "esports/moba/qte/baron/MOBAQteBaronGameModel.h"
#include "esports/moba/qte/grass/MOBAQteGrassGameModel.h"
#include "esports/moba/qte/turret/MOBAQteTurretGameModel.h"
#include "esports/moba/qte/ult/MOBAQteUltGameModel.h"
#include "save/GameDataManager.h"
#include "support/SavedGameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// The shipped tuning must leave every quick-time game a test of skill at every degree: won by a player who
// times the tap, lost by one who does not, with a window that a hand can hit.

constexpr float kTick = 0.02f;
// From the hardest to the easiest; 1/3 is the "difficulty 167 %" of a team a little weaker than its rival.
constexpr float kDegrees[] = {0.0f, 1.0f / 3.0f, 0.5f, 1.0f};

class QteShippedTuningTest : public SavedGameTest {
protected:
    const NewMOBAGameSetting& Settings() const { return GameDataManager::MOBAGameSetting(); }
};

/// Ticks of the baron game at which a press wins.
int BaronWinningTicks(const std::vector<std::string>& params, float degree) {
    int winning = 0;
    for (int pressTick = 0; pressTick < 400; ++pressTick) {
        MOBAQteBaronGameModel model;
        model.ResetModel(degree, params);
        model.StartGame();
        for (int tick = 0; model.isGameRunning; ++tick) {
            if (tick == pressTick)
                model.Click();
            model.MTick(kTick);
        }
        winning += model.isWin ? 1 : 0;
    }
    return winning;
}

TEST_F(QteShippedTuningTest, TheSmiteHasAWindowAHandCanHitAndAnEarlySmiteLoses) {
    for (const float degree : kDegrees) {
        const int winning = BaronWinningTicks(Settings().QTEBaronParams, degree);
        // The bar is watched for two seconds and met at its mark: a hand with a mouse, through a picture
        // that lags a frame or two behind, lands within about a tenth of a second either side.
        EXPECT_GE(winning * kTick, 0.22f) << degree;
        EXPECT_LE(winning * kTick, 0.5f) << degree;
    }
    EXPECT_GT(BaronWinningTicks(Settings().QTEBaronParams, 1),
              BaronWinningTicks(Settings().QTEBaronParams, 0))
        << "a stronger team has a wider window";
}

/// A newcomer reads the cue, the health reaching the gold mark, and taps 0.4 s after it. At the easiest
/// degree, where the first tournament's team stands, that takes the beast on the first try; the hardest
/// degree asks for the tap to be timed.
TEST_F(QteShippedTuningTest, AtTheEasiestDegreeASmiteTappedAMomentAfterTheMarkTakesTheBeast) {
    constexpr float kLate = 0.4f;
    for (const auto& [degree, wins] : {std::pair{1.0f, true}, std::pair{0.0f, false}}) {
        MOBAQteBaronGameModel model;
        model.ResetModel(degree, Settings().QTEBaronParams);
        model.StartGame();
        float time = 0;
        float cueAt = -1;
        while (model.isGameRunning) {
            if (cueAt < 0 && model.hpPercent <= model.disciplinaryKillPercent)
                cueAt = time;
            if (cueAt >= 0 && time >= cueAt + kLate)
                model.Click();
            model.MTick(kTick);
            time += kTick;
        }
        EXPECT_EQ(model.isWin, wins) << degree;
    }
}

enum class Diver { Never, Always, Skilled };

bool PlayTurret(const std::vector<std::string>& params, float degree, Diver diver) {
    MOBAQteTurretGameModel model;
    model.ResetModel(degree, params);
    model.StartGame();
    for (int tick = 0; model.isGameRunning && tick < 10000; ++tick) {
        model.MTick(kTick);
        const bool wantIn =
            diver == Diver::Always || (diver == Diver::Skilled && model.isTowerSafeBlue.Get());
        if (wantIn != model.isPlayerInTowerRange.Get())
            model.FlipInRange();
    }
    return model.isGameWin;
}

TEST_F(QteShippedTuningTest, TheTowerFallsOnlyToADiverWhoStepsOutWhileItIsRed) {
    for (const float degree : kDegrees) {
        SCOPED_TRACE(degree);
        EXPECT_TRUE(PlayTurret(Settings().QTETurretParams, degree, Diver::Skilled));
        EXPECT_FALSE(PlayTurret(Settings().QTETurretParams, degree, Diver::Always));
        EXPECT_FALSE(PlayTurret(Settings().QTETurretParams, degree, Diver::Never));
    }
}

TEST_F(QteShippedTuningTest, AShakeLastsLongEnoughToReachAndSeveralComeInAGame) {
    for (const float degree : kDegrees) {
        MOBAQteGrassGameModel model;
        model.ResetModel(degree, Settings().QTEGrassParams);
        // Seeing which of five bushes stirs and bringing the pointer onto it takes a hand about 0.6 s.
        EXPECT_GE(model.hopeShakingTime, 0.65f) << degree;
        EXPECT_LE(model.hopeShakingTime, 1.2f) << degree;
        Random random(7);
        model.StartGame();
        int shakes = 0;
        while (model.isGameRuning)
            shakes += model.MTickTime(kTick, random).shakeStarted ? 1 : 0;
        EXPECT_GE(shakes, 3) << degree;
    }
}

TEST_F(QteShippedTuningTest, TheArrowMustBeMetNeitherAtLaunchNorLate) {
    for (const float degree : kDegrees) {
        SCOPED_TRACE(degree);
        int launch = -1;
        int winning = 0;
        for (int pressTick = 0; pressTick < 300; ++pressTick) {
            MOBAQteUltGameModel model;
            model.ResetModel(degree, Settings().QTEUltParams);
            model.StartGame();
            for (int tick = 0; model.isGameRunning && tick < 10000; ++tick) {
                if (tick == pressTick)
                    model.MOnClick();
                model.MTick(kTick);
                if (launch < 0 && model.readyTime <= 0)
                    launch = tick;
            }
            winning += model.isGameWin ? 1 : 0;
            if (pressTick == launch + 1)
                EXPECT_FALSE(model.isGameWin) << "a press at the launch is spent before the arrow arrives";
        }
        EXPECT_GE(winning * kTick, 0.4f);
        EXPECT_LE(winning * kTick, 0.55f);
    }
}

} // namespace
} // namespace quorin
