#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/turret/MOBAQteTurretGameModel.h"

namespace quorin {

class MOBAHandle_TurretGame;

/// Runs the tower dive of the support rune.
class MOBAQteTurretGameController : public Singleton<MOBAQteTurretGameController>, public IMOBAQteController {
public:
    static constexpr const char* kTickKey = "TurretGameUpdate";
    static constexpr const char* kTemplate = "MOBAHandle_TurretGame";
    static constexpr float kResultDelay = 1;
    /// How long after the countdown's end the marksman's shot brings the diver down.
    static constexpr float kSniperHitSeconds = 0.6f;

    MOBARuneEnum RuneTyoe() const override { return MOBARuneEnum::support; }
    Ref<Node> GetRoot() const override;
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
    Ref<MOBAHandle_TurretGame> m_Handle;
    Callback<bool> onComplete;
};

} // namespace quorin
