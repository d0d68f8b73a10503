#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/ult/MOBAQteUltGameModel.h"

namespace quorin {

class MOBAHandle_UltGame;

/// Runs the arrow dodge of the operation rune.
class MOBAQteUltGameController : public Singleton<MOBAQteUltGameController>, public IMOBAQteController {
public:
    static constexpr const char* kTickKey = "UltGameTick";
    static constexpr const char* kTemplate = "MOBAHandle_UltGame";
    static constexpr int kAngles = 360;

    MOBARuneEnum RuneTyoe() const override { return MOBARuneEnum::operation; }
    Ref<Node> GetRoot() const override;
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
    friend Singleton;
    MOBAQteUltGameController() = default;

    void OnArrowAmount();
    void OnThroughAmount();

    MOBAQteUltGameModel m_Model;
    Ref<MOBAHandle_UltGame> m_Handle;
    Callback<bool> onComplete;
    bool m_Result = false;
};

} // namespace quorin
