#pragma once

#include "core/base/Singleton.h"
#include "minigames/framework/MiniGameShell.h"
#include "minigames/jumping/JumpingGameModel.h"

namespace quorin {

/// Opens the box jumper for a play and pays what it won.
class JumpingGameController final : public Singleton<JumpingGameController>, public MiniGameShell {
public:
    static constexpr const char* kGameID = JumpingGameModel::kGameID;
    static constexpr const char* kTickName = "JumpingGameController";
    /// Seconds between ticks: shorter than a frame, so it ticks every frame.
    static constexpr float tick = 0.01f;

    JumpingGameController();

    JumpingGameModel& Model() { return m_Model; }
    /// The result panel's confirm.
    void MClaimAwards() { Claim(m_Model); }
    /// From the intro to the end of the play: no popup of the cafe lands on it before the result.
    bool IsPlaying() const override { return IsOpen() && !m_Model.isFinished; }

private:
    const Object& Owner() const override { return *this; }
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosing() override;

    JumpingGameModel m_Model;
};

} // namespace quorin
