#pragma once

#include "core/base/Singleton.h"
#include "minigames/fishing/FishingGameModel.h"
#include "minigames/framework/MiniGameShell.h"

namespace quorin {

/// Opens the pond for a play and pays what it won, once.
class FishingGameController final : public Singleton<FishingGameController>, public MiniGameShell {
public:
    static constexpr const char* kGameID = FishingGameModel::kGameID;
    /// The repeating timer that steps the pond while the window is open.
    static constexpr const char* kTickTimer = "FishingGameTick";

    FishingGameController();

    FishingGameModel& Model() { return m_Model; }
    /// On the result panel's confirm, and when the view closes before it.
    void TryClaimAwards() { Claim(m_Model); }
    bool IsPlaying() const override { return IsOpen() && m_Model.IsUnderway(); }

private:
    const Object& Owner() const override { return *this; }
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosing() override;

    FishingGameModel m_Model;
};

} // namespace quorin
