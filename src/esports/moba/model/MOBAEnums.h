#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// What kind of match is being played.
NAMED_ENUM(MOBAGameTyep, Nil = 0, Normal = 1, Practice = 2, Ladder = 3)

/// A match runs three turns, each opened by a tactics phase.
NAMED_ENUM(MOBAGameTurnState, Nil = 0, Turn1_Tactics = 1, Turn1_Running = 2, Turn2_Tactics = 3,
           Turn2_Running = 4, Turn3_Tactics = 5, Turn3_Running = 6)

/// Who won the latest tactics phase; the winner runs faster until the next one.
NAMED_ENUM(MOBAGameTacticsResult, Nil = 0, PlayerWin = 1, Draw = 2, EnemyWin = 3)

/// The two sides of a match: the player's team is blue.
NAMED_ENUM(MOBATeamColorEnum, Nil = 0, Blue = 1, Red = 2)

/// The side that `team` plays against; none for none.
constexpr MOBATeamColorEnum OtherTeam(MOBATeamColorEnum team) {
    switch (team) {
    case MOBATeamColorEnum::Blue:
        return MOBATeamColorEnum::Red;
    case MOBATeamColorEnum::Red:
        return MOBATeamColorEnum::Blue;
    case MOBATeamColorEnum::Nil:
        break;
    }
    return MOBATeamColorEnum::Nil;
}

} // namespace quorin
