/*
 * Declares the single controller that owns the bush game's model and takes its view from the
 * common game base. Since the instance outlasts a round, OpenView must come before StartGame each
 * time to clear the last round's state.
 */
#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/qte/MOBAQteGame.h"
#include "esports/moba/qte/grass/MOBAHandle_GrassGame.h"
#include "esports/moba/qte/grass/MOBAQteGrassGameModel.h"

namespace quorin {

class MOBAHandle_GrassGame_Grass;

/// Runs the bush game of the consciousness rune.
class MOBAQteGrassGameController : public Singleton<MOBAQteGrassGameController>,
                                   public MOBAQteGame<MOBAHandle_GrassGame> {
public:
    // Registers the tick and is handed back on closing, so both sides must use this one key.
    static constexpr const char* kTickKey = "GrassGameTick";
    static constexpr const char* kTemplate = "MOBAHandle_GrassGame";
    static constexpr float kResultDelay = 1;
    /// The tick asked for; the fixed step is used, which is no longer.
    static constexpr float tick = 0.01f;

    MOBARuneEnum RuneTyoe() const override { return MOBARuneEnum::consciousness; }
    void OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args, Callback<bool> onComplete) override;
    void StartGame() override;

    MOBAQteGrassGameModel& model() { return m_Model; }
    // AddQteTick calls the controller by this name, so it has to stay public.
    void MTick(float deltaTime) { MTickTime(deltaTime); }
    void MTickTime(float deltaTime);
    void MOnClickGrass(Ref<MOBAHandle_GrassGame_Grass> grassView);
    void FinishGame();
    void CloseView();

private:
    friend Singleton;
    // Private, with Singleton as a friend, so that no second controller with its own model can be
    // made.
    MOBAQteGrassGameController() = default;

    MOBAQteGrassGameModel m_Model;
};

} // namespace quorin
