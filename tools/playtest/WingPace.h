#pragma once

#include "engine/base/Geometry.h"

namespace quorin {

struct ESportsMatchCfg_Matches;

/// What the steady player's visits beyond the hall share: his pace, and what he reads of the tournaments.
namespace wing {

/// How long he looks at the screen before each move, and the moment that a popup takes to slide in.
inline constexpr double kGlance = 0.5;
inline constexpr double kSlideIn = 2;
/// Where a tap meant for the whole screen lands.
inline constexpr Vec2 kMiddleOfTheScreen{320, 600};

int CupsWon();
/// The stage that the tournament button leads to, as its screen shows it: the next of the tournament under
/// way, or the first of the first tournament not yet won.
const ESportsMatchCfg_Matches* NextStage();

} // namespace wing
} // namespace quorin
