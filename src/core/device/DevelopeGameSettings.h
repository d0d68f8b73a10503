#pragma once

namespace quorin {

/// The switches of the developer menu. They are never saved.
struct DevelopeGameSettings {
    static constexpr int kNoOverride = -1;

    /// For the menu to flip.
    static DevelopeGameSettings& Instance();
    /// For the game to obey: the menu's switches in a developer build, the defaults in any other.
    static const DevelopeGameSettings& InEffect();

    bool _showRaycastTarget = false;
    bool _showRaycastTargetUI = false;
    bool _usingThreadingClone = true;
    bool _showFPS = false;

    bool _isFlyingGameGodMode = false; ///< Pillars do no harm.
    bool _autoFishingMode = false;     ///< The rod taps by itself.
    bool _stickGodMode = false;        ///< Every stick fits its gap.
    bool _jumpingGameGodMode = false;  ///< A box never knocks the player off.

    /// Replaces the difficulty release degree of every quick-time event.
    float _overwriteMOBALadderDegreeRelease = kNoOverride;
    bool _isMOBAGameGod = false;        ///< The blue side races ahead.
    bool _isMOBAGameTacticsGod = false; ///< Every tactic succeeds.
    int MOBAForceQTE_ = kNoOverride;    ///< The quick-time event to play, whatever the rune.
};

} // namespace quorin
