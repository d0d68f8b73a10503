#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace quorin {

/// Port to `GameManager` for the start window and the sign-in, which decide when the game is loaded.
class GameLoader {
public:
    virtual ~GameLoader() = default;

    /// Starts loading all remaining bundles, and shows the progress on the transition screen.
    virtual void LoadOtherAB() = 0;
    virtual bool OtherAbLoadOk() const = 0;

    /// Loads the tables and the saves, starts the game's services, waits for trusted time and then
    /// calls back. When the game is initialised already it only calls back, a frame later.
    virtual Routine InitGameComponent(Callback<> loadCallBack) = 0;

    /// Tears the game down and starts it again from the signed-in player's cloud save.
    virtual void ReStartGame() = 0;
};

} // namespace quorin
