#pragma once

#include "app/options/LaunchOptions.h"
#include "engine/base/Geometry.h"
#include "firsthour/Hands.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quorin {

class Node;

struct WalkOptions {
    LaunchOptions launch;
    std::filesystem::path shots;
    double minutes = 45;
    /// Frames of the game a frame of the window: 2 plays the hour in half an hour, in the same window.
    int speed = 1;
    /// The first name that he types, which holds a blank, and the one he types after the refusal.
    std::string firstName = "Pixel Den";
    std::string name = "PixelDen";
};

/// The newcomer. `Look` is called after every frame of the game. What he does at the start, in the
/// tutorials and on his way out is in Newcomer.cpp; the popups and the errands of a free hall in
/// NewcomerErrands.cpp.
class Newcomer {
public:
    Newcomer(const WalkOptions& options, float scale);
    void Look();

private:
    /// The clock of the game, in seconds.
    static double Now();
    static bool IsShown(std::string_view name);
    /// Where a click reaches the first shown node of that name.
    static std::optional<Vec2> TapPoint(std::string_view name);
    /// Also after a restart, which brings the title back to a game that has been in the hall before.
    static bool IsAtTheStart();
    static bool IsHome();
    /// What he sees when he finds nothing to do, for the log.
    static std::string DescribeState();
    void Note(std::string_view what);
    void Shot(std::string_view label);
    bool ClickOn(std::string_view name, std::string_view why = {});
    /// Once a second: whether a guest waits at the counter while a PC is free; once a minute, who is in.
    void WatchTheCounter();
    /// Who stands where at the counter, for a stall to be understood from the log.
    static std::string DescribeTheCounter();
    void PassTheStart();
    void PlayHall();
    bool FollowTutorial();
    /// Field, clearing, typing and the button, one a move: first the name with a blank, then, after the
    /// refusal, the one without.
    bool NameTheCafe();
    void WatchStall();
    /// Closes what is open, presses Esc in the bare hall and leaves through the popup that asks.
    void Leave();

    /// Takes what a popup offers, or finds its way out.
    bool HandlePopup(bool isForced = false);
    /// The figures such as "x59" that the popup around a button shows.
    static std::string FiguresAround(const Node& button);
    /// The errands of a newcomer who has the hall to himself: each one a few steps, one step a move.
    bool DoErrand();
    bool StepErrand();
    /// A screen of its own, such as the hardware dig: he plays it as it asks, or finds his way out.
    void PlayScreen();
    void GiveFlyers();
    void Collect();

    const WalkOptions& m_Options;
    Hands m_Hands;
    std::ofstream m_Log;
    double m_NextShot = 0;
    double m_LastMove = 0;
    double m_NextWatch = 0;
    double m_CoinsDue = 0;
    double m_NextCensus = 0;
    /// Seconds that each guest at the counter has waited while a PC was free, by his instance.
    std::map<int, int> m_WaitingWithAFreePC;
    double m_NextMove = 0;
    double m_NextMission = 0;
    double m_NextErrand = 0;
    double m_ScreenSince = -1;
    double m_StartSince = -1;
    double m_TutorialSince = -1;
    double m_PopupSince = -1;
    double m_StreetSince = -1;
    double m_LeaveSince = -1;
    bool m_Leaving = false;
    bool m_NamingShotDue = false;
    int m_Naming = 0;
    int m_Strokes = 0;
    int m_Digs = 0;
    int m_Shots = 0;
    std::string m_LastHand;
    std::string m_Errand;
    std::string m_ErrandKey;
    int m_ErrandStep = 0;
    std::set<std::string> m_Done;
    std::set<std::string> m_Tried;
};

} // namespace quorin
