#pragma once

#include "core/base/Singleton.h"
#include "minigames/archer/ArcherGameModel.h"
#include "minigames/framework/MiniGameShell.h"

namespace quorin {

/// Opens the paper archer's tower for a play and pays what it won, once.
class ArcherGameController final : public Singleton<ArcherGameController>, public MiniGameShell {
public:
    static constexpr const char* kGameID = "Game1001";

    ArcherGameController();

    ArcherGameModel& Model() { return m_Model; }
    /// On the result panel's confirm, and when the view closes before it.
    void TryClaimAwardsIfNeed() { Claim(m_Model); }
    bool IsPlaying() const override { return IsOpen() && m_Model.gameIsRunning.Get(); }

private:
    const Object& Owner() const override { return *this; }
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosing() override;

    ArcherGameModel m_Model;
};

} // namespace quorin
