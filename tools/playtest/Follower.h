#pragma once

#include "core/lifecycle/GameLifecycle.h"

#include <filesystem>
#include <string>

namespace quorin {

class GameDriver;

/// A new player who does just as he is told, by real taps: through the start screens, the guide's speeches
/// and the name popup, on passers-by, wherever the hand points, and past the popups that come up by
/// themselves.
class Follower {
public:
    explicit Follower(GameDriver& game) : m_Game(game) {}

    /// Takes a numbered screenshot before each move.
    void FilmTo(std::filesystem::path folder) { m_Film = std::move(folder); }

    /// Plays until the hall is open and no tutorial runs. Fails when the time is up.
    void Follow(double seconds);
    /// Plays until he has tapped once. False if there was nothing left to do.
    bool MakeMove(double seconds);
    /// Taps once if something on the screen asks him to, without waiting. False if nothing does.
    bool MakeAskedMove() { return GameLifecycle::IsGameInied() && TryMove(); }

private:
    bool IsFree() const;
    bool TryMove();
    bool TapIfThere(std::string_view name);
    bool ScratchCard();
    bool ReadSpeech();
    bool NameTheCafe();
    bool FollowHand();
    bool HandOutFlyer();
    /// A match plays without the tutorial's hand: he answers its tactics and takes what it pays.
    bool PlayMatch();
    bool TapToGoOn();
    static bool IsHintShown();
    void Film();
    std::string DescribePlight() const;

    GameDriver& m_Game;
    std::filesystem::path m_Film;
    int m_Frames = 0;
};

} // namespace quorin
