/*
 * Fills the configuration tables, which are services of the App, and hands them out through
 * GameDataManager. LoadConfig is the entry point: it runs LoadAllTables, which reads rows through
 * the protobuf or the JSON loader and passes them to the Init of their table. The accessors at the
 * end return those same services by reference and do not trigger loading themselves, so LoadConfig
 * has to come first. The order inside LoadAllTables matters, because a table may read earlier ones
 * during its own Init.
 */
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
#include "config/loading/JsonTableLoader.h"
#include "config/loading/ProtobufLoader.h"
#include "config/loading/TableError.h"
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
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/ShopManagerDebrisCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchAssetsCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "config/vip/VipGameCfgs.h"
#include "config/vip/VipGameLotteryCfgs.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"

#include <chrono>

namespace quorin {

// Every table is a service of the App, under the class that is named after its file.

namespace {

// Fetched through App::Get like the tables, so the flag is reached through the same App as the
// data it speaks for.
struct TableLoadState {
    bool isLoadConfig = false;
};

// Adds the table's name to a std::runtime_error thrown by Init, so that the message tells which
// table failed. Exceptions of other families, such as std::logic_error, pass through unchanged.
template <class Table>
void FillTable(std::vector<typename Table::Row> rows) {
    // Covers Init alone. The callers have already read the rows by now, so a failure while reading
    // does not pass through this handler.
    try {
        App::Get<Table>().Init(std::move(rows));
    } catch (const std::runtime_error& error) {
        throw TableError(TypeName<Table>(), error.what());
    }
}

// The comma fold runs from left to right: one table is read and filled before the next is read, so
// the order of the template arguments is the load order. An exception leaves the remaining tables
// unloaded.
template <class... Tables>
void LoadSchemaTables() {
    (FillTable<Tables>(ProtobufLoader::LoadRows<typename Tables::Row>(TypeName<Tables>())), ...);
}

/// A damaged table stays empty and says so at every lookup, since only the chain stores need it.
template <class Table>
void LoadJsonTable() {
    using Row = Table::Row;
    // Without rows Init is not called at all. Tables derived from SettingsTable are the exception
    // to staying empty: they throw, which ends the whole load.
    if (auto rows = JsonTableLoader::LoadFromAB<Row>(TypeName<Table>()))
        FillTable<Table>(std::move(*rows));
    else if (std::derived_from<Table, SettingsTable<Row>>)
        throw TableError(TypeName<Table>(), "it is damaged");
}

// Goes from left to right like LoadSchemaTables, but a damaged table that is not a SettingsTable
// does not keep the following ones from loading.
template <class... Tables>
void LoadJsonTables() {
    (LoadJsonTable<Tables>(), ...);
}

/// A table may read those before it while it loads, never those after it.
void LoadAllTables() {
    // Has to precede CustomerCfgs, which copies default chat lines out of these settings during
    // its Init.
    LoadSchemaTables<GameSettings>();
    LoadLanguageTables();

    LoadSchemaTables<HallDecoratCfgs>();
    // These rows have the same type as the hall decorations and join the same table, so one lookup
    // in HallDecoratCfgs covers both sources. Append builds on the rows that the line above put
    // in.
    App::Get<HallDecoratCfgs>().Append(ProtobufLoader::LoadRows<HallDecorateCfg>("VipRoomDecCfgs"));

    auto customers = ProtobufLoader::LoadRows<CustomerCfg>("CustomerCfgs");
    // Called directly because this table has two sources. LoadSchemaTables<CustomerCfgs> would
    // compile too, since the second parameter has a default, but would leave the special customers
    // out.
    App::Get<CustomerCfgs>().Init(std::move(customers),
                                  ProtobufLoader::LoadRows<CustomerCfg>("SpecialCustomerCfgs"));

    // The class name doubles as the name that the loader is asked for, so renaming one of these
    // classes also changes which table is requested.
    LoadSchemaTables<StaffCfgs, PcGameCfgs, ExpatriatesCfgs, DailyMissionCfgs, AchievementCfgs, InBagItemCfgs,
                     ESportsAreaCfgs, PopupEventCfgs, TeamMemberCfgs, ESportsMatchCfgs, SponsorCfgs,
                     TutorialMissionCfgs, HallOutsideCfgs, PcComponentCfgs, PcComponentScoreCfgs,
                     HardwareGameMatCfgs, GoodsAffectInESportsCfgs, ESportsBoardTextsCfgs, FreshGuideCfgs,
                     LocalNotificationCfgs, HallSkinCfg, VipGameCfgs, VipGameLotteryCfgs, NewMOBAGameSettings,
                     NewMOBALadderEnemyCfgs, NewMOBARuneLevelUpCfgs, NewMOBASeasonBonusCfgs, NewMOBAEvts>();
    // Has no accessor in the list below; App::Get<RivalTeamCfgs>() reaches it.
    LoadSchemaTables<RivalTeamCfgs>();
    LoadJsonTables<SubbranchCfgs, StorefrontCfgs, SubbranchSettingsCfgs, SubbranchAssetsCfgs, ShopManagerCfgs,
                   ShopManagerDebrisCfgs, EnemyShopMgrCfgs, BranchPKCfgs, PKDebrisPoolCfgs>();
}

} // namespace

// Does its work once; calls after a successful load return at once. The flag is a plain bool
// without a lock, so calls must not overlap.
void GameDataManager::LoadConfig() {
    // A reference, so that the assignment at the end changes the shared state and not a local
    // copy.
    bool& isLoadConfig = App::Get<TableLoadState>().isLoadConfig;
    if (isLoadConfig)
        return;

    // A steady clock never jumps backwards, so a change of the system time cannot distort the
    // measured duration.
    const auto start = std::chrono::steady_clock::now();
    LoadAllTables();
    // The cast drops the fraction: 1999.9 ms is logged as 1999.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    LogInfo("==FromProtoBuf Config Load total: {0} ms", elapsed.count());
    // Set last on purpose: if LoadAllTables throws, the flag stays false and the next call starts
    // again from GameSettings.
    isLoadConfig = true;
}

// Also called during loading, by CustomerCfgs, so it must work before isLoadConfig is set; it
// needs only GameSettings to be filled.
const GameSetting& GameDataManager::GameSetting() {
    return App::Get<GameSettings>().Setting();
}

const NewMOBAGameSetting& GameDataManager::MOBAGameSetting() {
    return App::Get<NewMOBAGameSettings>().Setting();
}

// The method has the same name as the table class. Inside its body the plain name would find the
// method, so the class is written as quorin::Table there.
#define QUORIN_TABLE_ACCESSOR(Table)                                                                         \
    const Table& GameDataManager::Table() {                                                                  \
        return App::Get<quorin::Table>();                                                                    \
    }

// A new table needs an entry here, a matching declaration in GameDataManager and a place in
// LoadAllTables. Without the last one the accessor still compiles but returns a table that was not
// filled by this loader.
QUORIN_TABLE_ACCESSOR(HallDecoratCfgs)
QUORIN_TABLE_ACCESSOR(CustomerCfgs)
QUORIN_TABLE_ACCESSOR(StaffCfgs)
QUORIN_TABLE_ACCESSOR(PcGameCfgs)
QUORIN_TABLE_ACCESSOR(ExpatriatesCfgs)
QUORIN_TABLE_ACCESSOR(DailyMissionCfgs)
QUORIN_TABLE_ACCESSOR(AchievementCfgs)
QUORIN_TABLE_ACCESSOR(InBagItemCfgs)
QUORIN_TABLE_ACCESSOR(ESportsAreaCfgs)
QUORIN_TABLE_ACCESSOR(PopupEventCfgs)
QUORIN_TABLE_ACCESSOR(TeamMemberCfgs)
QUORIN_TABLE_ACCESSOR(ESportsMatchCfgs)
QUORIN_TABLE_ACCESSOR(SponsorCfgs)
QUORIN_TABLE_ACCESSOR(TutorialMissionCfgs)
QUORIN_TABLE_ACCESSOR(HallOutsideCfgs)
QUORIN_TABLE_ACCESSOR(PcComponentCfgs)
QUORIN_TABLE_ACCESSOR(PcComponentScoreCfgs)
QUORIN_TABLE_ACCESSOR(HardwareGameMatCfgs)
QUORIN_TABLE_ACCESSOR(GoodsAffectInESportsCfgs)
QUORIN_TABLE_ACCESSOR(ESportsBoardTextsCfgs)
QUORIN_TABLE_ACCESSOR(FreshGuideCfgs)
QUORIN_TABLE_ACCESSOR(LocalNotificationCfgs)
QUORIN_TABLE_ACCESSOR(HallSkinCfg)
QUORIN_TABLE_ACCESSOR(VipGameCfgs)
QUORIN_TABLE_ACCESSOR(VipGameLotteryCfgs)
QUORIN_TABLE_ACCESSOR(NewMOBALadderEnemyCfgs)
QUORIN_TABLE_ACCESSOR(NewMOBARuneLevelUpCfgs)
QUORIN_TABLE_ACCESSOR(NewMOBASeasonBonusCfgs)
QUORIN_TABLE_ACCESSOR(NewMOBAEvts)
QUORIN_TABLE_ACCESSOR(SubbranchCfgs)
QUORIN_TABLE_ACCESSOR(StorefrontCfgs)
QUORIN_TABLE_ACCESSOR(SubbranchSettingsCfgs)
QUORIN_TABLE_ACCESSOR(SubbranchAssetsCfgs)
QUORIN_TABLE_ACCESSOR(ShopManagerCfgs)
QUORIN_TABLE_ACCESSOR(ShopManagerDebrisCfgs)
QUORIN_TABLE_ACCESSOR(EnemyShopMgrCfgs)
QUORIN_TABLE_ACCESSOR(BranchPKCfgs)
QUORIN_TABLE_ACCESSOR(PKDebrisPoolCfgs)

#undef QUORIN_TABLE_ACCESSOR

} // namespace quorin
