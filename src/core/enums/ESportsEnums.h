#pragma once

#include "engine/base/NamedEnum.h"

// Table rows and saved records hold these by name or by value: neither may change.

namespace quorin {

NAMED_ENUM(ESportsAreaTypeEnum, Nil = 0, SponsorArea = 10, SreenArea = 20, TrophyArea = 30, TacticArea = 40,
           ReactionArea = 50, CoachArea = 60, TeamMemberArea = 70, PTArea = 80, ReplayArea = 90)

NAMED_ENUM(ESportsAreaLevelUpResultEnum, Nil = 0, NullUserData = 1, NullConfig = 2, LevelUpSuc_NextState = 3,
           LevelUpSuc = 4, LevelMax = 5, PayFail = 6, LevelUpConditionNotMeet = 7)

NAMED_ENUM(ESportsSponsorType, Null = 0, NormalSponsor = 1, ExclusiveSponsor = 2)

NAMED_ENUM(TeamMemberRankEnum, Nil = 0, TheHeroicBronze = 10, UnyieldingSilver = 20, TheGloryOfTheGold = 30,
           LuxuriousPlatinum = 40, BrightDiamond = 50, MasterChallenger = 60, TheStrongestKing = 70)

NAMED_ENUM(ESportsMatchGameStateEnum, Null = 0, MOBAStart = 5, TacticsReady = 10, TacticsPlaying = 20,
           GameRunning = 30, GameOver = 40, GameWin = 50, GameFail = 60)

/// A team's tactics: push fast, stay together, or roam.
NAMED_ENUM(ESportsMatchTacticsTypeEnum, Nil = 0, SuTui = 1, BaoTuan = 2, YouZou = 3)

NAMED_ENUM(ESportsBattleResultEnum, Null = 0, Draw = 1, BlueWin = 2, RedWin = 3)

} // namespace quorin
