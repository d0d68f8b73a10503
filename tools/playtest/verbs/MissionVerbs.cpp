/*
 * Redraws the day's missions through the game's own save record, so the list that the verb leaves
 * behind is the one the game then works with.
 */
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"

namespace quorin {
namespace {

// Draws before it looks, so even a fitting list is replaced once. After 200 misses it throws, and
// the last draw stays.
void DrawDailyMission(GameDriver& /*game*/, const Arguments& arguments) {
    constexpr int kMostDraws = 200;
    // The mission that asks for all the others comes before the list.
    constexpr std::size_t kFirstListed = 1;
    DailyMissionUserDatas& today = GameDataManager::DailyUserData().DailyMission_;
    for (int draws = 0; draws < kMostDraws; ++draws) {
        today.Dev_GenNewMissions();
        if (today.GetMissions().at(kFirstListed)->ID == arguments.Word(0))
            return;
    }
    throw PlayFailure("{} is not among the missions that are open", arguments.Word(0));
}

const Verb kDaily("daily ID", "Draws today's missions anew until this one heads their list.",
                  DrawDailyMission);

} // namespace
} // namespace quorin
