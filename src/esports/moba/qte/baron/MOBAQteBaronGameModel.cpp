/*
 * Keeps the state of one smite game and moves it forward tick by tick. ResetModel sets the
 * numbers, StartGame lets MTick run, and a click only leaves a flag that a running tick turns into
 * the single cast. A smite that does not kill leaves the drain running, so the game still ends at
 * empty health.
 */
#include "esports/moba/qte/baron/MOBAQteBaronGameModel.h"

#include "esports/moba/qte/games/QteParams.h"

namespace quorin {

void MOBAQteBaronGameModel::ResetModel(float degree, const std::vector<std::string>& params) {
    releaseDegree = degree;
    isClicked = false;
    skillIsCD = false;
    isWin = false;
    isGameRunning = false;
    handleState = QTEResult::NoHandle;
    hpPercent = 100;
    disciplinaryKillPercent = QteParam(params, 0) + QteParam(params, 1) * degree;
}

MOBAQteBaronGameModel::TickResult MOBAQteBaronGameModel::MTick(float deltaTime) {
    TickResult result;
    if (!isGameRunning)
        return result;

    const float drainFactor = hpPercent < disciplinaryKillPercent ? speedAtLastMul : 1.0f;
    hpPercent -= deltaTime * speedMul * drainFactor;

    if (isClicked && !skillIsCD && handleState == QTEResult::NoHandle) {
        skillIsCD = true;
        handleState = QTEResult::Handing;
        result.smiteCast = true;
        // The drain comes first, so the smite meets this tick's health: with damage 20 and health
        // 21, a 0.1 s tick drains 3 and the smite takes 18 to -2, a kill.
        hpPercent -= disciplinaryKillPercent;
        if (hpPercent > 0) {
            handleState = QTEResult::NotKill;
        } else {
            handleState = QTEResult::KillTarget;
            isWin = true;
        }
    }

    // The end needs a health below 0, so a kill that leaves exactly 0 ends on the next tick.
    if (hpPercent < 0) {
        hpPercent = 0;
        isGameRunning = false;
        result.finished = true;
    }
    return result;
}

} // namespace quorin
