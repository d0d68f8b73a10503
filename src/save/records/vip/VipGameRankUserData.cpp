/*
 * Builds the arcade leaderboards, ranks them and announces the player's place. GetRankDatas is the
 * way in: it rebuilds the boards once they have expired, sorts those of games that are switched on
 * and returns pointers into dataList. Reading or updating a score by game id goes through it too,
 * so both work on refreshed boards and ignore games that are switched off. RefreshData makes a
 * board for every configured game, and CreateNew fills it with rivals and the player's line.
 */
#include "save/records/vip/VipGameRankUserData.h"

#include "config/settings/GameSettings.h"
#include "config/vip/VipGameCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"
#include "save/records/profile/UserDataModel.h"
#include "save/time/TimeHelper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorin {

namespace {

constexpr int kRivalCount = 5;
/// Of a rival for whom the table has no range.
constexpr int kFallbackRivalScore = 100;

int DrawRivalScore(const VipGameCfg& game, std::size_t rival) {
    if (game.ScoreRank.empty())
        return kFallbackRivalScore;
    const VipGameScoreRank& ranges = game.ScoreRank.front();
    const std::array blocks{&ranges.ScoreBlock1, &ranges.ScoreBlock2, &ranges.ScoreBlock3,
                            &ranges.ScoreBlock4, &ranges.ScoreBlock5};
    // Each rival has a block of its own. Here at() throws for an index above 4, so a larger
    // kRivalCount needs more blocks in this array.
    const std::vector<std::string>& block = *blocks.at(rival);
    if (ranges.Score <= 0)
        return 0;
    if (block.size() != 2)
        return kFallbackRivalScore;
    // The block holds the two ends of a range in units of Score: a draw of 4 with a Score of 10
    // gives 40.
    return SaturatingMultiply(RandomRange(ToInt(block[0]), ToInt(block[1])), ranges.Score);
}

} // namespace

void VipGameInfoModel::CreateNew(const VipGameCfg& cfg) {
    const auto names = GetRandElement(GameDataManager::GameSetting().CafeNames, kRivalCount);
    // Too few names are only logged. The loop below makes one line per name drawn, so the board
    // just gets shorter.
    if (std::ssize(names) < kRivalCount)
        LogError("==随机名称数量不够,需要5个,当前只有{0}", names.size());
    list.clear();
    for (std::size_t rival = 0; rival < names.size(); ++rival)
        // The text id: a save keeps its words whatever language the game is shown in later.
        list.push_back({.UserName = names[rival], .Score = DrawRivalScore(cfg, rival)});
    list.push_back({.UserName = GameDataManager::UserDataModel().Name, .isSelf = 1});
    // Cleared before Sort, which may set it. Cleared afterwards, a first place announced there
    // would be announced again.
    isSendRankingTop = false;
    Sort();
}

void VipGameInfoModel::Sort() {
    // Compares the score first and isSelf second, both descending: at 300 points each, the
    // player's (300, 1) comes before a rival's (300, 0). The stable sort keeps equal rivals in
    // their earlier order.
    std::ranges::stable_sort(list, std::greater(),
                             [](const VipGameInfoItem& line) { return std::pair(line.Score, line.isSelf); });
    int rank = 0;
    for (VipGameInfoItem& line : list)
        line.Rank = ++rank;

    const VipGameInfoItem* player = FindItem(list, &VipGameInfoItem::isSelf, 1);
    // With five rivals there are six lines, so only the last place goes unannounced.
    if (!player || player->Rank > kRivalCount)
        return;
    // The exchange runs only at rank 1. It sets the flag and returns the old value, so the first
    // time passes and later ones stop here. Ranks 2 to 5 leave the flag alone and are announced at
    // each Sort.
    if (player->Rank == 1 && std::exchange(isSendRankingTop, true))
        return;
    MEventCentre::Broadcast(MEventType::VipGameRankingTop, OnVipGameTopArgs{ID, player->Rank});
}

void VipGameInfoModel::UpdateScore(int score) {
    PlayerMaxScore = std::max(PlayerMaxScore, score);
    if (VipGameInfoItem* player = FindItem(list, &VipGameInfoItem::isSelf, 1))
        player->Score = std::max(player->Score, score);
    Sort();
}

std::vector<VipGameInfoModel*> VipGameRankUserData::GetRankDatas() {
    // The first board stands for all, because RefreshData stamps them in one pass.
    if (dataList.empty() || dataList.front().NextRefreshTime < TimeHelper::GetServerTime_Now())
        RefreshData();
    std::vector<VipGameInfoModel*> boards;
    for (VipGameInfoModel& board : dataList) {
        const VipGameCfg* game = GameDataManager::VipGameCfgs().FindConfig(board.ID);
        if (game && game->IsOn == 1) {
            // This can broadcast, so even GetGameMaxScoreByID may send the ranking event.
            board.Sort();
            boards.push_back(&board);
        }
    }
    return boards;
}

void VipGameRankUserData::RefreshData() {
    dataList.clear();
    for (const VipGameCfg& game : GameDataManager::VipGameCfgs().DesList()) {
        VipGameInfoModel& board = dataList.emplace_back();
        // Set before CreateNew, because the Sort at its end sends this ID with the event.
        board.ID = game.ID;
        board.Name = game.Name;
        board.NextRefreshTime = TimeHelper::GetServerTime_Next24();
        board.CreateNew(game);
    }
    SaveData();
}

void VipGameRankUserData::UpdateUserGameScore(const std::string& gameID, int score) {
    for (VipGameInfoModel* board : GetRankDatas()) {
        if (board->ID == gameID) {
            board->UpdateScore(score);
            SaveData();
        }
    }
}

int VipGameRankUserData::GetGameMaxScoreByID(const std::string& id) {
    for (const VipGameInfoModel* board : GetRankDatas()) {
        if (board->ID == id)
            return board->PlayerMaxScore;
    }
    return 0;
}

void VipGameRankUserData::DevResetData() {
    // The empty list makes the next GetRankDatas build new boards.
    dataList.clear();
    SaveData();
}

} // namespace quorin
