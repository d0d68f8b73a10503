#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "economy/goods/Goods.h"
#include "engine/base/Signal.h"
#include "save/files/BaseUserData.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// One of the ladder's top ten.
struct MOBAUserData_SimulateEnemyArgs {
    FIELDS(name, battlePoint, operation, support, consciousness, coordination, rank, isPlayer)

    std::string name;
    std::int64_t battlePoint = 0;
    int operation = 0;
    int support = 0;
    int consciousness = 0;
    int coordination = 0;
    int rank = 0;
    bool isPlayer = false;
};

/// The goods that were chosen for one bracket of the season's bonus.
struct NewMOBARankAward {
    FIELDS(ID, goods)

    std::string ID;
    std::vector<DefaultGoods> goods;
};

/// The ladder: the player's runes, his place and the season.
class MOBAUserData final : public BaseUserData<MOBAUserData> {
public:
    FIELDS(isRanking, ranking, bestRanking, operation, support, consciousness, coordination,
           ladderOfflineTimestamp, top10, seasonEndTime, ladderSeasonState, lastLadderRankingResult,
           fixedRankAward)

    static constexpr int kUnranked = std::numeric_limits<int>::max();

    int GetLevel(MOBARuneEnum type) const;
    /// Whether the rune has a level so far above its present one.
    bool HasLevelBy(MOBARuneEnum type, int plus) const;
    /// Raises the rune and saves, if it has that level.
    void AddLevel(MOBARuneEnum type, int plus);
    const NewMOBARankAward* GetAwardGoodsById(std::string_view id) const;

    bool isRanking = false;
    int ranking = kUnranked;
    int bestRanking = kUnranked;
    // The levels of the four runes.
    int operation = 1;
    int support = 1;
    int consciousness = 1;
    int coordination = 1;
    /// When a ranked player left the game.
    std::int64_t ladderOfflineTimestamp = 0;
    std::deque<MOBAUserData_SimulateEnemyArgs> top10;
    std::int64_t seasonEndTime = 0;
    /// 0 unless a season's result waits to be shown.
    int ladderSeasonState = 0;
    int lastLadderRankingResult = kUnranked;
    std::deque<NewMOBARankAward> fixedRankAward;

    Signal<MOBARuneEnum> onUpdateRuneLevel;
};

} // namespace quorin
