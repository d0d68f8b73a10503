#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// The parameters of a customer's behaviour graph. All but `UseVipConsume` stay set once they are.
NAMED_ENUM(CustomerBehaviorCondition, BarCounterHandler = 10, ExitUseSimpleConsume = 30, Exit = 40,
           AutoEnter = 50, EnterByPublicity = 60, WantPc = 70, WantSimpleConsume = 80, WantVIPRoom = 90,
           IsArrivePC = 100, UseVipConsume = 110, SimpleConsumeToVipConsume = 120)

} // namespace quorin
