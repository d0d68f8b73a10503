#pragma once

#include "core/enums/ESportsEnums.h"
#include "playtest/ChainPlayer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorin {

class GameDriver;

/// Presses on past the ladder's celebration of a new rank, if it is shown. False if it is not.
bool GoOnPastRankRise(GameDriver& game);

/// The steady player's visits beyond the hall, all by taps: he opens the e-sports wing once he has the
/// members and the coins that its lock asks for, builds and raises its areas, sends the team to train and
/// claims what the trainings give, raises the members, and plays the next stage of a tournament once the
/// team's strength matches the rival's that the stage shows. Then he opens the VIP room and plays its game
/// of the day, opens the chain stores and grows the flagship of his newest city.
class WingPlayer {
public:
    using Announce = std::function<void(std::string_view)>;

    WingPlayer(GameDriver& game, Announce announce);

    /// From the hall, with nothing there to do: one visit to a wing, if one calls for it. He comes back to
    /// the hall. False if he went nowhere.
    bool Visit();

    /// The times, in the game's seconds since launch, of the milestones beyond the hall.
    struct Milestones {
        std::optional<double> wingOpen;
        std::optional<double> firstCup;
        std::optional<double> vipRoomOpen;
        std::optional<double> chainOpen;
        std::optional<double> secondCity;
        int stagesPlayed = 0;
        int ladderMatches = 0;
        /// Rounds of the VIP room's game of the day.
        int arcadeRounds = 0;
        /// Free sponsors taken.
        int sponsors = 0;
        int stagesWon = 0;
        int cups = 0;
        /// Wing purchases and unlocks: areas, member levels, the ways in.
        int purchases = 0;
    };

    const Milestones& Reached() const { return m_Reached; }
    /// A purchase or unlock beyond the hall came about, and was printed, since the last call.
    bool TakeNews() { return std::exchange(m_HasNews, false); }

    /// What he puts aside for the next way in whose other conditions are met: the coins on its lock, until
    /// he has opened it. Zero while there is none.
    static double CoinsToKeep();

    /// What a player who had done everything would have, beside what this one has: the tournaments won, the
    /// cities open, the rivals bought, the best ladder rank.
    static std::string LeftToDo();

    /// Prints what has newly come about.
    void Watch();

    /// Whether the camera is on the hall.
    static bool IsInHall();
    /// Glides back to the hall from a neighbouring area.
    void BackToHall();
    /// Plays the match under way to its end and takes what it pays, however it was started.
    void FinishMatch();
    /// Plays the arcade game under way, as the VIP room's tutorial or its button started it, to its end, and
    /// spins the prize wheel after it. False if none is in play.
    bool FinishArcadeRound();

private:
    bool GoTo(bool left);
    bool UnlockWing();
    bool VisitWing();
    bool ClaimTrainings();
    bool SendToTrain();
    bool TakeSponsor();
    bool RaiseMember();
    bool RaiseArea();
    bool PlayStage();
    bool PlayLadder();
    void PlayMatch();
    bool AnswerDuelOfRunes();
    bool UnlockVipRoom();
    bool PlayVipGame();
    void PlayArcadeRound();
    void SpinPrizeWheel();
    bool UnlockChain();
    bool CloseAll();
    /// Prints a purchase or an unlock: what the autoplayer's longest wait counts.
    void TellCounted(std::string_view what);

    GameDriver& m_Game;
    Announce m_Announce;
    ChainPlayer m_Chain;
    Milestones m_Reached;
    double m_NextWingVisit = 0;
    double m_NextStage = 0;
    double m_NextVipGame = 0;
    double m_NextLadder = 0;
    bool m_HasNews = false;
    bool m_HasToldStuckMatch = false;
    int m_KnownCups = -1;
    std::string m_Holdings;
    std::string m_ChainSummary;
};

} // namespace quorin
