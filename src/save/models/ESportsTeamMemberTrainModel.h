#pragma once

#include "core/enums/ESportsEnums.h"

#include <string>
#include <string_view>

namespace quorin {

/// Who is training where. An unknown member answers false and changes nothing.
class ESportsTeamMemberTrainModel {
public:
    /// Empty when the area is free.
    static std::string GetUsingMemberID(ESportsAreaTypeEnum areaType);
    /// Some member trains in the area, with time left to cut: one whose training is over waits for his
    /// claim.
    static bool GetCanReleaseTrainTime(ESportsAreaTypeEnum areaType) {
        const std::string member = GetUsingMemberID(areaType);
        return !member.empty() && GetIfTraining(member);
    }

    // Each takes seconds off a timer, and saves.
    static void ReleaseTrainTime(ESportsAreaTypeEnum areaType, int time);
    static void ReleaseTrainTime(std::string_view trainMemberID, int time);
    static void ReleaseTrainCD(std::string_view trainMemberID, int time);

    static bool GetIfTraining(std::string_view id);
    static bool GetIfTrainCD(std::string_view id);
    static bool GetIfLevelUpCD(std::string_view id);
    /// Whether a finished training waits to be claimed.
    static bool GetIfAnyAwards(std::string_view id);
};

} // namespace quorin
