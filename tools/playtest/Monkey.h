#pragma once

#include "playtest/Sight.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace quorin {

class GameDriver;

/// A player who does anything at all: taps controls and empty spots, drags, waits, minimises the game,
/// lets midnight pass, presses the developer panel's key and quits. Between moves it checks what must always
/// hold: no count in the bag is below zero, no screen keeps the player in (random taps and then the back key
/// change what is on top, or the hall shows), and whatever is open, taps lead back to the bare hall.
class Monkey {
public:
    Monkey(GameDriver& game, std::uint64_t seed) : m_Game(game), m_Random(seed) {}

    /// Makes that many moves. Throws `PlayFailure` on the first thing that does not hold.
    void Play(std::int64_t moves);
    /// What it has done so far, in one line.
    std::string Summary() const;

private:
    struct Tally {
        std::int64_t moves = 0;
        std::int64_t taps = 0;
        std::int64_t drags = 0;
        std::int64_t waits = 0;
        std::int64_t backs = 0;
        std::int64_t pauses = 0;
        std::int64_t midnights = 0;
        std::int64_t quits = 0;
        std::int64_t keys = 0;
        std::int64_t wayHomes = 0;
        std::int64_t screensLeft = 0;
    };

    /// The checks that have fallen due and not yet run to their end.
    struct Due {
        bool counts = false;
        bool screenLeft = false;
        bool wayHome = false;

        bool IsAny() const { return counts || screenLeft || wayHome; }
    };

    /// Runs the step. A quit that it brings about ends it, and the game is started again: false then.
    bool SurviveQuit(const std::function<void()>& step);
    /// Runs what is due, in order, until a quit breaks one off; that one and those after it stay due.
    void RunDueChecks();
    void MakeMove();
    void TapAControl();
    void TapAnywhere();
    void Drag();
    void Wait();
    void PressBack();
    void Pause();
    void LetMidnightPass();
    void QuitAndReturn();
    void PressPanelKey();
    void ComeBackIn();
    /// Closes the developer's log viewer or panel, if one is open.
    bool LeaveDeveloperTool();

    /// Fails if random taps and then the back key leave the screen on top as it was, away from the hall.
    void CheckTheScreenCanBeLeft();

    /// Fails unless taps lead back to the bare hall.
    void FindTheWayHome();
    /// After a tap on the way home: waits while what the control started runs by itself, as long as the
    /// screen stays the same, the control hidden, and no way out shows.
    void WaitWhileItRuns(const std::string& screen, const std::string& control);
    /// Plays the match under way towards its end, until something comes up over it or the time is out.
    void PlayMatchOut(double end);
    void CheckCounts() const;
    bool IsHome() const;
    /// A control not yet tried, one that looks like a way out if there is any.
    std::optional<Sight::TapTarget> PickWayOut(const std::set<std::string>& tried);
    /// How many popups lie over the hall.
    static int Depth();
    std::string DescribeScreen() const;
    /// Everything that lies over the hall, from the views and windows of the wings up to the tutorial's
    /// step and the developer's tools: when any of it changes, the screen on top has changed.
    std::string TopScreen() const;

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_Random); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_Random);
    }

    GameDriver& m_Game;
    std::mt19937_64 m_Random;
    Tally m_Tally;
    Due m_Due;
};

} // namespace quorin
