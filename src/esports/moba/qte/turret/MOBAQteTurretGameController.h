/*
 * Declares the controller of the tower dive, a singleton whose one model is reused from game to
 * game. `OpenView` prepares that model and the view, `StartGame` lets the ticks take effect, and
 * the finish leads through the result to `CloseView`.
 */
#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/qte/MOBAQteGame.h"
#include "esports/moba/qte/turret/MOBAHandle_TurretGame.h"
#include "esports/moba/qte/turret/MOBAQteTurretGameModel.h"

namespace quorin {

/// Runs the tower dive of the support rune.
class MOBAQteTurretGameController : public Singleton<MOBAQteTurretGameController>,
                                    public MOBAQteGame<MOBAHandle_TurretGame> {
public:
    // One key for adding the tick, removing it and closing the game; they must agree.
    static constexpr const char* kTickKey = "TurretGameUpdate";
    static constexpr const char* kTemplate = "MOBAHandle_TurretGame";
    // Longer than `kSniperHitSeconds`, which leaves 0.4 seconds between the diver's fall and the
    // end of this delay.
    static constexpr float kResultDelay = 1;
    /// How long after the countdown's end the marksman's shot brings the diver down.
    static constexpr float kSniperHitSeconds = 0.6f;

    MOBARuneEnum RuneTyoe() const override { return MOBARuneEnum::support; }
    void OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args, Callback<bool> onComplete) override;
    void StartGame() override;

    MOBAQteTurretGameModel& model() { return m_Model; }
    void MInit();
    void MDisInit();
    void MOnCilck();
    void MTick(float deltaTime);
    void MFinishGame();
    void CloseView();

private:
    friend Singleton;
    MOBAQteTurretGameController() = default;

    void OnPlayerHP();
    void OnEnemyHP();
    void OnTowerColour();
    void OnInRange();
    void OnPlayerAttacking();
    void OnEnemyAttacking();
    void OnCountdown();

    MOBAQteTurretGameModel m_Model;
};

} // namespace quorin
