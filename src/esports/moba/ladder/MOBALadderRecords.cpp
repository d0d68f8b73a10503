/*
 * Carries the ladder's counters and rank between the match model and the save in both directions.
 * Bind hooks listeners to the model, so a later Set writes the value to its record and saves at
 * once, while MInitModel loads the records back into the model silently. A new rank takes a longer
 * path: it is compared with the saved rank and best, may leave a rise waiting to be shown, and is
 * then saved.
 */
#include "esports/moba/ladder/MOBALadderRecords.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "esports/moba/ladder/MOBARankRise.h"
#include "esports/moba/model/MOBAModel.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/daily/BaseDailyUserDatas.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/root/UIManager.h"

namespace quorin {

void MOBALadderRecords::Bind() {
    ListenToGame();
    m_Model.MOBALadderRremainTimes.onValueChanged.Add(this, [this] {
        GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainTimes =
            m_Model.MOBALadderRremainTimes.Get();
        GameDataManager::DailyUserData().SaveData();
    });
    m_Model.MOBALadderRremainAdsTimes.onValueChanged.Add(this, [this] {
        GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainAdsTimes =
            m_Model.MOBALadderRremainAdsTimes.Get();
        GameDataManager::DailyUserData().SaveData();
    });
    m_Model.MOBALadderRank.onValueChanged.Add(this, &MOBALadderRecords::OnLadderRankChanged);
    // After a reset inside a running game the model is read again from the records, the opponents
    // on offer are drawn anew, and a rise still waiting is dropped, since it belongs to the ladder
    // before the reset.
    m_Model.onResetLadderInGame.Add(this, [this] {
        MInitModel();
        m_Model.ladderEnemyInPop.clear();
        m_Model.RefreshEnemyInPop();
        m_PendingRankRise.reset();
    });
    // If the game has already started, its start event has passed, so the first load is done here.
    if (GameLifecycle::IsGameInied())
        InitCtrl();
}

void MOBALadderRecords::ListenToGame() {
    // A restart replaces the records, so the binding is made again after every start.
    MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this, &MOBALadderRecords::InitCtrl);
    MEventCentre::AddListener(MEventType::OnDailyMissionReset, this,
                              [this](const OnDailyMissionResetArgs& args) {
                                  // The event carries the record that was reset; comparing
                                  // addresses skips resets of other daily records.
                                  if (args.data == &GameDataManager::DailyUserData().DailyESportsMatch_)
                                      MInitModel();
                              });
}

void MOBALadderRecords::InitCtrl() {
    MInitModel();
    DailyESportsMatch& daily = GameDataManager::DailyUserData().DailyESportsMatch_;
    // Removing before adding keeps a single binding when a start finds the same daily record still
    // in place.
    daily.onResetMOBALadder.Remove(this, &MOBALadderRecords::MInitModel);
    daily.onResetMOBALadder.Add(this, &MOBALadderRecords::MInitModel);
}

void MOBALadderRecords::MInitModel() {
    const DailyESportsMatch& daily = GameDataManager::DailyUserData().DailyESportsMatch_;
    // A plain Set would run the listeners from Bind, saving what was just read and treating the
    // loaded rank as a new one.
    m_Model.MOBALadderRremainTimes.SetValueNotListenter(daily.MOBALadderRemainTimes);
    m_Model.MOBALadderRremainAdsTimes.SetValueNotListenter(daily.MOBALadderRemainAdsTimes);
    m_Model.MOBALadderRank.SetValueNotListenter(GameDataManager::MOBAUserData().ranking);
}

void MOBALadderRecords::OnLadderRankChanged() {
    MOBAUserData& ladder = GameDataManager::MOBAUserData();
    const int rank = m_Model.MOBALadderRank.Get();
    bool isBest = false;
    // A smaller number is a better rank. With 120 saved and a best of 100, reaching 110 is a rise
    // but not a best; reaching 90 is both; falling to 130 is just saved.
    if (rank < ladder.ranking || ladder.bestRanking == MOBAUserData::kUnranked) {
        isBest = rank < ladder.bestRanking;
        if (isBest)
            ladder.bestRanking = rank;
        // The player's card is taken while the record still holds the old rank, so this must stay
        // ahead of the assignment below.
        m_PendingRankRise =
            RankRise{.isBest = isBest, .before = MOBAModel::GetPlayerInifo(), .enemy = m_Model.ladderEnemy};
        MOBARankRiseViewController::Instance().PrepareToShowRankRise(isBest, m_PendingRankRise->before,
                                                                     m_PendingRankRise->enemy);
    }
    ladder.ranking = rank;
    ladder.isRanking = true;
    ladder.SaveData();
    if (isBest)
        TrySendStatistics(rank);
}

bool MOBALadderRecords::AddLadderTimesByAd() {
    constexpr float kMessageScale = 1.5f;
    if (m_Model.MOBALadderRremainAdsTimes.Get() <= 0) {
        UIManager::ShowMessageCenter("Msg_MOBALadderAdsTimesOut", kMessageScale);
        return false;
    }
    // Both Set calls run the listeners from Bind, which save the new counts, so nothing is saved
    // here.
    m_Model.MOBALadderRremainTimes.Set(m_Model.MOBALadderRremainTimes.Get() + 1);
    m_Model.MOBALadderRremainAdsTimes.Set(m_Model.MOBALadderRremainAdsTimes.Get() - 1);
    UIManager::ShowMessageCenter("Msg_AddChallengeChance", kMessageScale);
    return true;
}

void MOBALadderRecords::TrySendStatistics(int bestRank) {
    MStatistics::OnBestLadderRank(bestRank);
}

} // namespace quorin
