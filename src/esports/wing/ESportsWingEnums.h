#pragma once

#include "engine/base/NamedEnum.h"

// The names of these values are the names of animator states and of the looks of `DisplayObjectGroup`s.

namespace quorin {

NAMED_ENUM(ESportsTeamMemberAnimClip, Null = 0, Idle = 1, Back = 2, Front = 3, Move = 4, Diglett = 5,
           Drum = 6, RopeSkipping = 7, Punch = 8, Bike = 9)

/// The parameters of an area's animator.
NAMED_ENUM(AreaAnimatorCondition, IsUsing)

NAMED_ENUM(ESportAreaTopHandleState, Nil = 0, ClickToHandle = 1, Training = 2, ClickToClaim = 3)

NAMED_ENUM(ESportsTrainHandleZone_UIState, Nil = 0, HandleButton = 1, Member = 2, ClaimButton = 3)

/// Assign, resting, assigned.
NAMED_ENUM(TrainMemberButton_UIState, Nil = 0, AnPai = 1, XiuXiZhong = 2, YiAnPai = 3)

} // namespace quorin
