#pragma once

#include "engine/base/NamedEnum.h"
#include "esports/moba/model/MOBAEnums.h"

namespace quorin {

NAMED_ENUM(MOBATMemberLocationTypeEnum, Top = 0, Middle = 1, Bottom = 2, Jungle = 3)
/// The points of one side of the little map; a point's node is named after its value.
NAMED_ENUM(ESportsMobaMapPos, MainCity = 0, Tower_Top_1 = 1, Tower_Top_2 = 2, Tower_Top_3 = 3,
           Tower_Middle_1 = 4, Tower_Middle_2 = 5, Tower_Middle_3 = 6, Tower_Bottom_1 = 7, Tower_Bottom_2 = 8,
           Tower_Bottom_3 = 9)
/// What a member on the little map is doing; `End` is where every member goes once the match is over.
NAMED_ENUM(ESportsMOBAMemberBehaviorStateEnum, Battle = 0, Born = 1, Move = 2, End = 3)

} // namespace quorin
