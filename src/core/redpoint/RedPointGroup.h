#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// What a red dot announces. Saved by name. The groups below 1000 have a dot for each id; the others have
/// one dot, under the condition "ANY".
NAMED_ENUM(RedPointGroup, Nil = 0, MissionComplete = 100, AchieveComplete = 110, DeliverComplete = 120,
           NewDecFind = 140, NewGameFind = 141, NewStaffFind = 142, GameCanLevelUp = 150,
           ButtonMenuAny = 1010, TabDecAny = 1020, TabPcGameAny = 1030, TabPcGameLevelUpAny = 1031,
           TabStaffAny = 1040, FloatTag = 1050, LocalNotificationClick = 2001, Ladder = 2002)

} // namespace quorin
