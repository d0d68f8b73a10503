/*
 * Handles the coin costs of entering or practising a tournament, finds the stage being played and
 * pays out its awards. Enrolling writes both the match record and the daily count, while
 * practising has its own id and stage index in the match record. Those two fields and `isPractice`
 * decide which stage `FindCurrentStage` returns. The awards operation takes that stage when
 * constructed, and a claim pays first, then advances the record for a real match, and finally
 * announces the completion.
 */
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/CenterMessages.h"
#include "economy/rules/AwardHelper.h"
#include "engine/base/Saturate.h"
#include "esports/operations/NewSponsorController.h"
#include "guide/observers/InGameStatisticsObserver.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "ui/root/UIManager.h"

namespace quorin {

namespace {

// Callers must expect null for an id without a config.
const ESportsMatchCfg* Tournament(const std::string& id) {
    return GameDataManager::ESportsMatchCfgs().FindConfig(id);
}

} // namespace

std::vector<DefaultConditioin> ESportsMOBAGameEnrollPurchaseOperation::GetPurchaseCondition() const {
    const ESportsMatchCfg* tournament = Tournament(m_MatchID);
    // An unknown tournament yields no conditions here and a price of 0 below; `SetClaimGoods` is
    // what turns it down.
    return tournament ? tournament->GetEnrollCondition() : std::vector<DefaultConditioin>{};
}

std::vector<DefaultConsume> ESportsMOBAGameEnrollPurchaseOperation::GetPurchaseConsume() const {
    const ESportsMatchCfg* tournament = Tournament(m_MatchID);
    return {GetCoinConsume(tournament ? ToLong(tournament->EnrollNeedCoin) : 0)};
}

// The checks come before any write, so a refusal leaves the record and the daily count as they
// were. A running match and the daily limit are explained to the player; an unknown id is refused
// silently.
bool ESportsMOBAGameEnrollPurchaseOperation::SetClaimGoods() {
    if (!Tournament(m_MatchID))
        return false;
    if (GameDataManager::ESportsMatchUserData().IsMatching()) {
        UIManager::ShowMessageCenter("Msg_IsMaching");
        return false;
    }
    if (GameDataManager::DailyUserData().DailyESportsMatch_.IsLimited()) {
        UIManager::ShowMessageCenter("Msg_ESportsMatchTimesLimited");
        return false;
    }
    SetMatchEnroll();
    return true;
}

void ESportsMOBAGameEnrollPurchaseOperation::SetMatchEnroll() {
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    // Set before the broadcast, so that a listener reading the record finds the new enrolment.
    record.SetEnroll(m_MatchID);
    DailyUserData& daily = GameDataManager::DailyUserData();
    daily.DailyESportsMatch_.TodayHasPlayTimes = SaturatingAdd(daily.DailyESportsMatch_.TodayHasPlayTimes, 1);
    daily.SaveData();
    MEventCentre::Broadcast(MEventType::OnESportsMatchEnroll, OnESportsMatchEnrollArgs{.MatchID = m_MatchID});
    record.SaveData();
}

std::vector<DefaultConsume> ESportsMOBAGamePracticePurchaseOperation::GetPurchaseConsume() const {
    const ESportsMatchCfg* tournament = Tournament(m_MatchID);
    return {GetCoinConsume(tournament ? ToLong(tournament->PracticeNeedCoin) : 0)};
}

// Checks without writing: practice neither tests nor uses up the daily limit, and `SetPractice` is
// what marks the record.
bool ESportsMOBAGamePracticePurchaseOperation::SetClaimGoods() {
    if (!Tournament(m_MatchID))
        return false;
    if (GameDataManager::ESportsMatchUserData().IsMatching()) {
        UIManager::ShowMessageCenter("Msg_IsMaching");
        return false;
    }
    return true;
}

bool ESportsMOBAGamePracticePurchaseOperation::SetPractice(const std::string& matchID) {
    const ESportsMatchCfg* tournament = Tournament(matchID);
    const ESportsMatchCfg_Matches* stage = tournament ? tournament->GetRandomMathcByID() : nullptr;
    // Leaves before the first write, so a failed call does not disturb the record. The three
    // fields below belong together, since `FindCurrentStage` reads them as a set.
    if (!stage)
        return false;
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    record.isPractice = true;
    record.PracticeMatcheID_ = matchID;
    // Stores the drawn stage's own number, so `FindCurrentStage` looks up that stage again instead
    // of drawing anew.
    record.PracticeOrderTimes_ = ToInt(stage->MatchTimes);
    return true;
}

const ESportsMatchCfg_Matches* FindCurrentStage(const std::string& fallbackMatchID) {
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    std::string id = record.isPractice ? record.PracticeMatcheID_ : record.ExcutingMatcheID_;
    const int index = record.isPractice ? record.PracticeOrderTimes_ : record.OrderTimes_;
    // The fallback replaces the id alone; the index still comes from the record.
    if (id.empty())
        id = fallbackMatchID;
    const ESportsMatchCfg* tournament = Tournament(id);
    const ESportsMatchCfg_Matches* stage = tournament ? tournament->FindMatch(index) : nullptr;
    if (!stage)
        LLog::e("电竞游戏", "获取比赛 " + id + " " + std::to_string(index) + " 失败");
    return stage;
}

GetCurrentESportsMOBAGameAwardsOperation::GetCurrentESportsMOBAGameAwardsOperation(
    const std::optional<std::vector<DefaultAward>>& tempAward,
    const std::optional<std::vector<DefaultAward>>& tempPracticeAward, bool playerIsWinner)
    : m_IsPractice(GameDataManager::ESportsMatchUserData().isPractice),
      m_PlayerIsWinner(playerIsWinner),
      m_TempAward(tempAward),
      m_TempPracticeAward(tempPracticeAward) {
    // Passes an empty fallback, so the id has to come from the record. Without a stage the object
    // still exists, but claiming returns false.
    m_CurrentMOBAGame = FindCurrentStage({});
    if (!m_CurrentMOBAGame) {
        LLog::e("电竞游戏", "获取比赛中的数据失败,无法领取比赛奖励");
        return;
    }
    // The id is copied because the claim reports it after the record has moved on.
    m_ReadID = m_CurrentMOBAGame->ID;
}

// Practice pays its temporary award or nothing, never the stage's configured one. In a real match
// a temporary award replaces the configured one even when its list is empty.
std::vector<DefaultAward> GetCurrentESportsMOBAGameAwardsOperation::GetCurrentAward() const {
    if (m_IsPractice)
        return m_TempPracticeAward.value_or(std::vector<DefaultAward>{});
    if (m_TempAward)
        return *m_TempAward;
    return m_CurrentMOBAGame ? m_CurrentMOBAGame->GetAwards : std::vector<DefaultAward>{};
}

bool GetCurrentESportsMOBAGameAwardsOperation::IfAllComplete() const {
    return m_CurrentMOBAGame && m_CurrentMOBAGame->IsLastMatch;
}

std::vector<DefaultAward>
GetCurrentESportsMOBAGameAwardsOperation::Doubled(const std::vector<DefaultAward>& awards) {
    std::vector<DefaultAward> doubled;
    for (const DefaultAward& award : awards) {
        // Counts are text: "150" becomes "300", a count that cannot be read as a number is kept
        // unchanged, and a huge one stops at the 64-bit limit.
        const std::optional<std::int64_t> count = TryToLong(award.GetGoodsCount());
        doubled.emplace_back(award.GetGoodsID(),
                             count ? std::to_string(SaturatingMultiply(*count, std::int64_t{2}))
                                   : award.GetGoodsCount());
    }
    return doubled;
}

bool GetCurrentESportsMOBAGameAwardsOperation::ClaimCurrentMOBAGameAwards(bool getDouble) {
    if (!m_CurrentMOBAGame) {
        LLog::e("电竞游戏", "错误，没有进行中的比赛数据");
        return false;
    }
    // One list serves the payout, the messages and the statistics, so all three show the doubled
    // counts.
    const std::vector<DefaultAward> awards = getDouble ? Doubled(GetCurrentAward()) : GetCurrentAward();
    AwardHelper::GetAwardsByConfig(awards);
    if (showMessage)
        for (const DefaultAward& award : awards)
            UIManager::ShowMessageCenter_Item(AwardHelper::ConvertToString(award));

    bool completeAll = false;
    // Practice skips this block: it pays out but does not advance the tournament.
    if (!m_IsPractice) {
        ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
        record.SetCompleteStep();
        // Asks the stage held since construction, so the step just completed does not change the
        // answer.
        if (IfAllComplete()) {
            // Cleared after `SetCompleteStep`, so these zeros stand over whatever that call leaves
            // here: no further stage is to be waited for.
            record.NextMatchCD_.CompleteTimestamp = 0;
            record.NextMatchCD_.CDRecoverCycle = 0;
            record.SetCompleteAllMatch();
            NewSponsorController::AddFreeSponsorTimes();
            completeAll = true;
        }
        // One save covers the step and, after the last stage, the finished tournament.
        record.SaveData();
    }
    InGameStatisticsObserver::OnClaimMOBAGameGoods(m_ReadID, ToGoods(awards));
    // Sent for practice too, with `IsCompleteAll` false, and after the save, so listeners see the
    // advanced record.
    MEventCentre::Broadcast(MEventType::OnESportsMatchComplete,
                            OnESportsMatchCompleteArgs{.MatchID = m_ReadID,
                                                       .IsCompleteAll = completeAll,
                                                       .PlayerIsWinner = m_PlayerIsWinner});
    return true;
}

} // namespace quorin
