#pragma once

#include "economy/goods/Goods.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

struct VipGameCfg;

/// What every arcade game's model answers, whatever its rules.
class ISubMiniGameModel {
public:
    virtual ~ISubMiniGameModel() = default;

    virtual std::string GetGameID() const = 0;
    virtual std::int64_t GetScore() const = 0;
    /// What the play pays into the bag: the VIP coins collected.
    virtual std::vector<DefaultGoods> GetAwards() const = 0;
    virtual bool GetIsWin() const = 0;
    virtual int GetLotteryCount() const = 0;
};

/// The rules that the five arcade games share: points, coins and the marks that earn a spin.
namespace MiniGameRules {

inline constexpr int kScorePerSuccess = 100;
inline constexpr int kScorePerPerfect = 200;

/// What every game pays into the bag: the VIP coins that the play collected.
std::vector<DefaultGoods> VipCoinsAward(std::int64_t coins);

/// The coins that one collected coin is worth: the row's factor times the VIP room's income a minute, at
/// least 1. Without a row it is 1.
int CoinWorth(const VipGameCfg* row, std::int32_t vipIncomePerMinute);

/// The marks of a row's `AddLotteryNumCondition`; an entry that is no whole number counts as 0.
std::vector<int> ParseLadder(const std::vector<std::string>& entries);

/// How many marks equal `progress`: a mark listed twice earns two spins.
int SpinsAt(const std::vector<int>& ladder, int progress);

/// How far the next mark lies ahead: the first mark greater than `progress` (or, with `orEqual`, not
/// below it), the last mark when none is; at least 0, and 0 for an empty ladder.
int RemainToNextMark(const std::vector<int>& ladder, int progress, bool orEqual = false);

/// A tuning number of a row's `GameParams`; 0 when it is missing or no number.
float ParamAt(const VipGameCfg& row, std::size_t index);

} // namespace MiniGameRules

} // namespace quorin
