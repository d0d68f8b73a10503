#pragma once

#include "core/enums/ESportsEnums.h"
#include "economy/operations/BasePurchaseOperation.h"
#include "save/models/DataGroups.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// Raises a team member by one level, for experience and, at some levels, goods. A level may raise his
/// rank, and each level starts a wait before the next.
class ESportsMemberLevelUpPurchaseOperation final : public BasePurchaseOperation {
public:
    explicit ESportsMemberLevelUpPurchaseOperation(std::string teamMemberID);

    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;

    bool IsLevelMax() const;
    /// Whether a level-up may go ahead now: not at the top, not waiting, with both rows there.
    bool GetCanClaim() const;
    /// The experience that leaving the present level takes.
    std::int64_t GetExpPrice() const;
    bool IsRankUp() const;

    /// For when an advert has made up for missing experience: checks and charges everything else, grants
    /// the level, and leaves the member's owner with no experience. False, and free, if it is refused.
    bool PurchaseWithAllExp();

    TeamMemberRankEnum prevRank() const { return m_PrevRank; }
    TeamMemberRankEnum newRank() const { return m_NewRank; }

    bool playLvUpSound = true;

private:
    bool SetClaimGoods() override;
    /// What the level costs besides the experience.
    std::vector<DefaultConsume> GetGoodsConsume() const;

    std::string m_MemberID;
    TeamMemberDataGroup m_Data;
    TeamMemberRankEnum m_PrevRank = TeamMemberRankEnum::Nil;
    TeamMemberRankEnum m_NewRank = TeamMemberRankEnum::Nil;
};

} // namespace quorin
