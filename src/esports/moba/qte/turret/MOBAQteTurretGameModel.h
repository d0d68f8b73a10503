#pragma once

#include "save/ModelProperty.h"

#include <string>
#include <vector>

namespace quorin {

/// The diver jumps in and out of an enemy tower's range, hitting it while in, and must be out whenever the
/// tower turns red and fires. The tower must fall before the countdown ends.
class MOBAQteTurretGameModel {
public:
    /// What one tick did, for the view.
    struct TickResult {
        bool sniperSkill = false;
        bool finished = false;
    };

    /// `params` are the settings' `QTETurretParams`, eleven entries.
    void ResetModel(float releaseDegree01, const std::vector<std::string>& params);
    void StartGame() { isGameRunning = true; }
    /// The jump button: in when out, out when in. Ignored unless the game runs.
    void FlipInRange();
    TickResult MTick(float deltaTime);

    float maxCountdown() const { return m_MaxCountdown; }

    bool isGameRunning = false;
    bool isGameWin = false;
    ModelProperty<float> playerHPPercent100;
    ModelProperty<float> enemyHPPercent100;
    ModelProperty<float> countDown;
    int playerHP = 0;
    int towerEnemyHP = 0;
    float playerAttackDelay = 0;
    float playerAttackCDTimer = 0;
    float towerAttackDelay = 0;
    float towerAttackTimer = 0;
    float towerTurnColorTimeDelay = 0;
    float towerTurnColorTimer = 0;
    ModelProperty<bool> isTowerSafeBlue;
    ModelProperty<bool> isPlayerInTowerRange;
    ModelProperty<bool> enemyIsAttacking;
    ModelProperty<bool> playerAttacking;
    float playerAttackPowerPercent = 0;
    float enemyAttackPowerPercent = 0;
    bool hasPlaySniperSkill = false;

private:
    void MEnemyAttack();
    void MPlayerAttack();
    void Finish();
    void SetTowerSafe(bool isSafe);
    static void WriteIfChanged(ModelProperty<bool>& property, bool value);

    float m_MaxCountdown = 0;
};

} // namespace quorin
