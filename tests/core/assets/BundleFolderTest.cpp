#include "core/assets/AssetBundleUtility.h"
#include "core/device/Platform.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace quorin {
namespace {

/// Only the Android set is packed; every platform that the settings accept must start on it.
class BundleFolderTest : public GameTest, public testing::WithParamInterface<RuntimePlatform> {
protected:
    BundleFolderTest() { Options().game.settings.Set("platform", EnumName(GetParam())); }
};

TEST_P(BundleFolderTest, EveryPlatformStartsOnThePackedBundlesAndReachesTheHall) {
    ASSERT_EQ(Platform::Runtime(), GetParam());
    EXPECT_EQ(AssetBundleUtility::GetBundleFolderName(), "Android");
    Play("enter");
    EXPECT_FALSE(Sight::FindShown("GameView_Main").empty());
}

INSTANTIATE_TEST_SUITE_P(Platforms, BundleFolderTest, testing::ValuesIn(EnumValues<RuntimePlatform>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace quorin
