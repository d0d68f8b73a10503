/*
 * Enters the game twice in one test, first as a guest and then again after an absence, and puts
 * both entries through the same check of the hall, the story, the name and the tutorials. The
 * second entry must also keep the name read after the first.
 */
#include "core/lifecycle/GameLifecycle.h"
#include "guide/GuideGroupType.h"
#include "platform/account/AppAuth.h"
#include "platform/story/FirstPlotPlayer.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/profile/GuideUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "support/GameTest.h"

namespace quorin {
namespace {

class EnterGameTest : public GameTest {
protected:
    EnterGameTest() { Options().game.settings.Set("language", "en"); }

    /// The hall is open and nothing is left to introduce.
    static void ExpectInHallAsAKnownPlayer() {
        EXPECT_TRUE(GameLifecycle::IsGameInied());
        EXPECT_FALSE(Sight::FindShown("GameView_Main").empty());
        EXPECT_TRUE(FirstPlotPlayer::HasWatch());
        EXPECT_NE(GameDataManager::UserDataModel().Name, "");
        std::set<std::string> done;
        // A record counts only with HasGuide set, so a tutorial that is listed but not done still
        // fails below.
        for (const GuideCompleteData& tutorial : GameDataManager::GuideUserData().GuideCompleteDatas_)
            if (tutorial.HasGuide)
                done.insert(tutorial.GuideType);
        // Null is the one value excused: a value added to GuideGroupType fails here until entering
        // the game leaves a finished record under its name.
        for (const GuideGroupType group : EnumValues<GuideGroupType>())
            EXPECT_TRUE(group == GuideGroupType::Null || done.contains(EnumName(group))) << EnumName(group);
    }
};

TEST_F(EnterGameTest, TapsAGuestIntoTheHallWithTheStoryAndTutorialsBehindHim) {
    Play("enter");
    ExpectInHallAsAKnownPlayer();
    EXPECT_EQ(AppAuth::Instance().GetCurrentUser()->LoginType, AuthType::Guest);

    // A returning player taps the title instead, and keeps his name.
    const std::string name = GameDataManager::UserDataModel().Name;
    Play("away 60\nenter");
    ExpectInHallAsAKnownPlayer();
    EXPECT_EQ(GameDataManager::UserDataModel().Name, name);
}

} // namespace
} // namespace quorin
