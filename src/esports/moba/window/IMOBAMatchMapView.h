#pragma once

#include "core/enums/ESportsEnums.h"
#include "esports/moba/model/MOBAEnums.h"

namespace quorin {

/// What the match window tells the little map and its progress pins. A component that implements it and
/// lies under the window is called; the window also fills its map slot with the template named
/// `Window_MOBA::kLittleMapTemplate` when the game has one.
class IMOBAMatchMapView {
public:
    virtual ~IMOBAMatchMapView() = default;

    /// Once, when the window opens.
    virtual void Init() = 0;
    /// A second after the window opens, and at every reset of its scene: a new match, a retry, the close.
    virtual void StartSimulate() = 0;
    /// When the window closes.
    virtual void FinishSimulate() = 0;
    /// `MOBAStart` at every start of the simulation, `GameOver` when the race is decided.
    virtual void UpdateGameState(ESportsMatchGameStateEnum state) = 0;
    /// Each side's progress, from 0 to 1, at every tick.
    virtual void SetProgress([[maybe_unused]] float blue, [[maybe_unused]] float red) {}
    /// The side that won the latest tactics, which runs faster; `Nil` and `Draw` mark neither.
    virtual void SetAccel([[maybe_unused]] MOBAGameTacticsResult result) {}
};

} // namespace quorin
