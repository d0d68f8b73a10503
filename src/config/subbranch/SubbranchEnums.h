#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// The cities in the order in which they open. The name is also the text id of the city.
NAMED_ENUM(SubbranchCityOrderInMapEnum, ChengDu = 0, XiAn = 1, WuHan = 2, ShenZhen = 3, GuangZhou = 4,
           ShangHai = 5, BeiJing = 6)

/// The attribute that a round of a duel compares. An unknown one is drawn when the round is played.
NAMED_ENUM(PKEventType, PKEventBusiness = 1, PKEventNegotiation = 2, PKEventManage = 3, PKEventUnknown = 4)

} // namespace quorin
