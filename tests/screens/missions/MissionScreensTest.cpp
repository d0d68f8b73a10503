/*
 * Checks the daily missions popup, where rows are sorted when a tab is selected and the whole list
 * is replaced at midnight. Missions are finished through their observer, and the claim button's
 * style then tells the state of a row.
 */
#include "config/missions/DailyMissionCfgs.h"
#include "engine/base/Clock.h"
#include "guide/missions/MissionObsevers.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "screens/missions/AwardButton.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

namespace quorin {

namespace {

class MissionScreenTest : public GameTest {
protected:
    static constexpr int kSecondsToMidnight = 60;

    // Options must be set before SetUp starts the game. Midnight is 14 hours after the default
    // start, so the clock begins 60 seconds before it, and a wait of 65 seconds crosses it.
    MissionScreenTest() { Options().now = SteppedClock::kDefaultStart + 14 * 3600 - kSecondsToMidnight; }

    static auto Missions() { return GameDataManager::DailyUserData().DailyMission_.GetMissions(); }

    static void Finish(const DailyMissionUserDatasArgs& mission) {
        const DailyMissionCfg& row = *GameDataManager::DailyMissionCfgs().FindConfig(mission.ID);
        DailyMissionObseverSimple(row).SetProgress(row.ActionValue);
    }

    AwardButtonStyleEnum StyleOfRow(int index) {
        return Until(Format("Row_{0}/Simple/Claim", index)).Get<AwardButton>()->GetStyle();
    }

    void SetUp() override {
        GameTest::SetUp();
        LoadGame();
        // Finished before the popup opens, so the last mission is sorted to the top row.
        Finish(*Missions().back());
        PopManager::Instance().Open(PopName::Pop_Mission);
    }
};

TEST_F(MissionScreenTest, CardsKeepTheirPlacesUntilTheTabIsSelectedAgain) {
    using enum AwardButtonStyleEnum;
    EXPECT_EQ(StyleOfRow(0), Able);
    Tap("Row_0/Simple/Claim");
    EXPECT_EQ(StyleOfRow(0), Hide);
    Finish(*Missions()[2]);
    EXPECT_EQ(StyleOfRow(2), Able);

    // Only this return to the tab sorts again: the claimable card rises to the top and the claimed
    // one sinks to the last row.
    Play("tap Tag_2\ntap Tag_1");
    EXPECT_EQ(StyleOfRow(0), Able);
    EXPECT_EQ(StyleOfRow(3), Hide);
}

TEST_F(MissionScreenTest, ShowsTheNewMissionsAtMidnight) {
    Tap("Row_0/Simple/Claim");
    Sees("1/4");
    Finish(*Missions()[1]);

    Wait(kSecondsToMidnight + 5);
    Sees("0/4");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(StyleOfRow(row), AwardButtonStyleEnum::Disable);

    Finish(*Missions()[1]);
    Tap("Row_0/Simple/Claim");
    EXPECT_TRUE(Missions()[1]->HasClaimAward);
    Sees("1/4");
}

} // namespace

} // namespace quorin
