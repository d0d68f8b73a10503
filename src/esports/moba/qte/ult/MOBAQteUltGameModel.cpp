/*
 * Times the arrow dodge in three stages: the warning, the flight to the hero and the flight
 * through. The stasis timer runs across all of them, and the arrow is judged once, on arrival, by
 * whether stasis is on.
 */
#include "esports/moba/qte/ult/MOBAQteUltGameModel.h"

#include "esports/moba/qte/games/QteParams.h"

#include <cmath>

namespace quorin {

void MOBAQteUltGameModel::ResetModel(float degree, const std::vector<std::string>& params) {
    hasClicked = false;
    isGameRunning = false;
    isGameWin = false;
    arrowAmount = ModelProperty<float>(0);
    arrowThroughAmount = ModelProperty<float>(0);
    isGoldState = ModelProperty<bool>(false);
    hasCheckHitData = false;
    goldStateTimer = goldTimeCountdown;
    readyTime = kReadySeconds;
    // If the entries were 1.5 and 0.5, a degree of 1 would give a speed of 1, a flight of about
    // one second.
    arrowSpeedMul = QteParam(params, 0) - QteParam(params, 1) * degree;
}

bool MOBAQteUltGameModel::MOnClick() {
    if (!isGameRunning || hasClicked)
        return false;
    hasClicked = true;
    isGoldState.Set(true);
    return true;
}

MOBAQteUltGameModel::TickResult MOBAQteUltGameModel::MTick(float deltaTime) {
    TickResult result;
    if (!isGameRunning)
        return result;

    // Runs before the judgement, so stasis that ends in this very tick no longer protects. It also
    // runs during the warning, where a press can be used up.
    if (isGoldState.Get() && goldStateTimer > 0) {
        goldStateTimer -= deltaTime;
        if (goldStateTimer <= 0) {
            goldStateTimer = 0;
            isGoldState.Set(false);
        }
    }

    if (readyTime > 0) {
        readyTime -= deltaTime;
        result.tipOn = true;
        return result;
    }

    // The tick that carries the amount past 1 still returns here; the judgement falls in the next
    // one.
    if (arrowAmount.Get() <= 1) {
        arrowAmount.Set(arrowAmount.Get() + std::fabs(arrowSpeedMul * deltaTime));
        return result;
    }

    if (!hasCheckHitData) {
        hasCheckHitData = true;
        result.judged = true;
        if (!isGoldState.Get()) {
            result.isHit = true;
            result.resultDelay = kHitResultDelay;
            Finish(false);
            result.finished = true;
            return result;
        }
    }

    arrowThroughAmount.Set(arrowThroughAmount.Get() + arrowSpeedMul * deltaTime / throughAmountMul);
    // With `throughAmountMul` at 2 the amount grows by half the speed and ends at 1, so speed 1
    // takes two seconds.
    if (arrowThroughAmount.Get() >= throughAmountMul * 0.5f) {
        Finish(true);
        result.finished = true;
    }
    return result;
}

void MOBAQteUltGameModel::Finish(bool isWin) {
    isGameWin = isWin;
    isGameRunning = false;
    // A late tick of this game must find no stasis left to end.
    goldStateTimer = 0;
    readyTime = 0;
}

} // namespace quorin
