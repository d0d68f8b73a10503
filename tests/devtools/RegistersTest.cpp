/*
 * Presses the buttons that the game's systems register on the developer panel and checks what each
 * one does to the game. A button is named by its path of folders, and its effect is read from the
 * saved records, the config tables, the shown notices or the popup it opens. The fixture lays down
 * a developer build and enters the game first, since the buttons act on live records. Some effects
 * are spread over later frames, so those tests wait before they look. A few switches are global
 * and are put back by the test that set them.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "devtools/DeveloperBuild.h"
#include "devtools/panel/DevGUIRenderer.h"
#include "devtools/popups/StackPop_AddItemsGrid.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AffectHelper.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/controls/RecyclingList.h"
#include "engine/host/Device.h"
#include "minigames/dig/HardwareGameController.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "minigames/vip/MiniGameController.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallPCDamagedUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "save/records/vip/VipRoomUserData.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/SubbranchPKDuel.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/screens/ToTheFlagship.h"
#include "support/GameTest.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/ScreenNames.h"

#include <algorithm>
#include <set>

namespace quorin {
namespace {

using Develope::DevGUIRenderer;

class RegistersTest : public GameTest {
protected:
    RegistersTest() { SetDeveloperBuild(Options().game.settings); }
    void SetUp() override {
        GameTest::SetUp();
        Play("enter");
    }
    static void Press(const std::string& path) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the path is
        // printed to explain the failures that may follow.
        ASSERT_TRUE(DevGUIRenderer::Instance().Press(path)) << path;
    }
};

TEST_F(RegistersTest, GroupButtonsAddToEveryItemOfTheWingAndEmptyThem) {
    const std::vector<std::string> esports{"item1001", "item1002", "item1003", "item1004", "item1005"};
    // Two presses show that the button adds and does not set: 99 + 99 = 198 for each item of the
    // wing.
    Press("物品/电竞/x99");
    Press("物品/电竞/x99");
    for (const std::string& id : esports)
        EXPECT_EQ(GoodsBagUtility::GetGoods(id).GetGoodsCount(), 198) << id;
    EXPECT_EQ(GoodsBagUtility::GetGoods("item2001").GetGoodsCount(), 0) << "another wing's item";
    Press("物品/任何物品/归0");
    for (const std::string& id : esports)
        EXPECT_EQ(GoodsBagUtility::GetGoods(id).GetGoodsCount(), 0) << id;
    // The last segment contains the item's translated name, so the path has to be built in the
    // current language. An amount above the maximum is refused whole: the count stays 0 and is not
    // cut down to the limit.
    Press("物品/具体物品/Goods_Mint_Name/获得 10000" + ToLanguage("Goods_Mint_Name"));
    EXPECT_EQ(GoodsBagUtility::GetGoods("item1001").GetGoodsCount(), 0) << "beyond the item's maximum";
    Press("物品/具体物品/Goods_Mint_Name/获得 100" + ToLanguage("Goods_Mint_Name"));
    EXPECT_EQ(GoodsBagUtility::GetGoods("item1001").GetGoodsCount(), 100);
}

TEST_F(RegistersTest, HiringEveryManagerKeepsThoseHiredBeforeAsTheyWere) {
    SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
    managers.AddShopManager("shopMgr3001");
    // Level 4 marks this manager. If the button replaced those already hired, the level would be
    // lost while the total still matched.
    managers.GetShopManagerByID("shopMgr3001")->level = 4;
    Press("分店/解锁所以店长");
    // A manager hired twice would be an error line, which the step reports.
    EXPECT_NO_THROW(Step());
    // One manager for each config row means that nobody was left out and nobody was added twice.
    EXPECT_EQ(managers.mgrs.size(), GameDataManager::ShopManagerCfgs().GetListCopy().size());
    // The manager is looked up again by id, since the pointer used before the hiring may not
    // outlast the growth of the list.
    EXPECT_EQ(managers.GetShopManagerByID("shopMgr3001")->level, 4);
}

TEST_F(RegistersTest, TheLanguageButtonsTurnTheGameToEachOfTheSeven) {
    for (const auto& [language, code] : kLanguageCodes) {
        // The button for Chinese is called "ch", unlike its code in the table; the others are
        // named by their code.
        const std::string button = language == MultiLanguageType::Chinese ? "ch" : std::string(code);
        Press("lan/" + button);
        EXPECT_EQ(LanguageManager::Instance().Language, language) << button;
    }
}

TEST_F(RegistersTest, TheDigTapsStayWithinTheirBounds) {
    struct Case {
        int before;
        const char* button;
        int after;
    };
    HardwareGameController& dig = HardwareGameController::Instance();
    // The two ways down have different floors: the button for 14 takes 15 to 1 and then stays at
    // 1, while the button for 1 goes on to 0 and stops. Upwards, 98 becomes 99 and 99 stays.
    for (const Case& test :
         {Case{15, "剩余次数-14", 1}, Case{1, "剩余次数-14", 1}, Case{1, "剩余次数-1", 0},
          Case{0, "剩余次数-1", 0}, Case{98, "剩余次数+1", 99}, Case{99, "剩余次数+1", 99}}) {
        dig.HandleCount = test.before;
        Press(std::string("淘硬件作弊/") + test.button);
        EXPECT_EQ(dig.HandleCount, test.after) << test.before << " " << test.button;
    }
}

TEST_F(RegistersTest, EachArcadeSwitchFlipsBothWays) {
    DevelopeGameSettings& flags = DevelopeGameSettings::Instance();
    // Each path is paired with the address of its flag, so the loop reads the live setting after
    // each press. The second press also leaves the flag off for whatever follows.
    for (const auto& [path, flag] : {std::pair{"小游戏/飞行游戏/无敌", &flags._isFlyingGameGodMode},
                                     std::pair{"小游戏/钓鱼游戏/自动钓鱼", &flags._autoFishingMode},
                                     std::pair{"小游戏/棍子游戏/神棍手-必中", &flags._stickGodMode},
                                     std::pair{"小游戏/跳跃游戏/无敌", &flags._jumpingGameGodMode}}) {
        Press(path);
        EXPECT_TRUE(*flag) << path;
        Press(path);
        EXPECT_FALSE(*flag) << path;
    }
}

TEST_F(RegistersTest, AWholeRowOfDecorationsIsGrantedOneByOneAndCounted) {
    HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
    int row = 0;
    int owned = 0;
    // Counted before the purchase, because the notice reports only what was newly bought. With 8
    // in the row and 3 owned, it would say 5. Types from TVGameZone on are not part of the row
    // that the button buys.
    for (const HallDecorateCfg* decoration : GameDataManager::HallDecoratCfgs().GetListCopy())
        if (decoration->VerticalType == "Type2" &&
            decoration->GetDecType() < HallDecorateTypeEnum::TVGameZone) {
            ++row;
            owned += decorations.HasDecoration(decoration->ID) ? 1 : 0;
        }
    // At least one decoration must still be missing, or the purchase would have nothing to do and
    // the checks below would prove nothing.
    ASSERT_GT(row, owned);
    // The members that the row brings would call in new guests, whose introductions take the notice's place.
    Play("regulars");
    Press("大厅/设备/大厅全设备第2项");
    // The row is granted piece by piece, so the closing notice is looked for only after some
    // frames have passed.
    Wait(1);
    Sees(Format(ToLanguage("购买完成,购买{0}个"), row - owned));
    for (const HallDecorateCfg* decoration : GameDataManager::HallDecoratCfgs().GetListCopy())
        if (decoration->VerticalType == "Type2" &&
            decoration->GetDecType() < HallDecorateTypeEnum::TVGameZone)
            EXPECT_TRUE(decorations.HasDecoration(decoration->ID)) << decoration->ID;
    // A row that the shop does not have completes at once, with nothing granted.
    Wait(3);
    Press("大厅/设备/大厅北京主题");
    Wait(1);
    Sees(Format(ToLanguage("购买完成,购买{0}个"), 0));
}

/// The SDK test page says what each of its buttons did, the first and the banner's too.
TEST_F(RegistersTest, TheSdkTestPageAnswersItsStartAndItsBanner) {
    const auto result = [] {
        const auto label = std::dynamic_pointer_cast<Develope::DevLabel>(
            DevGUIRenderer::Instance().Find("测试/SDK测试/结果"));
        // A missing label becomes a readable text, so the comparison fails with a message instead
        // of following a null pointer.
        return label ? label->Shown() : "(no label)";
    };
    Press("测试/SDK测试/开始测试");
    EXPECT_EQ(result(), Format(ToLanguage("结果:{0}"), ToLanguage("SDK测试已开始")));
    Press("测试/SDK测试/显示横幅广告");
    EXPECT_EQ(result(), Format(ToLanguage("结果:{0}"), ToLanguage("显示底部广告")));
}

/// The statistics page sums what the owned decorations earn and follows each purchase without reopening.
TEST_F(RegistersTest, TheIncomeLineFollowsTheDecorationsThePlayerOwns) {
    // The label is found anew at each call but its page is never reopened, so a changed text shows
    // that the line follows the purchases by itself.
    const auto shown = [] {
        const auto label =
            std::dynamic_pointer_cast<Develope::DevLabel>(DevGUIRenderer::Instance().Find("==统计==/收益"));
        return label ? label->Shown() : "(no label)";
    };
    const std::int64_t before = AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::placeAward);
    EXPECT_EQ(shown(), ToLanguage("大厅装饰放置收益总和：") + std::to_string(before));
    Play("regulars");
    Press("大厅/设备/大厅全设备第2项");
    Wait(1);
    const std::int64_t after = AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::placeAward);
    // The total must really have grown; otherwise the last check would also accept a line that
    // never changed.
    EXPECT_GT(after, before);
    EXPECT_EQ(shown(), ToLanguage("大厅装饰放置收益总和：") + std::to_string(after));
}

TEST_F(RegistersTest, ButtonsThatNeedAPlaceSaySoInsteadOfFailing) {
    for (const auto& [path, message] :
         {std::pair{"分店/清除双倍", "先打开一个旗舰店"}, std::pair{"分店/当前楼层全1级", "先打开一个旗舰店"},
          std::pair{"分店/直接碎片分店奖励", "先打开一个旗舰店"}}) {
        Press(path);
        Sees(ToLanguage(message));
        // The three buttons answer with the same words. The pause keeps the notice of one press
        // from being taken for the answer to the next.
        Wait(3);
    }
}

TEST_F(RegistersTest, ASeatBreaksOrWearsOnItsOwnSideOfTheDesk) {
    struct Case {
        const char* button;
        HallPCOrientationEnum side;
        bool damaged;
        int uses;
    };
    HallPCDamagedUserData& seats = GameDataManager::HallPCDamagedUserData();
    // The order matters: each side is first broken and then given its uses, so the second press
    // also has to clear the damage left by the first. The bottom seat starts only after the top
    // one is done, and each result is read from its own side.
    for (const Case& test : {Case{"损坏 上", HallPCOrientationEnum::Top, true, 0},
                             Case{"使用次数9999 上", HallPCOrientationEnum::Top, false, 9999},
                             Case{"损坏 下", HallPCOrientationEnum::Bottom, true, 0},
                             Case{"使用次数9999 下", HallPCOrientationEnum::Bottom, false, 9999}}) {
        Press(std::string("大厅/电脑/PC3/") + test.button);
        // The record is keyed by both the desk and the side, and one that does not exist yet is
        // created by the lookup.
        const HallPCDamagedUserDataArgs& seat = seats.GetOrNew(HallDecorateTypeEnum::PC3, test.side);
        EXPECT_EQ(seat.isDamaged, test.damaged) << test.button;
        EXPECT_EQ(seat.useTimes, test.uses) << test.button;
    }
    EXPECT_FALSE(seats.GetOrNew(HallDecorateTypeEnum::PC2, HallPCOrientationEnum::Top).isDamaged)
        << "another PC";
}

TEST_F(RegistersTest, TheDuelVerdictDecidesTheDuelUnderWayAndANewDuelForgetsIt) {
    // No round is fought, so the duel on its own is lost.
    const SubbranchPKDuel duel{SubbranchPKViewModel{}};
    ASSERT_FALSE(duel.IsWin());
    Press("分店/PK当前结果胜利");
    EXPECT_TRUE(duel.IsWin());
    Press("分店/PK当前结果失败");
    EXPECT_FALSE(duel.IsWin());
    Press("分店/PK当前结果胜利");
    // The forced win is still in force when this duel is made. Its result is a loss again, so
    // starting a duel is what drops the old verdict.
    const SubbranchPKDuel next{SubbranchPKViewModel{}};
    EXPECT_FALSE(next.IsWin());
}

TEST_F(RegistersTest, TheShardStoreDealsItsCardsAtOnceAndEndlessDuelsKeepAnAttemptForEachStart) {
    // To the ChengDu flagship, with two managers strong enough for the shard store's line-up.
    Play(kFlagshipOpen + R"(beaten ChengDu 2
shards itemShopMgr3008 1
shards itemShopMgr3011 1
until StackPop_SubbranchNewShopManagerUnlock/Hint
tap StackPop_SubbranchNewShopManagerUnlock/Hint
until StackPop_SubbranchNewShopManagerUnlock/Hint
tap StackPop_SubbranchNewShopManagerUnlock/Hint
wait 1
dismiss
)");
    Press("分店/直接碎片分店奖励");
    Until("Pop_SubbranchDebrisCardChoice");
    // The cards need time to be dealt before one can be tapped, and the choice then has to close
    // by itself.
    Play("wait 3.5\ntap Table/C1\nwait 1.5\n");
    Gone("Pop_SubbranchDebrisCardChoice");
    Play(
        "until StackPop_SubbranchNewShopManagerUnlock/Hint\ntap StackPop_SubbranchNewShopManagerUnlock/Hint\n"
        "wait 1\ndismiss\n");

    SubbranchUserData_City& city = *Subbranch::GetCityUserData(SubbranchCity::ChengDu);
    // With no attempts left, a normal start would have nothing to spend. The endless mode raises
    // the count to 1 at the start, which the duel then spends, so it reads 0 again.
    city.PkSurplusNum = 0;
    Press("分店/碎片分店无限挑战");
    Pop_SubbranchEnemyPKDebris::Open(SubbranchCity::ChengDu);
    Until("Pop_SubbranchEnemyPKDebris");
    Play("tap Body/Start\nuntil Pop_SubbranchPK\n");
    EXPECT_EQ(city.PkSurplusNum, 0) << "refilled to one, then spent";
    // The switch is static and outlives this test, so it is turned off here to keep it from
    // reaching later ones.
    Pop_SubbranchEnemyPKDebris::DebugFreePK = false;
}

TEST_F(RegistersTest, TheItemGridPutsShardsFirstAndATapGivesFifty) {
    // Both results are the next multiple of four above the count: 37 gives 40, and 40, already a
    // multiple, gives 44. The grid therefore always ends with at least one empty cell.
    EXPECT_EQ(StackPop_AddItemsGrid::Capacity(37), 40);
    EXPECT_EQ(StackPop_AddItemsGrid::Capacity(40), 44);
    Press("分店/添加店长碎片");
    Step();
    const auto pop =
        StackPopManager::Instance().GetInstance<StackPop_AddItemsGrid>(StackPopEnum::StackPop_AddItemsGrid);
    ASSERT_TRUE(pop);
    const auto cells = pop->GetNode().GetAllInChildren<AddInBagItem>();
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(cells.front()->GetGoods());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the id begins with this prefix.
    EXPECT_EQ(cells.front()->GetGoods()->GetGoodsID().rfind("itemShopMgr", 0), 0u) << "shards first";
    const std::int64_t coins = GoodsBagUtility::Coin().GetGoodsCount();
    // The cell is searched for by its id, since its place depends on the config. The purse and the
    // cell's own text must both show the grant, so the cell has to refresh itself after the tap.
    for (const auto& cell : cells)
        if (cell->GetGoods() && cell->GetGoods()->GetGoodsID() == "goods_gold") {
            cell->OnClickItem1();
            EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), coins + StackPop_AddItemsGrid::kGrant);
            EXPECT_EQ(cell->GetGoods()->GetGoodsCount(),
                      std::to_string(coins + StackPop_AddItemsGrid::kGrant));
            return;
        }
    // Reached only when no cell held the coins; without it the test would pass with nothing
    // tapped.
    ADD_FAILURE() << "no cell shows the coins";
}

TEST_F(RegistersTest, TheItemGridsEmptyCellsAtItsEndShowNothingAndGiveNothing) {
    Press("分店/添加店长碎片");
    Step();
    const auto pop =
        StackPopManager::Instance().GetInstance<StackPop_AddItemsGrid>(StackPopEnum::StackPop_AddItemsGrid);
    ASSERT_TRUE(pop);
    const auto list = pop->GetNode().FindDescendant("Body/Grid")->Get<RecyclingList>();
    // At the end the rows that showed the first items are reused for the last.
    list->JumpToIndex(list->GetCount() - 1);
    Step();
    const auto rows = GameDataManager::InBagItemCfgs().GetListCopy();
    std::set<std::string> ids;
    for (const InBagItemCfg* row : rows)
        ids.insert(row->ID);
    // The capacity comes from all config rows but the filled cells from distinct ids. With 37 rows
    // and 36 distinct ids, 40 - 36 = 4 cells stay empty.
    const int emptyAtEnd =
        StackPop_AddItemsGrid::Capacity(static_cast<int>(rows.size())) - static_cast<int>(ids.size());
    const Ref<Node> lastRow = pop->GetNode().FindDescendant(Format("Content/Row_{0}", list->GetCount() - 1));
    ASSERT_TRUE(lastRow);
    std::vector<std::string> shown;
    for (const auto& cell : pop->GetNode().GetAllInChildren<AddInBagItem>())
        if (cell->GetGoods())
            shown.push_back(cell->GetGoods()->GetGoodsID());
    // Only neighbours are compared in the next check, so the ids must be sorted first for two
    // equal ones to meet.
    std::ranges::sort(shown);
    EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end()) << "an item shown twice";
    int empty = 0;
    for (const auto& cell : lastRow->GetAllInChildren<AddInBagItem>()) {
        if (cell->GetGoods())
            continue;
        ++empty;
        // This item's count is the witness: shards lead the grid, so a reused cell that still held
        // its earlier item could grant some of them when tapped.
        const std::int64_t shards = GoodsBagUtility::GetGoods("itemShopMgr3001").GetGoodsCount();
        cell->OnClickItem1();
        EXPECT_FALSE(cell->GetGoods());
        EXPECT_EQ(GoodsBagUtility::GetGoods("itemShopMgr3001").GetGoodsCount(), shards);
    }
    EXPECT_EQ(empty, emptyAtEnd);
}

TEST_F(RegistersTest, TheVipPageStartsAGameWithoutAPlayAndSpinsItsWheelAfter) {
    // Regulars only, so that no new guest's greeting takes the taps.
    Play("regulars\nwait 0.5");
    // Copied before the game starts, to compare with the count after a whole play.
    const int plays = GameDataManager::VipRoomUserData().SurplusPlayGameNum;
    Object listener;
    int started = 0;
    MEventCentre::AddListener(MEventType::OnVipRoomPlayGame,
                              Callback<>(&listener, [&started] { ++started; }));

    Press("包间/开始_飞机游戏");
    Until("Window_ArcherGame", 5);
    EXPECT_EQ(started, 1) << "the missions count a game started here too";
    // Taps count only once the intro is over, so the wait is built from its own constant plus a
    // small margin and follows any change to it.
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.6);
    // The aim starts low, far under the enemy: a tap as soon as it shows misses and ends the play.
    Tap(Vec2(320, 760));
    Until("MiniGameCommonResultPanel", 10);
    Tap("Claim");
    Until("Pop_VipGameLottery", 5);
    EXPECT_TRUE(Sight::FindShown("Window_ArcherGame").empty()) << "the game closes under its wheel";
    EXPECT_FALSE(MiniGameController::Instance().GetIfAnyViewOpening());
    EXPECT_EQ(GameDataManager::VipRoomUserData().SurplusPlayGameNum, plays) << "no VIP play is spent";
    // The event has still come just once after the wheel, so neither the end of the game nor its
    // prize counts as another play.
    EXPECT_EQ(started, 1);
}

TEST_F(RegistersTest, TheFrameRateButtonsCapHowOftenTheWindowIsDrawn) {
    // The rates go down and up again, so each press has to replace the previous cap and not merely
    // lower it.
    for (const int framesPerSecond : {240, 30, 120, 60}) {
        Press("测试/帧率" + std::to_string(framesPerSecond));
        EXPECT_EQ(App::Get<Device>().TargetFrameRate(), framesPerSecond);
    }
}

/// The settings page changes the tuning in memory at each edit that reads as a value of the field's kind;
/// anything else leaves the value as it was, and the page shows what the game now uses.
TEST_F(RegistersTest, TheSettingsPageTunesTheGameAtEachEditThatReads) {
    const auto shown = [](const std::string& field) {
        const auto label = std::dynamic_pointer_cast<Develope::DevLabel>(
            DevGUIRenderer::Instance().Find("游戏配置/" + field + "/label"));
        return label ? label->Shown() : "(no label)";
    };
    const auto type = [](const std::string& field, const std::string& text) {
        const auto input = std::dynamic_pointer_cast<DevInput>(
            DevGUIRenderer::Instance().Find("游戏配置/" + field + "/input"));
        ASSERT_TRUE(input) << field;
        input->Enter(text);
    };
    // The refused edits below log this line by design, so it has to be allowed before the first of
    // them.
    Allow("多参数需用逗号分隔");
    // Held by reference, so every later read sees the value that the page has just changed in
    // memory.
    const GameSetting& setting = GameDataManager::GameSetting();
    EXPECT_EQ(shown("AllNightCountdown"), "10");
    type("AllNightCountdown", "1");
    EXPECT_EQ(setting.AllNightCountdown, 1);
    type("AllNightCountdown", "12");
    EXPECT_EQ(setting.AllNightCountdown, 12);
    // A trailing letter, no text, a sign without digits, and a number above the 32-bit limit of
    // 2147483647: each is refused whole, and the 12 typed before them stays.
    for (const char* rejected : {"12a", "", "-", "99999999999"})
        type("AllNightCountdown", rejected);
    EXPECT_EQ(setting.AllNightCountdown, 12);
    EXPECT_EQ(shown("AllNightCountdown"), "12");

    // Five billion does not fit in 32 bits, so this field has to be read and stored as a wider
    // number than the one above.
    type("StartGuideExtraCoinsNeedVIP", "5000000000");
    EXPECT_EQ(setting.StartGuideExtraCoinsNeedVIP, 5000000000);

    // A prize's scale is its factor and its cap: one number is not enough, and says so.
    EXPECT_EQ(shown("lotterygold"), "10,100000");
    type("lotterygold", "3");
    EXPECT_EQ(m_Log->Count("多参数需用逗号分隔，当前输入参数1不等于2"), 1);
    // The number of parts is right but the second is no number. The factor stays 10 and not 3, so
    // nothing is stored until the whole edit has been read.
    type("lotterygold", "3,x");
    EXPECT_EQ(setting.lotterygold.factor, 10);
    type("lotterygold", "3,50");
    EXPECT_EQ(setting.lotterygold.factor, 3);
    EXPECT_EQ(setting.lotterygold.cap, 50);
    EXPECT_EQ(shown("lotterygold"), "3,50");

    // The more-games list holds no address, so no edit has its length.
    EXPECT_EQ(shown("MoreGameUrl_Android"), "");
    // Two parts against a list of length 0 are refused by the same count rule as the single number
    // above, and the list stays empty.
    type("MoreGameUrl_Android", "a,b");
    EXPECT_EQ(m_Log->Count("多参数需用逗号分隔，当前输入参数2不等于0"), 1);
    EXPECT_TRUE(setting.MoreGameUrl_Android.empty());
}

} // namespace
} // namespace quorin
