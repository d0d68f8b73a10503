#pragma once

#include "core/base/Singleton.h"
#include "minigames/flying/FlyingGameModel.h"
#include "minigames/framework/MiniGameShell.h"

namespace quorin {

/// Opens the flyer's sky for a play and pays what it won, once.
class FlyingGameController final : public Singleton<FlyingGameController>, public MiniGameShell {
public:
    static constexpr const char* kGameID = FlyingGameModel::kGameID;
    /// The repeating timer that steps the map while the window is open.
    static constexpr const char* kTickTimer = "FlyingGameTick";

    FlyingGameController();

    FlyingGameModel& Model() { return m_Model; }
    /// On the result panel's confirm, and when the view closes before it: the coins first, then the result.
    void TryClaimAwardsIfNeed() { Claim(m_Model, true); }
    bool IsPlaying() const override { return IsOpen() && m_Model.IsUnderway(); }

private:
    const Object& Owner() const override { return *this; }
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosing() override;

    FlyingGameModel m_Model;
};

} // namespace quorin
