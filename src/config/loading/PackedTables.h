/*
 * Lists the packed tables together with the row type that each is read into. VisitPackedTables
 * calls the visitor once per table, with the row type as a template argument and the resource name
 * as a string; it loads nothing itself. For tables with a class of their own, the name comes from
 * the class through TypeName, so renaming the class changes the resource it stands for. The
 * remaining tables have their names written out.
 */
#pragma once

#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsBoardTextsCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "config/esports/SponsorCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/hall/HallSkinCfg.h"
#include "config/hall/HardwareGameMatCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/missions/FreshGuideCfgs.h"
#include "config/missions/LocalNotificationCfgs.h"
#include "config/missions/PopupEventCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/moba/NewMOBAEvts.h"
#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "config/moba/NewMOBARuneLevelUpCfgs.h"
#include "config/moba/NewMOBASeasonBonusCfgs.h"
#include "config/moba/RivalTeamCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/ExpatriatesCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/settings/LanguageTables.h"
#include "config/vip/VipGameCfgs.h"
#include "config/vip/VipGameLotteryCfgs.h"
#include "engine/base/TypeName.h"

#include <initializer_list>
#include <string>

namespace quorin {

namespace detail {

// The comma fold makes one call per table, from left to right. The row type cannot be deduced from
// a name, so it is given explicitly, and each class listed must offer a public `Row`.
template <class... Tables, class Visit>
void VisitTablesOfTheirOwnName(Visit& visit) {
    (visit.template operator()<typename Tables::Row>(TypeName<Tables>()), ...);
}

} // namespace detail

/// Calls `visit.template operator()<Row>(name)` for every table of the schema, packed among the resources
/// under `name`, with the row that the game reads of it. The loader fills the tables in an order of its own.
template <class Visit>
void VisitPackedTables(Visit&& visit) {
    // A new table class has to be added here, or the visitor never sees it.
    detail::VisitTablesOfTheirOwnName<
        GameSettings, HallDecoratCfgs, CustomerCfgs, StaffCfgs, PcGameCfgs, ExpatriatesCfgs, DailyMissionCfgs,
        AchievementCfgs, InBagItemCfgs, ESportsAreaCfgs, PopupEventCfgs, TeamMemberCfgs, ESportsMatchCfgs,
        SponsorCfgs, TutorialMissionCfgs, HallOutsideCfgs, PcComponentCfgs, PcComponentScoreCfgs,
        HardwareGameMatCfgs, GoodsAffectInESportsCfgs, ESportsBoardTextsCfgs, FreshGuideCfgs,
        LocalNotificationCfgs, HallSkinCfg, VipGameCfgs, VipGameLotteryCfgs, NewMOBAGameSettings,
        NewMOBALadderEnemyCfgs, NewMOBARuneLevelUpCfgs, NewMOBASeasonBonusCfgs, NewMOBAEvts, RivalTeamCfgs>(
        visit);
    // These two hold the rows of another table.
    visit.template operator()<HallDecorateCfg>(std::string("VipRoomDecCfgs"));
    // `CustomerCfg` was already visited for CustomerCfgs, so a visitor must tell tables apart by
    // name and not by row type.
    visit.template operator()<CustomerCfg>(std::string("SpecialCustomerCfgs"));
    for (const char* texts : {"OtherLanguages", "ViewLanguage", "ViewLanguage2", "GuideLanguages"})
        visit.template operator()<Multi_Language_Text>(std::string(texts));
}

} // namespace quorin
