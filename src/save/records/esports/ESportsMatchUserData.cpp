/*
 * Moves a tournament from enrolment through its stages to the history of wins. Stages pass through
 * SetOrderTimes, which fits them to the row of ExcutingMatcheID_, so the order in which id and
 * stage change matters. After a load, CheckOutIndex repairs a stage that no longer fits.
 */
#include "save/records/esports/ESportsMatchUserData.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

#include <algorithm>

namespace quorin {

void ESportsMatchCD::SaveData() {
    GameDataManager::ESportsMatchUserData().SaveData();
}

void ESportsMatchUserDataHistoryArgs::AddCompleteTimes() {
    RecordTimeIfNeed();
    ++CompleteTimes;
}

void ESportsMatchUserDataHistoryArgs::RecordTimeIfNeed() {
    // Without server time this stays 0, so a later win can still fill it in.
    if (FirstCompleteTime == 0)
        FirstCompleteTime = GameDataManager::GetServerTimeStamp().value_or(0);
}

void ESportsMatchUserData::SetEnroll(std::string newMatch) {
    ExcutingMatcheID_ = std::move(newMatch);
    // The id has to be set first, because the stage is checked against that tournament's row.
    SetOrderTimes(1);
    SaveData();
}

void ESportsMatchUserData::SetCompleteStep() {
    constexpr int kSecondsBetweenStages = 600;
    // Checked before anything changes, so a stage is not counted as won without its wait being
    // set.
    if (!GameDataManager::GetServerTimeStamp())
        return;
    const int stage = GetOrderTimes();
    WinMaxIndex = std::max(WinMaxIndex, stage);
    SetOrderTimes(stage + 1);
    NextMatchCD_.SetIntoCD(kSecondsBetweenStages);
    SaveData();
}

void ESportsMatchUserData::SetCompleteAllMatch() {
    // FindHistory also takes over a win kept in the preferences, so its count goes on instead of
    // starting again.
    ESportsMatchUserDataHistoryArgs* history = FindHistory(ExcutingMatcheID_);
    (history ? *history : GetOrNewItem(MatchHistoryDic_, ExcutingMatcheID_)).AddCompleteTimes();
    // Cleared before the stage is: while the id still names a tournament, SetOrderTimes would turn
    // 0 into 1.
    ExcutingMatcheID_.clear();
    SetOrderTimes(0);
    WinMaxIndex = 0;
    SaveData();
}

void ESportsMatchUserData::ResetMatch() {
    ExcutingMatcheID_.clear();
    SetOrderTimes(0);
    SaveData();
    MEventCentre::Broadcast(MEventType::OnESportsMatchComplete1);
}

int ESportsMatchUserData::GetOrderTimes() {
    // Reading also repairs: with five matches, a stored 7 becomes 5 in the record, though it is
    // not saved here.
    SetOrderTimes(OrderTimes_);
    return OrderTimes_;
}

void ESportsMatchUserData::SetOrderTimes(int stage) {
    // When no row is found the stage is stored as it is, which lets 0 stand for no tournament.
    const ESportsMatchCfg* row = GameDataManager::ESportsMatchCfgs().FindConfig(ExcutingMatcheID_);
    if (row && stage <= 0) {
        LogWarning("==当前比赛 {0} 场次已经小于最小场次,默认使用场次1", row->ID);
        stage = 1;
    } else if (row && stage > row->MatchesCount()) {
        LogWarning("==当前比赛 {0} 场次已经超过最大场次,默认使用当前最大场次", row->ID);
        stage = row->MatchesCount();
    }
    OrderTimes_ = stage;
}

void ESportsMatchUserData::CheckOutIndex() {
    const ESportsMatchCfg* row = GameDataManager::ESportsMatchCfgs().FindConfig(ExcutingMatcheID_);
    // Reads the field directly, since GetOrderTimes would pull the stage back into range and hide
    // the overrun.
    if (!row || OrderTimes_ <= row->MatchesCount())
        return;
    if (MatchIsWin(ExcutingMatcheID_)) {
        SetCompleteAllMatch();
        return;
    }
    OrderTimes_ = row->MatchesCount();
    SaveData();
}

ESportsMatchUserDataHistoryArgs* ESportsMatchUserData::FindHistory(const std::string& matchID) {
    return FindOrAdoptItem(MatchHistoryDic_, matchID);
}

std::string ESportsMatchUserData::GetMaxMatchID() {
    // Called for its effect: wins that only the preferences hold enter the map before it is
    // searched.
    for (const ESportsMatchCfg& row : GameDataManager::ESportsMatchCfgs().DesList())
        FindHistory(row.ID);
    // The hardest is the last id in lower-case text order, so match_1003 beats match_1002. This
    // needs numbers of equal width, as match_999 would beat both.
    const auto hardest = std::ranges::max_element(MatchHistoryDic_, {},
                                                  [](const auto& entry) { return ToLower(entry.first); });
    return hardest == MatchHistoryDic_.end() ? "match_1001" : hardest->first;
}

} // namespace quorin
