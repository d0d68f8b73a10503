/*
 * Holds the rules of the tower dive as timers counted down by `MTick`. A tick takes the countdown
 * first, then the tower's colour, the tower's shot and last the diver's hit, and that order
 * decides ties. The game ends when time runs out or either side's health reaches zero; `Finish`
 * then stops the run, and the tick's result tells the caller. Health is kept in percent, and the
 * point totals serve for display.
 */
#include "esports/moba/qte/turret/MOBAQteTurretGameModel.h"

#include "esports/moba/qte/games/QteParams.h"

namespace quorin {

void MOBAQteTurretGameModel::ResetModel(float degree, const std::vector<std::string>& params) {
    isGameRunning = false;
    isGameWin = false;
    towerTurnColorTimeDelay = QteParam(params, 0) + QteParam(params, 1) * degree;
    // If entries 2 and 3 were 12 and 4, a degree of 0.5 would give 12 - 4 * 0.5 = 10 percent a
    // hit, so ten hits bring the tower down.
    playerAttackPowerPercent = QteParam(params, 2) - QteParam(params, 3) * degree;
    playerAttackDelay = QteParam(params, 4);
    towerAttackDelay = QteParam(params, 5);
    enemyAttackPowerPercent = QteParam(params, 6) - QteParam(params, 7) * degree;
    m_MaxCountdown = QteParam(params, 8);
    playerHP = QteIntParam(params, 9);
    towerEnemyHP = QteIntParam(params, 10);
    hasPlaySniperSkill = false;

    // Fresh values, so that the listeners of the last game are dropped with them.
    playerHPPercent100 = ModelProperty<float>(100);
    enemyHPPercent100 = ModelProperty<float>(100);
    // Reads `m_MaxCountdown`, so it must follow the parameters above.
    countDown = ModelProperty<float>(m_MaxCountdown);
    isTowerSafeBlue = ModelProperty<bool>(false);
    isPlayerInTowerRange = ModelProperty<bool>(false);
    enemyIsAttacking = ModelProperty<bool>(false);
    playerAttacking = ModelProperty<bool>(false);

    // Every game starts its clocks afresh: the first tick turns the tower blue.
    towerTurnColorTimer = 0;
    towerAttackTimer = towerAttackDelay;
    playerAttackCDTimer = playerAttackDelay;
}

void MOBAQteTurretGameModel::FlipInRange() {
    if (!isGameRunning)
        return;
    // Jumping either way restarts the diver's attack delay, so a part of it already waited is
    // lost.
    playerAttackCDTimer = playerAttackDelay;
    isPlayerInTowerRange.Set(!isPlayerInTowerRange.Get());
}

void MOBAQteTurretGameModel::SetTowerSafe(bool isSafe) {
    // A red phase starts with the full attack delay, whatever was left over from the one before.
    towerAttackTimer = towerAttackDelay;
    isTowerSafeBlue.Set(isSafe);
}

// `MTick` works out its flags afresh as it runs; writing just the changes keeps the listeners from
// restarting effects.
void MOBAQteTurretGameModel::WriteIfChanged(ModelProperty<bool>& property, bool value) {
    if (property.Get() != value)
        property.Set(value);
}

MOBAQteTurretGameModel::TickResult MOBAQteTurretGameModel::MTick(float deltaTime) {
    TickResult result;
    if (!isGameRunning)
        return result;

    countDown.Set(countDown.Get() - deltaTime);
    // Time out comes before everything else: a hit due in this same tick is not made. `isGameWin`
    // is still false from the reset, so the dive counts as lost.
    if (countDown.Get() <= 0) {
        countDown.Set(0);
        if (!hasPlaySniperSkill) {
            hasPlaySniperSkill = true;
            result.sniperSkill = true;
        }
        Finish();
        result.finished = true;
        return result;
    }

    if (towerTurnColorTimer > 0) {
        towerTurnColorTimer -= deltaTime;
    } else {
        towerTurnColorTimer = towerTurnColorTimeDelay;
        SetTowerSafe(!isTowerSafeBlue.Get());
    }

    const bool inRange = isPlayerInTowerRange.Get();
    const bool firing = !isTowerSafeBlue.Get() && inRange;
    // Out of range the tower's timer pauses and is not refilled. With a delay of 1 second, 0.6
    // spent in range leaves 0.4 for a return within the same red phase.
    if (firing) {
        if (towerAttackTimer > 0) {
            towerAttackTimer -= deltaTime;
        } else {
            towerAttackTimer = towerAttackDelay;
            MEnemyAttack();
        }
    }
    const bool bothAlive = playerHPPercent100.Get() > 0 && enemyHPPercent100.Get() > 0;
    WriteIfChanged(enemyIsAttacking, firing && bothAlive);

    // A shot that has just ended the game leaves the diver's hit undone.
    if (inRange && isGameRunning) {
        if (playerAttackCDTimer > 0) {
            playerAttackCDTimer -= deltaTime;
        } else {
            MPlayerAttack();
            playerAttackCDTimer = playerAttackDelay;
        }
    }
    // Worked out again, since the diver's hit may have brought the tower to zero after `bothAlive`
    // was taken.
    const bool stillAlive = playerHPPercent100.Get() > 0 && enemyHPPercent100.Get() > 0;
    WriteIfChanged(playerAttacking, inRange && stillAlive);

    result.finished = !isGameRunning;
    return result;
}

void MOBAQteTurretGameModel::MEnemyAttack() {
    if (!isGameRunning)
        return;
    // Health may pass below zero: at 30 percent a shot it goes 70, 40, 10, -20, and the fourth
    // shot ends the game.
    playerHPPercent100.Set(playerHPPercent100.Get() - enemyAttackPowerPercent);
    if (playerHPPercent100.Get() <= 0) {
        isGameWin = false;
        Finish();
    }
}

void MOBAQteTurretGameModel::MPlayerAttack() {
    if (!isGameRunning)
        return;
    enemyHPPercent100.Set(enemyHPPercent100.Get() - playerAttackPowerPercent);
    if (enemyHPPercent100.Get() <= 0) {
        isGameWin = true;
        Finish();
    }
}

// Leaves `isGameWin` alone, so the two attack methods set it before calling this.
void MOBAQteTurretGameModel::Finish() {
    isGameRunning = false;
    // Nothing of this game may carry over into the next one.
    towerTurnColorTimer = 0;
    towerAttackTimer = 0;
    playerAttackCDTimer = 0;
}

} // namespace quorin
