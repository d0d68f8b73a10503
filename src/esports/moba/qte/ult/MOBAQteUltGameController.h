/*
 * Declares the controller of the arrow dodge, a singleton that keeps one model and the last
 * result. `OpenView` sets up a game, `StartGame` lets its ticks and presses count, and
 * `MFinishGame` leads on to `CloseView`.
 */
#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/qte/MOBAQteGame.h"
#include "esports/moba/qte/ult/MOBAHandle_UltGame.h"
#include "esports/moba/qte/ult/MOBAQteUltGameModel.h"

namespace quorin {

/// Runs the arrow dodge of the operation rune.
class MOBAQteUltGameController : public Singleton<MOBAQteUltGameController>,
                                 public MOBAQteGame<MOBAHandle_UltGame> {
public:
    static constexpr const char* kTickKey = "UltGameTick";
    static constexpr const char* kTemplate = "MOBAHandle_UltGame";
    static constexpr int kAngles = 360;

    MOBARuneEnum RuneTyoe() const override { return MOBARuneEnum::operation; }
    void OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args, Callback<bool> onComplete) override;
    void StartGame() override;

    MOBAQteUltGameModel& model() { return m_Model; }
    void MInit();
    void MDisInit();
    void MOnClick();
    void MTick(float deltaTime);
    void MFinishGame(float delay);
    void CloseView();

private:
    // Lets the base construct the instance although the constructor is private.
    friend Singleton;
    MOBAQteUltGameController() = default;

    void OnArrowAmount();
    void OnThroughAmount();

    MOBAQteUltGameModel m_Model;
    // The outcome held from `MFinishGame` until `CloseView` reports it.
    bool m_Result = false;
};

} // namespace quorin
