#pragma once

#include "engine/base/NamedEnum.h"

// Table rows and saved records hold these by name or by value: neither may change.

namespace quorin {

/// The slot that a decoration fills. The first twelve pair a desk (odd) with its PC (even); the VIP
/// room's zones start at 1010.
NAMED_ENUM(HallDecorateTypeEnum, Null = 0, Desk1 = 1, PC1 = 2, Desk2 = 3, PC2 = 4, Desk3 = 5, PC3 = 6,
           Desk4 = 7, PC4 = 8, Desk5 = 9, PC5 = 10, Desk6 = 11, PC6 = 12, Aircon = 13, Ground = 14, Wall = 15,
           Carpet = 16, Coffeebar = 17, Counter = 18, Drinks = 19, Entrance = 20, Foodcourt = 21, Plants = 22,
           Sign = 23, Snacks = 24, Speaker = 25, Wifi = 26, TVGameZone = 1010, BarcounterZone = 1020,
           BarcounterZoneLeft = 1021, BarcounterZoneRight = 1022, ArcadeVRGameLeft = 1030,
           ArcadeVRGameRight = 1031, CockpitLeft = 1040, CockpitRight = 1041)

NAMED_ENUM(VIPRoomDecorateTypeEnum, Nil = 0, TVGameZone = 10, BarcounterZone = 20, ArcadeVRGame = 30,
           ArcadeVRGame2 = 31, Cockpit = 40, Cockpit2 = 41)

/// How far the player has come towards owning a decoration.
NAMED_ENUM(HallDecStateEnum, Null = 0, Unfind = 1, NeedBuy = 2, Deliver = 3, HasBuy = 4, Using = 5)

/// Which way a PC seat faces.
NAMED_ENUM(HallPCOrientationEnum, Bottom = 0, Top = 1)

NAMED_ENUM(PCGameStateEnum, Null = 0, Unfind = 1, NeedBuy = 2, HasBuy = 3, CanLevelUp = 4, MaxLevel = 5)

NAMED_ENUM(PCComponentTypeEnum, Nil = 0, CPU = 1, GPU = 2, Memory = 3, Disk = 4)

/// How a component is shown in the upgrade screen.
NAMED_ENUM(PCComponentUIStateEnum, Nil = 0, Obsolute = 1, Using = 2, NeedBuy = 3)

/// Key times of the in-game day, in seconds after midnight.
NAMED_ENUM(InGameTimeKeySecondsEnum, Zero = 0, Second_Morning = 28800, Hightnoon = 43200,
           Second_Afternoon = 57600, Second_Night = 72000)

NAMED_ENUM(CharacterAnimEnum, Move = 0, Idle = 1, Front = 2, Back = 3, Arcade_Play = 4, Arcade_Idle = 5)

} // namespace quorin
