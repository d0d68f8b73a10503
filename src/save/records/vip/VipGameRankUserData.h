#pragma once

#include "save/files/BaseUserData.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace quorin {

struct VipGameCfg;

/// A line of a leaderboard.
struct VipGameInfoItem {
    FIELDS(UserName, Rank, Score, isSelf)

    std::string UserName;
    int Rank = 0;
    int Score = 0;
    /// 1 on the player's line.
    int isSelf = 0;
};

/// One game's leaderboard of the day: five invented rivals and the player.
struct VipGameInfoModel {
    FIELDS(ID, Name, list, NextRefreshTime, PlayerMaxScore, isSendRankingTop)

    void CreateNew(const VipGameCfg& cfg);
    /// Ranks the lines, with the player above a rival of the same score. Announces a place in the top five.
    void Sort();
    /// Keeps the better of this and the player's earlier score.
    void UpdateScore(int score);

    std::string ID;
    std::string Name;
    std::vector<VipGameInfoItem> list;
    std::int64_t NextRefreshTime = 0;
    int PlayerMaxScore = 0;
    /// First place is announced once per board.
    bool isSendRankingTop = false;
};

/// The arcade leaderboards. A new day replaces them, so keep ids, not pointers.
class VipGameRankUserData final : public BaseUserData<VipGameRankUserData> {
public:
    FIELDS(dataList)

    /// Today's boards of the games that are switched on.
    std::vector<VipGameInfoModel*> GetRankDatas();
    void RefreshData();
    void UpdateUserGameScore(const std::string& gameID, int score);
    int GetGameMaxScoreByID(const std::string& id);
    void DevResetData();

    std::deque<VipGameInfoModel> dataList;
};

} // namespace quorin
