/*
 * Declares the controller that owns the smite game's model, while the view and the completion
 * callback live in the base template. Being a singleton, it is reused for each game, so state is
 * renewed in `OpenView` and not by construction.
 */
#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/qte/MOBAQteGame.h"
#include "esports/moba/qte/baron/MOBAHanlde_BaronGame.h"
#include "esports/moba/qte/baron/MOBAQteBaronGameModel.h"

namespace quorin {

/// Runs the smite game of the coordination rune.
class MOBAQteBaronGameController : public Singleton<MOBAQteBaronGameController>,
                                   public MOBAQteGame<MOBAHanlde_BaronGame> {
public:
    // Adding and removing the tick must use this same key.
    static constexpr const char* kTickKey = "BaronGameUpdate";
    static constexpr const char* kTemplate = "MOBAHanlde_BaronGame";
    static constexpr float kResultDelay = 1;

    MOBARuneEnum RuneTyoe() const override { return MOBARuneEnum::coordination; }
    void OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args, Callback<bool> onComplete) override;
    void StartGame() override;
    void OnResultBannerShown() override;

    // Gives the button's callback access to the model, so that it can register a click.
    MOBAQteBaronGameModel& model() { return m_Model; }
    void MTick(float deltaTime);
    void MFinish();
    void CloseView();

private:
    // Lets the singleton base reach the private constructor.
    friend Singleton;
    MOBAQteBaronGameController() = default;

    MOBAQteBaronGameModel m_Model;
};

} // namespace quorin
