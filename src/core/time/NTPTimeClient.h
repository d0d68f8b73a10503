#pragma once

#include "engine/scene/Routine.h"

namespace quorin::NTPTimeClient {

/// Asks all NTP servers at once, and again after `TimeSources::PauseBeforeRound` once the last has
/// answered or failed, until trusted time is agreed.
Routine GetTimeAsync();

} // namespace quorin::NTPTimeClient
