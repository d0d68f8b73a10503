/*
 * Turns the hours since the last stored server time into a series of simulated attacks on the
 * player's rank. OpenPopIfOfflineTimeFit works out how many attacks are due, has OpenPop simulate
 * them and apply a lost rank, then restarts the clock. The result stays in m_LastSeries until
 * ShowLastSeries puts it on screen, so applying and showing are separate steps. Leaving the app
 * also moves the stored time forward.
 */
#include "esports/moba/ladder/MOBAOfflineController.h"

#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/math/RandomPicks.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBALadderStackPops.h"
#include "esports/moba/model/MOBAModel.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/popups/StackPopManager.h"

#include <algorithm>

namespace quorin {

MOBAOfflineModel::AttackPlayerPerson MOBAOfflineModel::SimulateOnce(int playerRank) const {
    AttackPlayerPerson attack;
    const NewMOBALadderEnemyCfg* band = MOBAModel::GetEnemyConfigByRank(playerRank);
    // Without a config band for this rank the offset is 0, and the opponent is created at the
    // player's own rank.
    const int offset = band ? RandStr2Int(band->RankingOffsetBeAttack) : 0;
    attack.enemy = MOBAModel::CreateNewEnemyData(playerRank + offset);
    attack.isEnemyWin = RandomRange(0, 100) < kWinPercent;
    return attack;
}

std::vector<MOBAOfflineModel::AttackPlayerPerson> MOBAOfflineModel::Simulates(int simulateTimes,
                                                                              int playerRank) const {
    const std::vector<MOBALadderPerson> top = MOBAController::Instance().model().GetTop10();
    std::vector<AttackPlayerPerson> series;
    // Draws are counted over the whole series, not per attack; past kMaxDraws the attacks gathered
    // so far are returned, so bad luck cannot loop forever.
    int draws = 0;
    for (int time = 0; time < simulateTimes; ++time) {
        AttackPlayerPerson attack;
        do {
            if (++draws > kMaxDraws)
                return series;
            attack = SimulateOnce(playerRank);
            // In a do-while, continue jumps to the condition, which sees no opponent and draws
            // again.
            if (!attack.enemy)
                continue;
            const int rank = attack.enemy->rank;
            if (rank >= 1 && rank <= std::ssize(top)) {
                // A rank inside the top list belongs to someone already shown there, so that
                // person is used: rank 3 takes top[2]. Otherwise an attacker drawn earlier at the
                // same rank is reused, so one rank keeps one face within a series.
                attack.enemy = top[static_cast<std::size_t>(rank) - 1];
            } else {
                const auto earlier = std::ranges::find_if(
                    series, [rank](const AttackPlayerPerson& drawn) { return drawn.enemy->rank == rank; });
                if (earlier != series.end())
                    attack.enemy = earlier->enemy;
            }
        } while (!attack.enemy || attack.enemy->isPlayer);
        series.push_back(attack);
        // The first lost defence ends the series, so an enemy win can only be the last entry,
        // which is all OpenPop checks.
        if (attack.isEnemyWin)
            break;
    }
    return series;
}

int MOBAOfflineController::GetSimulateBeattackTimes() const {
    const MOBAUserData& ladder = GameDataManager::MOBAUserData();
    const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp();
    if (!ladder.isRanking || ladder.ladderOfflineTimestamp == 0 || !now)
        return 0;
    // Division drops the unfinished hour: 2 hours 59 minutes count as 2. Should the stored time
    // lie ahead of the server's, the result is held at 0 below.
    const std::int64_t hours = (*now - ladder.ladderOfflineTimestamp) / 3600;
    return std::max(0, GetOfflineTimesFormula(hours));
}

int MOBAOfflineController::GetOfflineTimesFormula(std::int64_t hour) {
    // At kFirstAttackHours this gives 1, then one more per hour up to kMostAttacks. The minimum is
    // taken in 64 bits, so a long absence is capped before the cast to int.
    return static_cast<int>(std::min<std::int64_t>(hour - (kFirstAttackHours - 1), kMostAttacks));
}

bool MOBAOfflineController::OpenPopIfOfflineTimeFit() {
    const int times = GetSimulateBeattackTimes();
    if (times <= 0)
        return false;
    OpenPop(times);
    // Restarting the clock keeps the same hours from being paid out twice; when no attack is due
    // the stored time is left alone and the hours go on adding up.
    MSyncOfflineTime();
    return true;
}

void MOBAOfflineController::OpenPop(int simulateTimes) {
    const int prev = MOBAModel::GetPlayerInifo()->rank;
    m_LastSeries = {.attacks = m_Model.Simulates(simulateTimes, prev), .prev = prev, .current = prev};
    const auto& attacks = m_LastSeries.attacks;
    // The player drops to the winner's rank only if that number is larger: at 120, losing to 135
    // moves him to 135, while losing to 110 changes nothing.
    if (!attacks.empty() && attacks.back().isEnemyWin && attacks.back().enemy->rank > prev) {
        MOBAController::Instance().model().MOBALadderRank.Set(attacks.back().enemy->rank);
        m_LastSeries.current = attacks.back().enemy->rank;
    }
}

void MOBAOfflineController::ShowLastSeries() const {
    const auto pop = StackPopManager::Instance().Open<StackPop_MOBALadderOffline>(
        StackPopEnum::StackPop_MOBALadderOffline);
    if (!pop)
        return;
    pop->SetPersons(m_LastSeries.attacks);
    pop->SetRank(m_LastSeries.prev, m_LastSeries.current);
}

void MOBAOfflineController::MSyncOfflineTime() {
    MOBAUserData& ladder = GameDataManager::MOBAUserData();
    if (ladder.isRanking) {
        const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp();
        // Without server time the earlier timestamp stays, and nothing is saved.
        if (!now)
            return;
        ladder.ladderOfflineTimestamp = *now;
    } else {
        // Zero marks that no absence is being counted, and GetSimulateBeattackTimes returns 0 for
        // it.
        ladder.ladderOfflineTimestamp = 0;
    }
    ladder.SaveData();
}

void MOBAOfflineController::MOnAppAFK(const OnAppAFKArgs& args) {
    if (args.IsLeave && GameLifecycle::IsGameInied())
        MSyncOfflineTime();
}

void MOBAOfflineController::ListenToGame() {
    MEventCentre::AddListener(MEventType::OnAppAFK, this, &MOBAOfflineController::MOnAppAFK);
}

} // namespace quorin
