/*
 * Builds the player's saved records at the start of a game, hands them out by reference and passes
 * them on for saving. One type list fixes which records there are and the order they load in;
 * loading, saving, file names and lookup are all generated from it. LoadUserData has to run before
 * a listed record is asked for, since its accessor throws while the slot is empty. The temporary
 * record stands apart: it loads on first request and takes no part in LoadUserData or SaveAllData.
 */
#include "engine/base/Log.h"
#include "save/GameDataManager.h"
#include "save/files/SLTools.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/hall/ExtraCoinsUserData.h"
#include "save/records/hall/GameAccelUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "save/records/hall/HallPCDamagedUserData.h"
#include "save/records/hall/HallSkinUserData.h"
#include "save/records/hall/SerializeSceneObjectUserData.h"
#include "save/records/people/CustomerUserData.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/profile/ArchiveKeyUserData.h"
#include "save/records/profile/GuideUserData.h"
#include "save/records/profile/InGameStatistics.h"
#include "save/records/profile/RedPointUserData.h"
#include "save/records/profile/SettingModel.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "save/records/progress/AchievementUserData.h"
#include "save/records/progress/HardwareGameUserData.h"
#include "save/records/progress/InBagItemUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/progress/PopupEventUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "save/records/vip/VipRoomUserData.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace quorin {

namespace {

/// Holds one record of each class, and loads them from left to right.
template <class... Record>
struct RecordSet {
    // The comma fold finishes one record, its load hook included, before the next begins. A slot
    // is filled only after SLTools::Load returns, so a hook finds the records to its left, but
    // neither itself nor those to its right. Reordering the list changes what a hook may ask for.
    void Load() { ((std::get<std::unique_ptr<Record>>(slots) = SLTools::Load<Record>()), ...); }
    // Goes through the slots without a null check, so it may run only once Load has filled them
    // all.
    void Save() { (std::get<std::unique_ptr<Record>>(slots)->SaveData(), ...); }

    // Uses TypeName, as BaseUserData does for the file a record is stored in, so the two agree.
    static std::vector<std::string> FileNames() { return {TypeName<Record>()...}; }

    // Slots are found by type, so a class listed twice would not compile.
    std::tuple<std::unique_ptr<Record>...> slots;
};

using RecordsInLoadOrder = RecordSet<
    ArchiveKeyUserData, SettingModel, HallDecorationUserData, UserDataModel, PcGameUserData, CustomerUserData,
    StaffUserData, DailyUserData, AchievementUserData, ExpatriatesUserData, InBagItemUserData,
    SerializeSceneObjectUserData, GuideUserData, RedPointUserData, ESportsUserData, VipRoomUserData,
    TeamMemberUserData, ESportsMatchUserData, TutorialMissionUserData, GameAccelUserData, HallOutSideUserData,
    PcComponentUserData, HardwareGameUserData, ExtraCoinsUserData, HallPCDamagedUserData, InGameStatistics,
    PopupEventUserData, HallSkinUserData, VipGameRankUserData, VipGameLotteryGetItemUserData, MOBAUserData,
    SubbranchUserData, SubbranchShopManagerUserData, SubbranchStoreFrontAwardUserData>;

} // namespace

struct GameDataManager::Records : RecordsInLoadOrder {};

// Defined here, where Records is a complete type, because the pointer that owns it must be able to
// delete it.
GameDataManager::GameDataManager() = default;
GameDataManager::~GameDataManager() = default;

// True from early in LoadUserData, not from its end: the set exists before its slots are filled.
bool GameDataManager::HasRecords() const {
    return m_Records != nullptr;
}

void GameDataManager::LoadUserData() {
    const auto start = std::chrono::steady_clock::now();
    // A load hook that asks for a later record must fail, not find the one from before a restart.
    m_Records = std::make_unique<Records>();
    m_Records->Load();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    LogInfo("==FromJson UserData Load total: {0} ms",
            std::chrono::round<std::chrono::milliseconds>(elapsed).count());
}

const std::vector<std::string>& GameDataManager::RecordFileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = Records::FileNames();
        // The temporary record is not in the load list, so its name is added by hand: 34 listed
        // classes give 35 names.
        all.push_back(TypeName<quorin::TempUserData>());
        return all;
    }();
    return names;
}

// Does nothing before the first load. SaveData by default only queues a snapshot, so the files may
// still be unwritten when this returns.
void GameDataManager::SaveAllData() {
    if (m_Records)
        m_Records->Save();
}

template <class Record>
Record& GameDataManager::Loaded() {
    const auto& records = Instance().m_Records;
    // A missing set and an unfilled slot both become a null pointer, so asking before the first
    // load and asking too early during one fail alike. Thrown inside AfterLoaded, the error makes
    // SLTools count that file as unreadable and turn to its next copy.
    Record* record = records ? std::get<std::unique_ptr<Record>>(records->slots).get() : nullptr;
    if (!record)
        throw std::logic_error(TypeName<Record>() + " is not loaded yet");
    return *record;
}

// LoadUserData leaves this slot alone, so the record stays as it is when the others are loaded
// again.
TempUserData& GameDataManager::TempUserData() {
    auto& record = Instance().m_TempUserData;
    if (!record)
        record = SLTools::Load<quorin::TempUserData>();
    return *record;
}

// Inside the class the accessor's name hides the record class of the same name, hence the quorin::
// in the template argument. A record also needs its place in the load order: without it, the
// lookup by type would not compile.
#define QUORIN_RECORD_ACCESSOR(Record)                                                                       \
    Record& GameDataManager::Record() {                                                                      \
        return Loaded<quorin::Record>();                                                                     \
    }

QUORIN_RECORD_ACCESSOR(AchievementUserData)
QUORIN_RECORD_ACCESSOR(ArchiveKeyUserData)
QUORIN_RECORD_ACCESSOR(CustomerUserData)
QUORIN_RECORD_ACCESSOR(DailyUserData)
QUORIN_RECORD_ACCESSOR(ESportsMatchUserData)
QUORIN_RECORD_ACCESSOR(ESportsUserData)
QUORIN_RECORD_ACCESSOR(ExpatriatesUserData)
QUORIN_RECORD_ACCESSOR(ExtraCoinsUserData)
QUORIN_RECORD_ACCESSOR(GameAccelUserData)
QUORIN_RECORD_ACCESSOR(GuideUserData)
QUORIN_RECORD_ACCESSOR(HallDecorationUserData)
QUORIN_RECORD_ACCESSOR(HallOutSideUserData)
QUORIN_RECORD_ACCESSOR(HallPCDamagedUserData)
QUORIN_RECORD_ACCESSOR(HallSkinUserData)
QUORIN_RECORD_ACCESSOR(HardwareGameUserData)
QUORIN_RECORD_ACCESSOR(InBagItemUserData)
QUORIN_RECORD_ACCESSOR(InGameStatistics)
QUORIN_RECORD_ACCESSOR(MOBAUserData)
QUORIN_RECORD_ACCESSOR(PcComponentUserData)
QUORIN_RECORD_ACCESSOR(PcGameUserData)
QUORIN_RECORD_ACCESSOR(PopupEventUserData)
QUORIN_RECORD_ACCESSOR(RedPointUserData)
QUORIN_RECORD_ACCESSOR(SerializeSceneObjectUserData)
QUORIN_RECORD_ACCESSOR(SettingModel)
QUORIN_RECORD_ACCESSOR(StaffUserData)
QUORIN_RECORD_ACCESSOR(SubbranchShopManagerUserData)
QUORIN_RECORD_ACCESSOR(SubbranchStoreFrontAwardUserData)
QUORIN_RECORD_ACCESSOR(SubbranchUserData)
QUORIN_RECORD_ACCESSOR(TeamMemberUserData)
QUORIN_RECORD_ACCESSOR(TutorialMissionUserData)
QUORIN_RECORD_ACCESSOR(UserDataModel)
QUORIN_RECORD_ACCESSOR(VipGameLotteryGetItemUserData)
QUORIN_RECORD_ACCESSOR(VipGameRankUserData)
QUORIN_RECORD_ACCESSOR(VipRoomUserData)

#undef QUORIN_RECORD_ACCESSOR

} // namespace quorin
