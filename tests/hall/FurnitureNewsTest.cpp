#include "config/hall/HallDecoratCfgs.h"
#include "core/redpoint/RedPointManager.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "support/GameTest.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/messages/UINotification.h"

namespace quorin {
namespace {

class FurnitureNewsTest : public GameTest {
protected:
    FurnitureNewsTest() { Options().game.settings.Set("language", "en"); }

    /// The news that a model is on sale, and not that a delivery has arrived.
    static bool IsNewsOf(const std::string& decoration, bool includeShown) {
        const std::string name = GameDataManager::HallDecoratCfgs().FindConfig(decoration)->GetGoodsName();
        return UIManager::Instance().GetNotification()->HasNeedInfo(
            [&](const UINotificationPlayInfo& info) {
                return info.id.starts_with("DIF_") && info.topic.find(name) != std::string::npos;
            },
            includeShown);
    }

    static bool HasDot(const std::string& decoration) {
        return RedPointManager::Instance().IsRedPointActive(RedPointGroup::NewDecFind, decoration);
    }

    static void Buy(const std::string& decoration) {
        GameDataManager::HallDecorationUserData().AddDec(decoration, false);
    }
};

TEST_F(FurnitureNewsTest, NewsAndDotsOfFurnitureGoOnceThePlayerHasIt) {
    Play("enter\ndismiss\ngive goods_vip 8");
    // The first shabby desk makes the second one of the same model appear: no news for one who has just
    // bought it.
    Buy("Dec_Desk1_1001");
    Step();
    EXPECT_TRUE(GameDataManager::HallDecorationUserData().HasDecoration("Dec_Desk1_1001"));
    EXPECT_FALSE(IsNewsOf("Dec_Desk2_1001", true));

    // A new model is news, with a dot, until it is bought.
    Play("give goods_vip 62");
    Buy("Dec_PC1_1001");
    Step();
    EXPECT_TRUE(IsNewsOf("Dec_Desk1_1002", true));
    EXPECT_TRUE(HasDot("Dec_Desk1_1002"));
    // While a popup is open the banner waits, and by the time it could show, the desk is his.
    Play("open Pop_Menu");
    Buy("Dec_Desk1_1002");
    Play("wait 1\ndismiss\nwait 1");
    EXPECT_FALSE(HasDot("Dec_Desk1_1002"));
    EXPECT_FALSE(IsNewsOf("Dec_Desk1_1002", true));
}

// The members that a cafe earns open the second desk's place, but nothing looks at its conditions until the
// next purchase: when that purchase is the desk itself, the desk is found as it is bought.
TEST_F(FurnitureNewsTest, APieceFoundByItsOwnPurchaseLightsNoDot) {
    Play("enter\ndismiss\ngive goods_vip 20");
    ASSERT_FALSE(GameDataManager::HallDecorationUserData().HasDecoration("Dec_Desk2_1001"));
    Buy("Dec_Desk2_1001");
    Play("wait 1\ndismiss");
    EXPECT_TRUE(GameDataManager::HallDecorationUserData().HasDecoration("Dec_Desk2_1001"));
    EXPECT_FALSE(HasDot("Dec_Desk2_1001"));
    EXPECT_FALSE(IsNewsOf("Dec_Desk2_1001", true));
}

} // namespace
} // namespace quorin
