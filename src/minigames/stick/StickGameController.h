#pragma once

#include "core/base/Singleton.h"
#include "minigames/framework/MiniGameShell.h"
#include "minigames/stick/StickGameModel.h"

namespace quorin {

/// Opens the stick bridge for a play and pays what it won, once.
class StickGameController final : public Singleton<StickGameController>, public MiniGameShell {
public:
    static constexpr const char* kGameID = StickGameModel::kGameID;
    static constexpr const char* kTickName = "StickGameTick";

    StickGameController();

    StickGameModel& Model() { return m_Model; }
    /// On the result panel's confirm, once the play has ended.
    void TryClaimAwards();
    /// From the intro to the end of the play: no popup of the cafe lands on it before the result.
    bool IsPlaying() const override { return IsOpen() && !m_Model.isFinished; }

private:
    const Object& Owner() const override { return *this; }
    void OnWindowOpened(WindowBase& window) override;
    void OnWindowClosing() override;

    StickGameModel m_Model;
};

} // namespace quorin
