#pragma once

#include "core/base/Singleton.h"

#include <string>
#include <string_view>

namespace quorin {

/// What the screens of the wing change in a member's waits outside the commands.
class ESportsTeamMemberTrainController : public Singleton<ESportsTeamMemberTrainController> {
public:
    /// Ends the member's wait before his next level-up, and saves.
    static void SetClearLevelUpCD(std::string_view memberID);
    /// Ends his rest after a training, and saves.
    static void SetClearTrainCD(std::string_view memberID);
};

/// Questions about the areas that the tables answer.
class ESportsAreaController : public Singleton<ESportsAreaController> {
public:
    /// True for an area's unbuilt state, the one that a new wing starts with.
    static bool GetIsDefaultArea(std::string_view areaID);
};

} // namespace quorin
