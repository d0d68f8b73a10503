#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"
#include "economy/goods/Goods.h"
#include "economy/rules/DefaultConditioin.h"

namespace quorin {

struct ESportsMatchCfg_Matches : schema::ESportsMatchCfg_Matches {
    /// What winning it pays. Empty for a misnumbered match.
    std::vector<DefaultAward> GetAwards;
    /// Whether it is the final.
    bool IsLastMatch = false;

    void Init(bool isLastMatch);
};

struct ESportsMatchCfg_Practice : schema::ESportsMatchCfg_Practice {
    /// Shuffles the entries so that heavier ones tend to come first.
    static std::vector<const ESportsMatchCfg_Practice*>
    GetRandomList(std::vector<const ESportsMatchCfg_Practice*> entries);
};

struct ESportsMatchCfg : schema::ESportsMatchCfg {
    /// Puts the matches in order and prepares them.
    void AfterLoaded();

    /// The entry conditions, without the empty ones.
    std::vector<DefaultConditioin> GetEnrollCondition() const;

    int MatchesCount() const { return static_cast<int>(Matches.size()); }
    /// Counts from 1, and gives the nearest match for a number outside. Null without matches.
    const ESportsMatchCfg_Matches* FindMatch(int times) const;
    const ESportsMatchCfg_Matches* GetMathcByID(std::string_view id) const;
    /// A match to practise on: any but the final, unless there is no other. Null without matches.
    const ESportsMatchCfg_Matches* GetRandomMathcByID() const;

    std::vector<const ESportsMatchCfg_Practice*> GetPracticesByID() const;
    /// Draws what a practice game pays: at most one entry per `AwardIndex`, in the order of those.
    std::vector<DefaultAward> GetPracticeAwards() const;
    /// Draws the live-stream seller's gift: one shown entry, at twice its greatest count.
    std::vector<DefaultAward> BringGoodsGetPracticeAwards() const;
    /// Draws the dig game's extra find: one shown entry, at its least count.
    std::vector<DefaultAward> HardwareGetPracticeAwards() const;
};

/// The tournaments.
class ESportsMatchCfgs : public BaseCfgs<ESportsMatchCfg> {
    void DoAfterConfigLoaded(std::vector<Row>& rows) override;
};

} // namespace quorin
