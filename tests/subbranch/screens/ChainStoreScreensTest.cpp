#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/draw/Camera.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchOfflineClaim.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "support/GameTest.h"

#include <cmath>

namespace quorin {
namespace {

constexpr auto kChengDu = SubbranchCity::ChengDu;

class ChainStoreScreensTest : public GameTest {
protected:
    static constexpr const char* kToTheFlagship = R"(enter
won match_1004
tap Btn_Subbranch
until SubbranchMapView
wait 3
tap City_ChengDu
until Pop_SubbranchUnlockCity
tap BuyFlagship
wait 2
dismiss
tap City_ChengDu
until SubbranchFlagshipStoreView
wait 3
dismiss
)";

    static std::int64_t Diamonds() { return GoodsBagUtility::Diamond().GetGoodsCount(); }
    static SubbranchUserData_City& City() { return *Subbranch::GetCityUserData(kChengDu); }
    /// The ground floor built as an internet bar, with a manager, as its income is 12 diamonds in 5 seconds.
    static std::int64_t Made(std::int64_t seconds) {
        const auto made = static_cast<std::int64_t>(std::floor(12.0f / 5.0f * static_cast<float>(seconds)));
        return std::min(made, static_cast<std::int64_t>(std::floor(43200.0f * (12.0f / 5.0f))));
    }
};

TEST_F(ChainStoreScreensTest, TheClaimPopupPaysOnceAfterThreeReturnsWhileItIsOpen) {
    Play(kToTheFlagship);
    Play("tap StorefrontsView_0/Build\nuntil Pop_SubbranchStyleSelectList\ntap Style_5/Build\nwait 10\n"
         "manager ChengDu 0 shopMgr3001\nwait 6\ndismiss\ntap Btn_Hall\nuntil Btn_Subbranch\n");
    Away(3600);
    Play("enter\n");
    const std::int64_t left =
        std::max(City().offlineTime, Subbranch::GetStoreFrontAwardUserData(kChengDu, 0)->lastGetAwardTime);
    Play("dismiss\ntap Btn_Subbranch\nuntil SubbranchMapView\nwait 3\ndismiss\ntap City_ChengDu\n"
         "until SubbranchClaimPlaceAwardOfflineView\n");
    for (int away = 0; away < 3; ++away)
        Pause(400);
    const auto& entries = App::Get<SubbranchOfflineClaim>().offLineGetModelL;
    ASSERT_EQ(entries.size(), 4u);
    std::int64_t expected = Made(entries[0].targetTime - left);
    for (std::size_t entry = 1; entry < entries.size(); ++entry)
        expected += Made(entries[entry].targetTime - entries[entry - 1].targetTime);

    const std::int64_t before = Diamonds();
    Play("tap ClaimOffline\ngone SubbranchClaimPlaceAwardOfflineView\n");
    EXPECT_EQ(Diamonds() - before, expected);
    EXPECT_EQ(City().curCityStoreOfflineAward, 0);
}

TEST_F(ChainStoreScreensTest, TheHallButtonBringsTheCameraBackAndClosesTheWing) {
    Play(kToTheFlagship);
    ASSERT_TRUE(Subbranch::IsSubbranchOpen());
    Play("tap Btn_Hall\nuntil Btn_Subbranch\nwait 1\n");
    EXPECT_FALSE(Subbranch::IsSubbranchOpen());
    EXPECT_EQ(Camera::Main()->GetNode().GetPosition().y, 0);
}

TEST_F(ChainStoreScreensTest, AFlagshipOpenedFirstGrantsTheFirstCityInFull) {
    Play("enter\nwon match_1004\n");
    const std::int64_t before = Diamonds();
    SubbranchFlagshipStoreView::OpenFlagshipView(kChengDu);
    Play("until SubbranchFlagshipStoreView\nwait 2\n");
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    EXPECT_EQ(Diamonds() - before, setting.DeafultDiamand);
    EXPECT_EQ(GameDataManager::SubbranchUserData().hp.current, static_cast<float>(setting.DefaultPower));
    EXPECT_EQ(GameDataManager::SubbranchShopManagerUserData().spClaimNeedNormal, setting.UnlockBossHire);
    Play("tap Btn_Map\nuntil SubbranchMapView\nwait 2\n");
    EXPECT_EQ(Diamonds() - before, setting.DeafultDiamand);
}

} // namespace
} // namespace quorin
