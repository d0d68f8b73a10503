#pragma once

#include "engine/base/Ref.h"

namespace quorin {

class Component;

/// How far the game has come, for the tiers below `GameManager`, which keeps it up to date.
class GameLifecycle {
public:
    /// True from the game-initialised event until a restart tears the game down.
    static bool IsGameInied();
    static void SetGameInied(bool isInitialised);

    /// True once the player has been in the hall in this run.
    static bool HasEnteredHall();
    static void SetHallEntered();

    /// True in the build that a store reviews: no tutorials, special customers or real ads.
    static bool isTapTapCheck();
    static void SetTapTapCheck(bool isUnderReview);

    /// The component that outlives every screen and a restart, to run routines and hang services on.
    /// It is the `GameManager`, or an empty stand-alone component in a scene without one.
    static Component& Host();
    static void SetHost(Component& host);

private:
    bool m_IsInitialised = false;
    bool m_HasEnteredHall = false;
    bool m_IsUnderReview = false;
    Ref<Component> m_Host;
};

} // namespace quorin
