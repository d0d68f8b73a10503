#include "subbranch/navigation/SubbranchNavigation.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/FrameClock.h"
#include "subbranch/screens/ToTheFlagship.h"
#include "support/GameTest.h"
#include "ui/popups/PopQueueHold.h"

namespace quorin {
namespace {

using SubbranchNavigationTest = GameTest;

// Over the chain's screens its own popups come up, also those whose names do not begin like the rest;
// the hall's wait for the hall.
TEST_F(SubbranchNavigationTest, OverTheChainsScreensOnlyItsOwnPopupsComeUp) {
    Play(kToTheFlagship);
    ASSERT_TRUE(SubbranchNavigation::ChainScreensShown());
    const struct {
        PopName popup;
        bool comesUp;
    } cases[] = {
        {PopName::Pop_SubbranchAssetsList, true},
        {PopName::SubbranchClaimPlaceAwardOfflineView, true},
        {PopName::SubbranchBuyEnemyStoreView, true},
        {PopName::Pop_SubbranchDebrisCardChoice, true},
        {PopName::Pop_Menu, false},
        {PopName::Pop_Mission, false},
        {PopName::Pop_PopupEvent, false},
    };
    const std::int64_t now = FrameClock::Instance().FrameCount();
    for (const auto& test : cases)
        EXPECT_EQ(!PopQueueHold::Instance().Holds(test.popup, now), test.comesUp) << EnumName(test.popup);
}

} // namespace
} // namespace quorin
