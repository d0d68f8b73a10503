#pragma once

#include "core/enums/ESportsEnums.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "save/models/DataGroups.h"

#include <optional>
#include <string>

namespace quorin {

/// Sends a member to train in an area for the area's training time. The area takes one member at a time,
/// and a member whose last award waits must claim it first.
class SetESportsMemberTrainOperation {
public:
    SetESportsMemberTrainOperation(std::string memberID, ESportsAreaTypeEnum areaType);

    bool StartTrain();

private:
    ESportsAreaTypeEnum m_AreaType;
    /// Empty for `Nil`.
    std::optional<ESportsAreaDataGroup> m_Area;
    /// Empty when the area is taken.
    std::optional<TeamMemberDataGroup> m_Member;
};

/// Pays the experience of a finished training to the member's owner and frees the member and the area.
class GetESportsMemberTrainAwardsOperation final : public IGetAwardsOperation {
public:
    explicit GetESportsMemberTrainAwardsOperation(ESportsAreaTypeEnum areaType);

    bool ClaimAwards() override;

    bool showMessage = true;

private:
    ESportsAreaTypeEnum m_AreaType;
    ESportsAreaDataGroup m_Area;
    std::optional<TeamMemberDataGroup> m_Member;
};

} // namespace quorin
