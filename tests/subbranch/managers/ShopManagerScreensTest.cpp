/*
 * Scripts handed to Play tap through the shop manager screens, and the tests then read the scene
 * tree, the close events and the saved manager data to see what came of it. The fixture fixes the
 * language and offers a script that opens the chain; a parameterised fixture derived from it
 * covers the jumps that start in the hall. The scripts wait with until for a popup before touching
 * it, because a node that is not active yet cannot be tapped or seen.
 */
#include "characters/factories/SubbranchFactory.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/events/EventCenter.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/scene/Scene.h"
#include "guide/hints/TutorialHelper.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/managers/StackPop_DebrisItemsGrid_4.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/screens/ToTheFlagship.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/GoodsItems.h"

#include <set>
#include <string>

namespace quorin {
namespace {

class ShopManagerScreensTest : public GameTest {
protected:
    // The scripts look for English text such as "Madame Yun", so the language has to be set here,
    // before a test body enters the game.
    ShopManagerScreensTest() { Options().game.settings.Set("language", "en"); }

    /// ChengDu bought, and back in the hall.
    static std::string ChainOpen() { return "enter\n" + kChengDuBought + "tap Btn_Hall\nwait 3\ndismiss\n"; }
};

TEST_F(ShopManagerScreensTest, ShardsGrantedTogetherShowOneRésuméAfterTheOtherAndEachCloseIsHeard) {
    Play("enter");
    int closed = 0;
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns. RemoveEvent at the end finds it by the same owner, the manager data object.
    EventCenter::AddEvent(&GameDataManager::SubbranchShopManagerUserData(), "NewShopManagerUnlockViewClose",
                          [&closed] { ++closed; });
    const auto shareShown = [] {
        return static_cast<bool>(
            App::Get<Scene>().FindActive("StackPop_SubbranchNewShopManagerUnlock/ShareButton"));
    };
    // Three entries, but two managers: the first 3001 adds one, 3008 adds another, and the second
    // 3001 finds its manager on the staff and stays a pile of two shards. That is why two managers
    // are saved while three cards follow one another.
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3001", 1),
                                          DefaultGoods("itemShopMgr3008", 3),
                                          DefaultGoods("itemShopMgr3001", 2)});
    // The managers are in the saved data as soon as the goods are granted, before a single card
    // has been tapped away.
    EXPECT_EQ(GameDataManager::SubbranchShopManagerUserData().mgrs.size(), 2u);
    // The first waits for a tap; a tap before the card is shown does nothing.
    Play("until StackPop_SubbranchNewShopManagerUnlock\ntap StackPop_SubbranchNewShopManagerUnlock/Backdrop\n"
         "wait 0.5\nsees Joe");
    EXPECT_FALSE(shareShown()) << "before the card";
    // Hint tells the two stages apart. The popup is active earlier, but only with Hint up is the
    // share button there and does a tap close the card.
    Play("until StackPop_SubbranchNewShopManagerUnlock/Hint");
    EXPECT_TRUE(shareShown()) << "a new manager's résumé may be shared";
    Play("tap StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 0.5");
    EXPECT_EQ(closed, 1);
    Play("until StackPop_SubbranchNewShopManagerUnlock/Hint\nsees Madame Yun\n"
         "tap StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 0.5");
    EXPECT_EQ(closed, 2);
    // Shards of a manager on the staff already are no news to share.
    Play("until StackPop_SubbranchNewShopManagerUnlock/Hint\nsees x2");
    EXPECT_FALSE(shareShown());
    Play("tap StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 0.5\ngone "
         "StackPop_SubbranchNewShopManagerUnlock");
    EXPECT_EQ(closed, 3);
    EventCenter::RemoveEvent(&GameDataManager::SubbranchShopManagerUserData());
}

// The lists are cards laid out in their templates: a manager or a kind of shard beyond them would be missing.
TEST_F(ShopManagerScreensTest, ThePoolShowsEveryShardTheOpenFirstAndACoveredOneSaysWhy) {
    Play("enter");
    // This requirement stays unmet for the whole test. On a shard it brings up the lock, while on
    // the diamonds it must have no effect.
    const DefaultConditioin farOff(ConditionTypeEnum::needVIP, "999999");
    // Thirteen, one more than a screenful: the shard that cannot be drawn yet comes last, and the diamonds
    // are open whatever they ask.
    std::vector<SubbranchShopManagerDebrisModel> pool{
        {.DebrisID = "itemShopMgr3001", .count = 1, .condition = {farOff}}};
    // 3002 to 3012 are eleven shards; with 3001 and the diamonds that makes 13 entries. At four to
    // a row they fill Row_0 to Row_2 and leave one over for Row_3/S0.
    for (int manager = 3002; manager <= 3012; ++manager)
        pool.push_back({.DebrisID = "itemShopMgr" + std::to_string(manager), .count = 1});
    pool.push_back({.DebrisID = "goods_diamond", .count = 50, .condition = {farOff}});
    ASSERT_TRUE(StackPop_DebrisItemsGrid_4::Open(pool));
    Play("until StackPop_DebrisItemsGrid_4\ntap Got\nwait 0.5");

    const Scene& scene = App::Get<Scene>();
    EXPECT_FALSE(scene.FindActive("StackPop_DebrisItemsGrid_4/Body/Grid/Content/Row_0/S0/Shard/Lock"))
        << "the open ones come first";
    EXPECT_TRUE(scene.FindActive("StackPop_DebrisItemsGrid_4/Body/Grid/Content/Row_3/S0/Shard/Lock"));
    EXPECT_FALSE(scene.FindActive("StackPop_DebrisItemsGrid_4/Body/Grid/Content/Row_3/S1/Shard"))
        << "an empty cell";
    // The expected text comes from the same helper that words conditions, so a change of wording
    // there does not break this check.
    Play("tap StackPop_DebrisItemsGrid_4/Body/Grid/Content/Row_3/S0/Shard/Lock\nsees " +
         ConditionHelper::ConvertToString(std::vector{farOff}).front());
}

TEST_F(ShopManagerScreensTest, TheManagersListHasACardForEveryManagerAndEveryKindOfShard) {
    Play("enter");
    std::set<std::string> managers;
    // Every configured manager goes onto the staff and into the set. The cards later strike their
    // IDs out, so whatever remains is a manager the list failed to show.
    for (const ShopManagerCfg* manager : GameDataManager::ShopManagerCfgs().GetListCopy()) {
        GameDataManager::SubbranchShopManagerUserData().AddShopManager(manager->ID);
        managers.insert(manager->ID);
    }
    int shardKinds = 0;
    for (const InBagItemCfg* item : GameDataManager::InBagItemCfgs().GetListCopy())
        if (item->IsShopMgrDebris()) {
            // Two of each are given but one is counted, since a kind takes one item in the list
            // whatever its amount.
            Play("give " + item->ID + " 2");
            ++shardKinds;
        }
    Pop_SubbranchShopManagerInfoList::Open();
    Until("Pop_SubbranchShopManagerInfoList");
    const auto pop = PopManager::Instance().GetActive<Pop_SubbranchShopManagerInfoList>(
        PopName::Pop_SubbranchShopManagerInfoList);
    ASSERT_TRUE(pop);
    // Erasing an ID that is not in the set does nothing, so a repeated card or one without a
    // manager does not disturb the result.
    for (const auto& cell : pop->GetCells())
        managers.erase(cell->GetModel().characterID);
    // The message is evaluated only when the check fails, so begin() is dereferenced only on a set
    // that still has something in it.
    EXPECT_TRUE(managers.empty()) << managers.size() << " managers without a card, " << *managers.begin();
    pop->TurnToggle(1);
    const Ref<Node> shards = pop->GetNode().FindDescendant("Body/Debris");
    ASSERT_TRUE(shards);
    EXPECT_EQ(std::ssize(shards->GetAllInChildren<GoodsItems>()), shardKinds);
}

// One jump to test: the type given to TutorialHelper::Jump and the node path that has to appear
// because of it.
struct ManagerJump {
    ActionConditionTypeEnum type;
    /// Shown once the flagship has opened.
    const char* shown;
};

class ShopManagerJumpTest : public ShopManagerScreensTest, public testing::WithParamInterface<ManagerJump> {};

TEST_P(ShopManagerJumpTest, OpensItsScreenInTheFlagshipFromTheHall) {
    Play(ChainOpen());
    // The mission keeps its default values, so for these types the jump has to find its screen
    // from the type alone.
    TutorialMissionCfg mission;
    TutorialHelper::Jump(GetParam().type, mission);
    Until("SubbranchFlagshipStoreView");
    Until(GetParam().shown, 10);
}

// Inviting a manager and counting managers both lead to the same popup. The type's name becomes
// the test's suffix, and gtest refuses duplicate names, so a type can stand in one row only.
INSTANTIATE_TEST_SUITE_P(Missions, ShopManagerJumpTest,
                         testing::Values(ManagerJump{ActionConditionTypeEnum::InviteShopMgr,
                                                     "Pop_SubbranchFindShopManager/Body/Normal"},
                                         ManagerJump{ActionConditionTypeEnum::ShopMgrNum,
                                                     "Pop_SubbranchFindShopManager/Body/Normal"},
                                         ManagerJump{ActionConditionTypeEnum::LvUpShopMgr,
                                                     "Pop_SubbranchShopManagerInfoList"}),
                         [](const auto& info) { return std::string(EnumName(info.param.type)); });

} // namespace
} // namespace quorin
