#pragma once

#include "playtest/WingPlayer.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quorin {

class GameDriver;

/// A steady player, all by taps and never with an advert: he does what the tutorials and the chain of
/// missions ask, taps every wish, drop and piece of rubbish, and buys the cheapest thing that helps as soon
/// as he can pay for it. He prints a line, with the time played, at each milestone of a new cafe.
class Autoplayer {
public:
    explicit Autoplayer(GameDriver& game);

    /// Plays for that many seconds of game time; again, he goes on where he stopped.
    void Play(double seconds);

    /// Times are the game's seconds since launch.
    struct Milestones {
        std::optional<double> firstStaff;
        std::optional<double> upgradesSeen;
        std::optional<double> allGroupsStand;
        int groupsStanding = 0;
        int purchases = 0;
        /// The longest time between two purchases or unlocks, in the hall or beyond it, or from the start
        /// to the first or from the last to the end. Each that it counts has its line: "purchase N", the
        /// lines of a way in that opens, and "purchase beyond the hall N".
        double longestWait = 0;
        /// The mission that stood the longest before it was collected, and for how long.
        int slowestMission = 0;
        double slowestMissionSeconds = 0;
        bool hasStalled = false;
    };

    const Milestones& Reached() const { return m_Reached; }
    const WingPlayer::Milestones& ReachedBeyondHall() const { return m_Wing.Reached(); }

    /// Whether a screen of the chain stores lies over the hall.
    static bool IsInChain();

    /// The purchase that the present mission asks for, as the mission card names it, and its coins: what
    /// he saves for while nothing but coins stands in its way.
    struct MissionPurchase {
        /// The offer's id among his offers: a decoration, a game, a member of staff or a PC component's
        /// next model.
        std::string id;
        double coins = 0;
    };
    static std::optional<MissionPurchase> FindMissionPurchase();

private:
    /// What is worth buying, or putting in place, next, and how his taps reach it: the button that opens its
    /// screen, the tab or card there, its row (scrolled to in the menu's lists), and the button that takes
    /// it.
    struct Offer {
        /// Names it among the offers that his taps failed to reach.
        std::string id;
        std::string node;
        std::string tab;
        /// The page within the tab, where it has pages: the hall's decorations or the VIP room's.
        std::string page;
        double coins = 0;
        std::string confirm = "Buy";
        std::string opener = "Btn_Menu";
        /// What the purchase shows, to be tapped away.
        std::string thanks;
    };

    void TakeTurn();
    /// Plays the dig game when it is open, as a hardware tutorial leaves it.
    bool PlayDig();
    bool CollectSomething();
    /// Sends the repairman, once hired and with a charge left, to a broken PC.
    bool SendRepairman();
    static bool IsInStreet();
    void HandOutFlyerOrGoInside();
    bool FollowMission();
    bool BuyCheapest();
    bool TapOffer(const Offer& offer);
    bool ScrollToAndTap(const std::string& node);
    void GoHome();
    bool IsHome() const;
    std::optional<Offer> FindCheapestOffer() const;
    /// Hiring or promoting staff, and the next model of each PC component.
    void AddStaffOffers(const std::function<void(Offer)>& consider) const;
    void AddComponentOffers(const std::function<void(Offer)>& consider) const;

    /// Prints what has newly come about.
    void Watch();
    void CountPurchase(double now);
    void Announce(std::string_view what);
    /// Counts the time that the present mission has stood.
    void TimeMission();
    std::map<std::string, int> CountBought() const;

    GameDriver& m_Game;
    WingPlayer m_Wing;
    bool m_HasStarted = false;
    double m_NextMission = 0;
    double m_StreetSince = 0;
    double m_NextShopping = 0;
    /// The menu lay under a popup at his last try to shop; he tries once more after putting it away.
    bool m_IsMenuCovered = false;
    double m_LastPurchase = 0;
    double m_NextTally = 0;
    Milestones m_Reached;
    std::set<int> m_StandingGroups;
    std::map<std::string, int> m_Bought;
    /// Offers that his taps did not reach, until when he leaves them be.
    std::map<std::string, double> m_Unreachable;
    int m_Mission = 0;
    double m_MissionSince = 0;
    bool m_HasToldStall = false;
};

} // namespace quorin
