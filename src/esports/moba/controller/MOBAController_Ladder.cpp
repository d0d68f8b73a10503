/*
 * Applies a new ladder rank to the saved record, and trades a remaining ad for one more ladder
 * challenge.
 */
#include "esports/moba/controller/MOBAController.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/root/UIManager.h"

namespace quorin {

void MOBAController::OnLadderRankChanged() {
    MOBAUserData& ladder = GameDataManager::MOBAUserData();
    const int rank = m_Model.MOBALadderRank.Get();
    bool isBest = false;
    // A lower number is the better rank. With ranking 50 and best 40, a new 45 records a rise with
    // isBest false and leaves the best at 40.
    if (rank < ladder.ranking || ladder.bestRanking == MOBAUserData::kUnranked) {
        isBest = rank < ladder.bestRanking;
        if (isBest)
            ladder.bestRanking = rank;
        m_PendingRankRise =
            RankRise{.isBest = isBest, .before = MOBAModel::GetPlayerInifo(), .enemy = m_Model.ladderEnemy};
    }
    ladder.ranking = rank;
    ladder.isRanking = true;
    ladder.SaveData();
    if (isBest)
        TrySendStatistics(rank);
}

bool MOBAController::AddLadderTimesByAd() {
    constexpr float kMessageScale = 1.5f;
    // At zero the call is refused with nothing changed; otherwise 2 tries and 1 ad become 3 and 0.
    if (m_Model.MOBALadderRremainAdsTimes.Get() <= 0) {
        UIManager::ShowMessageCenter("Msg_MOBALadderAdsTimesOut", kMessageScale);
        return false;
    }
    m_Model.MOBALadderRremainTimes.Set(m_Model.MOBALadderRremainTimes.Get() + 1);
    m_Model.MOBALadderRremainAdsTimes.Set(m_Model.MOBALadderRremainAdsTimes.Get() - 1);
    UIManager::ShowMessageCenter("Msg_AddChallengeChance", kMessageScale);
    return true;
}

} // namespace quorin
