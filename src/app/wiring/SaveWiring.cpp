/*
 * Lets lower layers read and write the save through narrow ports, so that they need not know
 * GameDataManager or its records. Each adapter fetches its record on every call and keeps nothing
 * itself. Two of them may be asked before the save is ready and check for that first. The screen's
 * centre messages are provided here as well.
 */
#include "app/wiring/Wiring.h"
#include "core/base/PlayerFlags.h"
#include "core/language/LanguageManager.h"
#include "core/redpoint/RedPointData.h"
#include "core/timers/GameAccel.h"
#include "economy/CenterMessages.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/hall/GameAccelUserData.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "save/records/progress/AchievementUserData.h"
#include "ui/root/UIManager.h"

#include <memory>
#include <string>

namespace quorin {

namespace {

// Flags live in TempUserData as strings, and a caller's default comes back through that record's
// own Get.
class SavedPlayerFlags final : public PlayerFlags {
    std::string Get(const std::string& key, const std::string& defaultValue) override {
        return GameDataManager::TempUserData().Get(key, defaultValue);
    }
    void Set(const std::string& key, const std::string& value) override {
        GameDataManager::TempUserData().Set(key, value);
    }
};

class SavedPlayerName final : public PlayerNameSource {
    std::string GetPlayerName() override {
        // Without records there is no model to ask, so the name stays empty and the default below
        // is used, just as for a record whose shown name is empty.
        const std::string name =
            GameDataManager::Instance().HasRecords() ? GameDataManager::UserDataModel().GetShownName() : "";
        // Signs show the name that every cafe is given, until this one has it.
        return name.empty() ? UserDataModel::DefaultName() : name;
    }
};

class SavedAccelPoints final : public AccelPoints {
    void Refill() override {
        // Before the save is initialized a refill is skipped, not put off until later.
        if (GameDataManager::Instance().IsInit())
            GameDataManager::GameAccelUserData().UpdateInfo();
    }
};

// Tells whether a mission or achievement id still deserves a red point, judged by the present
// save.
class SavedRedPointValidator final : public RedPointValidator {
    bool IsMissionOfToday(const std::string& missionId) override {
        // An id that is not among the daily missions now held counts as not of today.
        return GameDataManager::DailyUserData().DailyMission_.FindMission(missionId) != nullptr;
    }
    bool IsAchievementClaimable(const std::string& achievementId) override {
        AchievementUserModelArgs* achievement = GameDataManager::AchievementUserData().Find(achievementId);
        // Claimable takes all three: a record exists, its progress check passes, and the award has
        // not been claimed. An unknown id is simply not claimable.
        return achievement && achievement->CheckProgress() && !achievement->HasClaimAward;
    }
};

class ScreenMessages final : public CenterMessages {
    void ShowMessageCenter(const std::string& text) override { UIManager::ShowMessageCenter(text); }
};

// Providing the ports reads no record yet, so this can run before the save is loaded.
void WireSave() {
    App::Provide<CenterMessages>(std::make_shared<ScreenMessages>());
    App::Provide<PlayerFlags>(std::make_shared<SavedPlayerFlags>());
    App::Provide<PlayerNameSource>(std::make_shared<SavedPlayerName>());
    App::Provide<AccelPoints>(std::make_shared<SavedAccelPoints>());
    App::Provide<RedPointValidator>(std::make_shared<SavedRedPointValidator>());
}

} // namespace

REGISTER_WIRING(Ports, WireSave)

} // namespace quorin
