#include "config/rules/RuleEnums.h"
#include "config/vip/VipGameCfgs.h"
#include "engine/base/NamedEnum.h"
#include "guide/missions/ActionCounting.h"
#include "minigames/vip/MiniGameController.h"
#include "save/GameDataManager.h"
#include "support/SavedGameTest.h"

#include <string>
#include <vector>

namespace quorin {

namespace {

using RegistriesTest = SavedGameTest;

// The cafe and each wing enter their missions' counting and their arcade games themselves; the missions and
// the VIP room find them by action and by id alone, so one that is left out would count or play nothing.
TEST_F(RegistriesTest, EveryActionIsCountedAndEveryArcadeGameOfTheTablePlays) {
    struct Entry {
        std::string name;
        bool isFound;
    };
    std::vector<Entry> entries;
    for (const ActionConditionTypeEnum action : EnumValues<ActionConditionTypeEnum>())
        if (action != ActionConditionTypeEnum::Nil)
            entries.push_back({EnumName(action), MissionCounts::Find(action) != nullptr});
    const std::vector<VipGameCfg>& games = GameDataManager::VipGameCfgs().DesList();
    ASSERT_FALSE(games.empty());
    for (const VipGameCfg& game : games)
        entries.push_back({game.ID, MiniGameController::Instance().GetController(game.ID) != nullptr});
    for (const Entry& entry : entries)
        EXPECT_TRUE(entry.isFound) << entry.name;
}

} // namespace

} // namespace quorin
