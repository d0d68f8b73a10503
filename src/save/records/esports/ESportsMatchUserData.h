#pragma once

#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"
#include "save/time/IUserDataCD.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorin {

/// The wait before the next stage of a tournament.
class ESportsMatchCD final : public IUserDataCD {
public:
    FIELDS_AS("completeTimestamp, cdRecoverCycle, CompleteTimestamp, CDRecoverCycle", CompleteTimestamp,
              CDRecoverCycle, CompleteTimestamp, CDRecoverCycle)

    void SaveData() override;
};

/// A tournament that has been won.
struct ESportsMatchUserDataHistoryArgs {
    FIELDS(ID, CompleteTimes, FirstCompleteTime)

    void AddCompleteTimes();
    void RecordTimeIfNeed();

    std::string ID;
    int CompleteTimes = 0;
    std::int64_t FirstCompleteTime = 0;
};

/// The tournament under way, and those that have been won.
class ESportsMatchUserData final : public BaseUserData<ESportsMatchUserData> {
public:
    FIELDS(ExcutingMatcheID_, OrderTimes_, NextMatchCD_, NowMatcheID, WinMaxIndex, MatchHistoryDic_)

    void AfterLoaded() override { CheckOutIndex(); }

    bool IsMatching() const { return !ExcutingMatcheID_.empty(); }
    // These four save.
    void SetEnroll(std::string newMatch);
    /// A stage is won: the next can be played after a wait. Does nothing without trusted time.
    void SetCompleteStep();
    /// The final is won.
    void SetCompleteAllMatch();
    /// Leaves the tournament.
    void ResetMatch();

    /// The stage, from 1. Both keep it within the tournament.
    int GetOrderTimes();
    void SetOrderTimes(int stage);
    /// Repairs a stage beyond the tournament's end, as an update that shortens it leaves behind.
    void CheckOutIndex();

    ESportsMatchUserDataHistoryArgs* FindHistory(const std::string& matchID);
    bool MatchIsWin(std::string_view matchID) const { return MatchHistoryDic_.contains(matchID); }
    /// The hardest tournament won, or the first before any is.
    std::string GetMaxMatchID();

    /// Empty when not enrolled.
    std::string ExcutingMatcheID_;
    int OrderTimes_ = 0;
    ESportsMatchCD NextMatchCD_;
    std::string NowMatcheID;
    /// The highest stage won in this tournament.
    int WinMaxIndex = 0;
    OrderedMap<std::string, ESportsMatchUserDataHistoryArgs> MatchHistoryDic_;

    // A practice game is not saved.
    bool isPractice = false;
    std::string PracticeMatcheID_;
    int PracticeOrderTimes_ = 0;
};

} // namespace quorin
