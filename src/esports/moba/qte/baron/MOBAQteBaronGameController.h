#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/baron/MOBAQteBaronGameModel.h"

namespace quorin {

class MOBAHanlde_BaronGame;

/// Runs the smite game of the coordination rune.
class MOBAQteBaronGameController : public Singleton<MOBAQteBaronGameController>, public IMOBAQteController {
public:
    static constexpr const char* kTickKey = "BaronGameUpdate";
    static constexpr const char* kTemplate = "MOBAHanlde_BaronGame";
    static constexpr float kResultDelay = 1;

    MOBARuneEnum RuneTyoe() const override { return MOBARuneEnum::coordination; }
    Ref<Node> GetRoot() const override;
    void OpenView(Ref<Node> viewParent, const MOBAQTEInitArgs& args, Callback<bool> onComplete) override;
    void StartGame() override;

    MOBAQteBaronGameModel& model() { return m_Model; }
    void MTick(float deltaTime);
    void MFinish();
    void CloseView();

private:
    friend Singleton;
    MOBAQteBaronGameController() = default;

    MOBAQteBaronGameModel m_Model;
    Ref<MOBAHanlde_BaronGame> m_HandingBaron;
    Callback<bool> onComplete;
};

} // namespace quorin
