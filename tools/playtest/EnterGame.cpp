/*
 * Takes a launched game from its title to the open hall, and can then fill the records of a player
 * who owns everything. Both ways in tap through the title and wait for the hall; EnterGame also
 * rewrites the saved records between these two steps, which is why the order of its calls matters.
 */
#include "playtest/EnterGame.h"

#include "config/hall/PcGameCfgs.h"
#include "config/people/StaffCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "guide/GuideGroupType.h"
#include "platform/story/FirstPlotPlayer.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Script.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/models/StaffModel.h"
#include "save/records/profile/GuideUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "save/records/progress/PcGameUserData.h"

namespace quorin {
namespace {

// Works only before the game is initialised and throws otherwise. Saved data decides the button:
// with it he enters as the known player, without it as a guest.
void TapThroughTitle(GameDriver& game) {
    constexpr double kFadeInSeconds = 0.5;
    if (GameLifecycle::IsGameInied())
        throw PlayFailure("the game is past its title");
    FirstPlotPlayer::MarkWatched();
    game.Until("Btn_EnterGame");
    game.Wait(kFadeInSeconds);
    game.Tap(GameDataManager::HasData() ? "Btn_EnterGame" : "Btn_Guest");
}

// The window alone is not enough: until the click blocker has gone too, a first tap in the hall
// could be swallowed.
void AwaitHall(GameDriver& game) {
    game.Gone("Window_Start");
    game.Gone("UITransitions/BlockClick");
}

} // namespace

void SkipIntroductions() {
    GameDataManager::Instance().LoadAll();
    auto& tutorials = GameDataManager::GuideUserData().GuideCompleteDatas_;
    // Clearing first leaves one entry for each group, however many the record held before.
    tutorials.clear();
    for (const GuideGroupType group : EnumValues<GuideGroupType>())
        if (group != GuideGroupType::Null)
            tutorials.push_back({EnumName(group), true});
    // A name that the player already has is kept.
    if (std::string& name = GameDataManager::UserDataModel().Name; name.empty())
        name = ToLanguage("Common_Default_UserName");

    // The game reads the records from their files again.
    GameDataManager::GuideUserData().SaveData();
    GameDataManager::UserDataModel().SaveData();
    // The flush comes after both saves, so that it covers the two records.
    GameDataSaveBufferHelper::Flush();
}

void EnterGame(GameDriver& game) {
    TapThroughTitle(game);
    SkipIntroductions();
    AwaitHall(game);
}

void EnterGameAsNewcomer(GameDriver& game) {
    TapThroughTitle(game);
    AwaitHall(game);
}

// The loops change the records row by row, and each record is saved once after them. Without those
// saves the purchases would not be there at the next launch.
void BuyEverything(GameDriver& game) {
    PlayLine(game, "furnish 99");
    for (const PcGameCfg& row : GameDataManager::PcGameCfgs().DesList())
        GameDataManager::PcGameUserData().BuyItem(row.ID);
    for (const StaffCfg& row : GameDataManager::StaffCfgs().DesList())
        StaffModel::SetStaffLevelUp(row.ID);
    StaffModel::SaveData();
    GameDataManager::PcGameUserData().SaveData();
    PlayLine(game, "regulars");
}

} // namespace quorin
