/*
 * Names the rune types that rune level rows refer to.
 */
#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

NAMED_ENUM(MOBARuneEnum, operation = 0, support = 1, consciousness = 2, coordination = 3)

} // namespace quorin
