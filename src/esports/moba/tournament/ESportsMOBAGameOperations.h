#pragma once

#include "economy/goods/Goods.h"
#include "economy/operations/BasePurchaseOperation.h"
#include "economy/operations/GetGoodsAwardsOperation.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {

struct ESportsMatchCfg;
struct ESportsMatchCfg_Matches;

/// Enters a tournament for its coin price. Refused while another is under way.
class ESportsMOBAGameEnrollPurchaseOperation final : public BasePurchaseOperation {
public:
    explicit ESportsMOBAGameEnrollPurchaseOperation(std::string matchID) : m_MatchID(std::move(matchID)) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;
    void SetMatchEnroll();

private:
    bool SetClaimGoods() override;

    std::string m_MatchID;
};

/// Pays for a practice of a won tournament. The caller then marks the practice and opens the match.
class ESportsMOBAGamePracticePurchaseOperation final : public BasePurchaseOperation {
public:
    explicit ESportsMOBAGamePracticePurchaseOperation(std::string matchID) : m_MatchID(std::move(matchID)) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override { return {}; }
    std::vector<DefaultConsume> GetPurchaseConsume() const override;
    /// Marks the practice of a random stage, never the final of a tournament that has others.
    static bool SetPractice(const std::string& matchID);

private:
    bool SetClaimGoods() override;

    std::string m_MatchID;
};

/// Claims what the stage just won pays, once; a tournament's final completes it.
class GetCurrentESportsMOBAGameAwardsOperation final : public IGetAwardsOperation {
public:
    /// Awards fixed at the end of the match: a practice draw, or empty for the stage's own.
    GetCurrentESportsMOBAGameAwardsOperation(
        const std::optional<std::vector<DefaultAward>>& tempAward,
        const std::optional<std::vector<DefaultAward>>& tempPracticeAward, bool playerIsWinner);

    std::vector<DefaultAward> GetCurrentAward() const;
    bool ClaimAwards(bool getDouble) { return ClaimCurrentMOBAGameAwards(getDouble); }
    bool ClaimAwards() override { return ClaimCurrentMOBAGameAwards(false); }
    /// The stage is its tournament's last.
    bool IfAllComplete() const;
    /// Counts that are whole numbers doubled; others as they are.
    static std::vector<DefaultAward> Doubled(const std::vector<DefaultAward>& awards);

    bool showMessage = true;

private:
    bool ClaimCurrentMOBAGameAwards(bool getDouble);

    const ESportsMatchCfg_Matches* m_CurrentMOBAGame = nullptr;
    std::string m_ReadID;
    bool m_IsPractice = false;
    bool m_PlayerIsWinner = false;
    std::optional<std::vector<DefaultAward>> m_TempAward;
    std::optional<std::vector<DefaultAward>> m_TempPracticeAward;
};

/// Where the tournament records stand: the stage to play (or of the practice). Null when there is none.
const ESportsMatchCfg_Matches* FindCurrentStage(const std::string& fallbackMatchID);

} // namespace quorin
