#pragma once

#include "economy/goods/Goods.h"
#include "economy/operations/DoubledClaim.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class MOBAModel;
class MOBAResult;

/// The panel that ends a match: what it pays and how it is claimed. A won stage pays once, or twice for a
/// watched advert; the final plays its cup and pays once. A ladder match pays win or lose, twice for an
/// advert on a win, and a win takes the beaten opponent's better rank. A defeat offers a retry for an
/// advert. Every way out of the panel leaves the match.
class MOBAMatchResult : public Object {
public:
    struct Exits {
        /// Back to the hall.
        Callback<> leave;
        /// The same match again from its first turn.
        Callback<> retry;
    };

    MOBAMatchResult(MOBAModel& model, Exits exits) : m_Model(model), m_Exits(std::move(exits)) {}

    /// Fixes what the match pays and shows it on `view`; without a view it only fixes it.
    void ShowResult(Ref<MOBAResult> view, bool won);
    /// Takes the ordinary panel down, its buttons with it.
    void Hide();

    /// What a won stage pays, fixed when the match ends: a practice draw, or empty for the stage's own.
    const std::optional<std::vector<DefaultAward>>& TempAward() const { return m_TempAward; }
    const std::optional<std::vector<DefaultAward>>& TempPracticeAward() const { return m_TempPracticeAward; }

private:
    /// Fixes a won tournament stage's awards: a stage won before in an abandoned run, and every practice,
    /// pay a practice draw.
    void MLastClaimLogic(const std::string& matchingID);
    void ShowStage();
    void ShowLadder(bool won);
    void ShowDefeat();
    /// Pays a won stage once, and then closes the match.
    void ClaimStage(bool getDouble);
    void PayStage(bool getDouble);
    /// A ladder win's rank as the claim will leave it, and where it came from.
    std::string LadderWinLine() const;
    void ClaimLadder(int factor);
    void ExitLostMatch(bool resetTournament);
    void PlayRetryAdvert();

    MOBAModel& m_Model;
    Exits m_Exits;
    Ref<MOBAResult> m_View;
    /// A won stage's claim, dropped after the first: an ad that answers late must not pay twice.
    std::shared_ptr<DoubledClaim<ClaimedGoods>> m_Claim;
    std::optional<std::vector<DefaultAward>> m_TempAward;
    std::optional<std::vector<DefaultAward>> m_TempPracticeAward;
    std::vector<DefaultGoods> m_LadderGoods;
    bool m_LadderClaimed = true;
};

} // namespace quorin
