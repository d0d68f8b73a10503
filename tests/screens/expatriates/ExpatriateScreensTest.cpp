/*
 * Checks that the errand offer reports its outcome to whoever opened it, and that a stored errand
 * with too late an end is shortened. The first test opens the popup in code and answers it by
 * tapping; the second plants a record and goes through the mission popup's third tab. Both judge
 * the result by the EndStamp in the save data.
 */
#include "save/GameDataManager.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "screens/expatriates/Pop_Expatriates.h"
#include "screens/hud/HudTest.h"
#include "ui/popups/PopManager.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using ExpatriateScreensTest = HudTest;

constexpr const char* kErrand = "expatriate_1001";
// Must match the configured length of kErrand, since accepted and shortened errands are both
// expected to end this long after now.
constexpr std::int64_t kErrandSeconds = 180;

std::int64_t Now() {
    return GameDataManager::GetServerTimeStamp().value();
}

TEST_F(ExpatriateScreensTest, TheOfferTellsItsOwnerWhetherItWasTaken) {
    // Declining comes first: once the errand is taken its record stays, and the check for a
    // missing record would fail.
    for (const auto& [button, isTaken] :
         {std::pair("Pop_Expatriates/Close", false), {"Pop_Expatriates/Body/Yes", true}}) {
        // Starts empty, so a callback that was never called differs from one that reported false.
        const auto told = std::make_shared<std::optional<bool>>();
        const auto offer = PopManager::Instance().Open<Pop_Expatriates>(PopName::Pop_Expatriates);
        offer->SetID(kErrand);
        offer->SetOnCloseCallBack(Callback<bool>::Unowned([told](bool taken) { *told = taken; }));
        Play(Format("tap {0}\ngone Pop_Expatriates", button));
        EXPECT_EQ(*told, isTaken) << button;
        EXPECT_EQ(GameDataManager::ExpatriatesUserData().Find(kErrand) != nullptr, isTaken) << button;
    }
    EXPECT_EQ(GameDataManager::ExpatriatesUserData().Find(kErrand)->EndStamp, Now() + kErrandSeconds);
}

TEST_F(ExpatriateScreensTest, AnErrandLongerThanItsRowIsCutToTheRowAndSaidToBeUnderWay) {
    // 1800 seconds ahead, ten times what the errand allows; opening the tab must bring it down to
    // 180.
    GameDataManager::ExpatriatesUserData().Find(kErrand, true)->EndStamp = Now() + 10 * kErrandSeconds;
    Play("tap Btn_Mission\ntap Tag_3\nsees 进行中");
    EXPECT_EQ(GameDataManager::ExpatriatesUserData().Find(kErrand)->EndStamp, Now() + kErrandSeconds);
    // It has counted down for the frames that the taps took.
    EXPECT_THAT(TextOf("ExpatriatesPage/Errands/Content/Row_0/Bar/Label"),
                testing::AnyOf("3分0秒", "2分59秒"));
    EXPECT_FALSE(IsShown("ExpatriatesPage/Errands/Nobody"));
}

} // namespace
} // namespace quorin
