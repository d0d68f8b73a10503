#pragma once

#include "core/enums/GoodsEnums.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

// Tables
struct GameSetting;
struct NewMOBAGameSetting;
class AchievementCfgs;
class BranchPKCfgs;
class CustomerCfgs;
class DailyMissionCfgs;
class ESportsAreaCfgs;
class ESportsBoardTextsCfgs;
class ESportsMatchCfgs;
class EnemyShopMgrCfgs;
class ExpatriatesCfgs;
class FreshGuideCfgs;
class GoodsAffectInESportsCfgs;
class HallDecoratCfgs;
class HallOutsideCfgs;
class HallSkinCfg;
class HardwareGameMatCfgs;
class InBagItemCfgs;
class LocalNotificationCfgs;
class NewMOBAEvts;
class NewMOBALadderEnemyCfgs;
class NewMOBARuneLevelUpCfgs;
class NewMOBASeasonBonusCfgs;
class PKDebrisPoolCfgs;
class PcComponentCfgs;
class PcComponentScoreCfgs;
class PcGameCfgs;
class PopupEventCfgs;
class ShopManagerCfgs;
class ShopManagerDebrisCfgs;
class SponsorCfgs;
class StaffCfgs;
class StorefrontCfgs;
class SubbranchAssetsCfgs;
class SubbranchCfgs;
class SubbranchSettingsCfgs;
class TeamMemberCfgs;
class TutorialMissionCfgs;
class VipGameCfgs;
class VipGameLotteryCfgs;

// Saved records
class AchievementUserData;
class ArchiveKeyUserData;
class CustomerUserData;
class DailyUserData;
class ESportsMatchUserData;
class ESportsUserData;
class ExpatriatesUserData;
class ExtraCoinsUserData;
class GameAccelUserData;
class GuideUserData;
class HallDecorationUserData;
class HallOutSideUserData;
class HallPCDamagedUserData;
class HallSkinUserData;
class HardwareGameUserData;
class InBagItemUserData;
class InGameStatistics;
class MOBAUserData;
class PcComponentUserData;
class PcGameUserData;
class PopupEventUserData;
class RedPointUserData;
class SerializeSceneObjectUserData;
class SettingModel;
class StaffUserData;
class SubbranchShopManagerUserData;
class SubbranchStoreFrontAwardUserData;
class SubbranchUserData;
class TeamMemberUserData;
class TempUserData;
class TutorialMissionUserData;
class UserDataModel;
class VipGameLotteryGetItemUserData;
class VipGameRankUserData;
class VipRoomUserData;

/// The way to every table and every saved record, and the game's one reading of trusted time.
/// Include the header of the table or record that you use: this one only names them.
class GameDataManager : public Object {
public:
    GameDataManager();
    ~GameDataManager() override;
    static GameDataManager& Instance();

    /// Loads the tables, the first time that it is called. Throws `TableError` for one that is missing.
    static void LoadConfig();

    // Tables. They outlast a restart, so a pointer to a row may be kept.
    static const quorin::GameSetting& GameSetting();
    static const NewMOBAGameSetting& MOBAGameSetting();
    static const quorin::AchievementCfgs& AchievementCfgs();
    static const quorin::BranchPKCfgs& BranchPKCfgs();
    static const quorin::CustomerCfgs& CustomerCfgs();
    static const quorin::DailyMissionCfgs& DailyMissionCfgs();
    static const quorin::ESportsAreaCfgs& ESportsAreaCfgs();
    static const quorin::ESportsBoardTextsCfgs& ESportsBoardTextsCfgs();
    static const quorin::ESportsMatchCfgs& ESportsMatchCfgs();
    static const quorin::EnemyShopMgrCfgs& EnemyShopMgrCfgs();
    static const quorin::ExpatriatesCfgs& ExpatriatesCfgs();
    static const quorin::FreshGuideCfgs& FreshGuideCfgs();
    static const quorin::GoodsAffectInESportsCfgs& GoodsAffectInESportsCfgs();
    static const quorin::HallDecoratCfgs& HallDecoratCfgs();
    static const quorin::HallOutsideCfgs& HallOutsideCfgs();
    static const quorin::HallSkinCfg& HallSkinCfg();
    static const quorin::HardwareGameMatCfgs& HardwareGameMatCfgs();
    static const quorin::InBagItemCfgs& InBagItemCfgs();
    static const quorin::LocalNotificationCfgs& LocalNotificationCfgs();
    static const quorin::NewMOBAEvts& NewMOBAEvts();
    static const quorin::NewMOBALadderEnemyCfgs& NewMOBALadderEnemyCfgs();
    static const quorin::NewMOBARuneLevelUpCfgs& NewMOBARuneLevelUpCfgs();
    static const quorin::NewMOBASeasonBonusCfgs& NewMOBASeasonBonusCfgs();
    static const quorin::PKDebrisPoolCfgs& PKDebrisPoolCfgs();
    static const quorin::PcComponentCfgs& PcComponentCfgs();
    static const quorin::PcComponentScoreCfgs& PcComponentScoreCfgs();
    static const quorin::PcGameCfgs& PcGameCfgs();
    static const quorin::PopupEventCfgs& PopupEventCfgs();
    static const quorin::ShopManagerCfgs& ShopManagerCfgs();
    static const quorin::ShopManagerDebrisCfgs& ShopManagerDebrisCfgs();
    static const quorin::SponsorCfgs& SponsorCfgs();
    static const quorin::StaffCfgs& StaffCfgs();
    static const quorin::StorefrontCfgs& StorefrontCfgs();
    static const quorin::SubbranchAssetsCfgs& SubbranchAssetsCfgs();
    static const quorin::SubbranchCfgs& SubbranchCfgs();
    static const quorin::SubbranchSettingsCfgs& SubbranchSettingsCfgs();
    static const quorin::TeamMemberCfgs& TeamMemberCfgs();
    static const quorin::TutorialMissionCfgs& TutorialMissionCfgs();
    static const quorin::VipGameCfgs& VipGameCfgs();
    static const quorin::VipGameLotteryCfgs& VipGameLotteryCfgs();

    // Saved records. Asking for one that is not loaded yet throws. A restart replaces them all, so keep
    // ids and ask again; after a change, call the record's SaveData.
    static quorin::AchievementUserData& AchievementUserData();
    static quorin::ArchiveKeyUserData& ArchiveKeyUserData();
    static quorin::CustomerUserData& CustomerUserData();
    static quorin::DailyUserData& DailyUserData();
    static quorin::ESportsMatchUserData& ESportsMatchUserData();
    static quorin::ESportsUserData& ESportsUserData();
    static quorin::ExpatriatesUserData& ExpatriatesUserData();
    static quorin::ExtraCoinsUserData& ExtraCoinsUserData();
    static quorin::GameAccelUserData& GameAccelUserData();
    static quorin::GuideUserData& GuideUserData();
    static quorin::HallDecorationUserData& HallDecorationUserData();
    static quorin::HallOutSideUserData& HallOutSideUserData();
    static quorin::HallPCDamagedUserData& HallPCDamagedUserData();
    static quorin::HallSkinUserData& HallSkinUserData();
    static quorin::HardwareGameUserData& HardwareGameUserData();
    static quorin::InBagItemUserData& InBagItemUserData();
    static quorin::InGameStatistics& InGameStatistics();
    static quorin::MOBAUserData& MOBAUserData();
    static quorin::PcComponentUserData& PcComponentUserData();
    static quorin::PcGameUserData& PcGameUserData();
    static quorin::PopupEventUserData& PopupEventUserData();
    static quorin::RedPointUserData& RedPointUserData();
    static quorin::SerializeSceneObjectUserData& SerializeSceneObjectUserData();
    static quorin::SettingModel& SettingModel();
    static quorin::StaffUserData& StaffUserData();
    static quorin::SubbranchShopManagerUserData& SubbranchShopManagerUserData();
    static quorin::SubbranchStoreFrontAwardUserData& SubbranchStoreFrontAwardUserData();
    static quorin::SubbranchUserData& SubbranchUserData();
    static quorin::TeamMemberUserData& TeamMemberUserData();
    static quorin::TutorialMissionUserData& TutorialMissionUserData();
    static quorin::UserDataModel& UserDataModel();
    static quorin::VipGameLotteryGetItemUserData& VipGameLotteryGetItemUserData();
    static quorin::VipGameRankUserData& VipGameRankUserData();
    static quorin::VipRoomUserData& VipRoomUserData();
    /// Loaded on first use, so it can be read before the others.
    static quorin::TempUserData& TempUserData();
    /// For when its file has been replaced: the next use reads it again.
    static void ForgetTempUserData();
    /// The names of all records' files, which lie at the data folder's top: all that a backup holds.
    static const std::vector<std::string>& RecordFileNames();

    /// Unix seconds of trusted time; nothing until the time sources have agreed.
    static std::optional<std::int64_t> GetServerTimeStamp();
    /// The same, but following the device's clock until then.
    static std::int64_t NowTimeStamp();

    /// `Nil` for an empty id, and with an error for one that no table has.
    static GoodsTypeEnum GoodsID2GoodsType(std::string_view id);
    /// The same without the error.
    static GoodsTypeEnum FindGoodsType(std::string_view id);

    /// Whether a game was ever saved on this device.
    static bool HasData();
    static bool HasCheckCloudData();
    /// There is no way to take the mark back: an old cloud save could then replace newer progress.
    static void MarkCloudDataChecked();

    /// Loads the tables (once) and the records, unless they are loaded.
    Routine InitData();
    /// What `InitData` does in its first frame.
    void LoadAll();
    bool IsInit() const { return m_IsInit; }
    bool HasRecords() const;
    /// Before a restart: drops the saves that are not written yet, and takes no more.
    void StopRun();
    /// Has every record written. The game itself never needs to, as records save as they change; a test does,
    /// to set up a save in which every record has its file.
    void SaveAllData();

private:
    struct Records;

    void Init_GlobalGoodsManifest();
    void LoadUserData();
    void register24TimeCheck();
    template <class Record>
    static Record& Loaded();

    std::unique_ptr<Records> m_Records;
    std::unique_ptr<quorin::TempUserData> m_TempUserData;
    std::optional<std::map<std::string, GoodsTypeEnum, std::less<>>> GlobalGoodsManifest_;
    bool m_IsInit = false;
    bool m_IsRestarting = false;
};

} // namespace quorin
