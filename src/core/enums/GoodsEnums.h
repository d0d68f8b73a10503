#pragma once

#include "engine/base/NamedEnum.h"

// Table rows and saved records hold these by name or by value: neither may change.

namespace quorin {

/// Which table a goods id belongs to.
NAMED_ENUM(GoodsTypeEnum, Nil = 0, inBagItem = 90, halldec = 100, pcgame = 110, hallstaff = 120)

NAMED_ENUM(InBagItemTypeEnum, Nil = 0, Materials = 1, Consumables = 2, Currency = 3)

/// What using a bag item does.
NAMED_ENUM(InBagItemAffectTypeEnum, Nil = 0, AccelerateTrainTime = 1)

} // namespace quorin
