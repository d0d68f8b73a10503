#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// The bundles that start-up loads. A member's name is the name of its bundle.
NAMED_ENUM(AssetBundleNames, global = 10, gamedatas = 20, anim = 30, textures = 40, trxture_esports = 41,
           texture_viproom = 42, hallinternetbar = 43, pcgameicon = 44, pccomponent = 45,
           hallfacilityanimation = 46, roleicon = 47, sounds = 50, prefabs = 60, psb = 70, psbe = 71,
           particles = 80, others = 9999)

/// The bundles that features load when they need them.
NAMED_ENUM(MMCustomResManifest, minigamecommon = 0, firstscene = 1, startplot = 2, archergame = 3,
           fishinggame = 4, flyinggame = 5, stickgame = 6, jumpinggame = 7, esportsmoba = 8, hardwaregame = 9,
           guidecharacter = 10, welcome = 11, newmoba = 12)

} // namespace quorin
