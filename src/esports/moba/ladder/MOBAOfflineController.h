#pragma once

#include "core/base/Singleton.h"
#include "esports/moba/model/MOBALadderPersonModel.h"

#include <cstdint>
#include <vector>

namespace quorin {

struct OnAppAFKArgs;

/// The opponents who challenge a ranked player while he is away.
class MOBAOfflineModel {
public:
    struct AttackPlayerPerson {
        bool isEnemyWin = false;
        MOBALadderPerson enemy;
    };

    /// Draws in one series before it keeps what it has: bands whose offsets only reach the player would
    /// otherwise draw for ever.
    static constexpr int kMaxDraws = 200;
    static constexpr int kWinPercent = 50;

    /// One challenger from the band of the player's rank, and whether he won.
    AttackPlayerPerson SimulateOnce(int playerRank) const;
    /// Up to `simulateTimes` attacks, ending at the first that the attacker wins.
    std::vector<AttackPlayerPerson> Simulates(int simulateTimes, int playerRank) const;
    void ResetModel() {}
};

/// Counts the attacks owed since the player left, plays them out when the ladder opens and restarts the
/// clock whenever the player leaves the app.
class MOBAOfflineController : public Singleton<MOBAOfflineController> {
public:
    static constexpr int kFirstAttackHours = 3;
    static constexpr int kMostAttacks = 5;
    static constexpr int kMinAttackDelaySecond = 10800;

    MOBAOfflineModel& model() { return m_Model; }

    /// 0 when none are owed.
    int GetSimulateBeattackTimes() const;
    /// Plays the attacks that are owed, if any, and restarts the clock. True when there were some.
    bool OpenPopIfOfflineTimeFit();
    /// Plays a series and moves the rank down to a winning attacker's.
    void OpenPop(int simulateTimes);
    /// Lists the last series and its rank change in their popup.
    void ShowLastSeries() const;
    void MSyncOfflineTime();
    void MOnAppAFK(const OnAppAFKArgs& args);
    static int GetMinAttackDelaySecond() { return kMinAttackDelaySecond; }
    static int GetOfflineTimesFormula(std::int64_t hour);
    /// A restore of the save drops every listener, so every start of the game calls this again.
    void ListenToGame();

    /// The last series played, with the rank before and after it, for the popup that lists it.
    struct Series {
        std::vector<MOBAOfflineModel::AttackPlayerPerson> attacks;
        int prev = 0;
        int current = 0;
    };
    const Series& LastSeries() const { return m_LastSeries; }

private:
    friend Singleton;
    MOBAOfflineController() = default;
    void OnSingletonInit() override { ListenToGame(); }

    MOBAOfflineModel m_Model;
    Series m_LastSeries;
};

} // namespace quorin
