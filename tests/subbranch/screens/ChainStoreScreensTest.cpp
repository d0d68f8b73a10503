/*
 * Plays the chain's screens the way a player does: scripts given to Play tap buttons and wait for
 * views, and the tests then read nodes, labels and the save. Where a state would take long to
 * reach, a test writes it into the save or calls the code that opens a view, and then lets the
 * screen catch up before it looks. Payments are checked as the change in the purse, so the
 * diamonds are counted before the step that pays. Names, prices and durations are compared with
 * what the game's own language and formula functions return.
 */
#include "characters/customers/CustomerController.h"
#include "characters/looks/CharacterLook.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "core/text/Durations.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "engine/draw/Camera.h"
#include "engine/text/Text.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/flagship/SubbranchStorefrontView.h"
#include "subbranch/popups/Pop_SubbranchDoubleFloorAward.h"
#include "subbranch/rivals/SubbranchPKModel.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "subbranch/rules/SubbranchOfflineClaim.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "subbranch/screens/ToTheFlagship.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

#include <cmath>

namespace quorin {
namespace {

constexpr auto kChengDu = SubbranchCity::ChengDu;

class ChainStoreScreensTest : public GameTest {
protected:
    static std::int64_t Diamonds() { return GoodsBagUtility::Diamond().GetGoodsCount(); }
    static SubbranchUserData_City& City() { return *Subbranch::GetCityUserData(kChengDu); }
    /// The ground floor built as an internet bar, with a manager, as its income is 12 diamonds in 20 seconds.
    static std::int64_t Made(std::int64_t seconds) {
        // Each call rounds down and caps at 43200 seconds, or 25920 diamonds, so the sum of
        // several calls can differ from one call over the whole time.
        const auto made = static_cast<std::int64_t>(std::floor(12.0f / 20.0f * static_cast<float>(seconds)));
        return std::min(made, static_cast<std::int64_t>(std::floor(43200.0f * (12.0f / 20.0f))));
    }
};

TEST_F(ChainStoreScreensTest, TheClaimPopupPaysOnceAfterThreeReturnsWhileItIsOpen) {
    Play(kToTheFlagship);
    // The floor is given time to finish its works before the manager is posted, and the player is
    // back in the hall before the hour away begins.
    Play("tap StorefrontsView_0/Build\nuntil Pop_SubbranchStyleSelectList\ntap Style_5/Build\nwait 10\n"
         "manager ChengDu 0 shopMgr3001\nwait 6\ndismiss\ntap Btn_Hall\nuntil Btn_Subbranch\n");
    Away(3600);
    Play("enter\n");
    // Income counts from the later of the two times, since what was claimed after offlineTime must
    // not be paid again.
    const std::int64_t left =
        std::max(City().offlineTime, Subbranch::GetStoreFrontAwardUserData(kChengDu, 0)->lastGetAwardTime);
    Play("dismiss\ntap Btn_Subbranch\nuntil SubbranchMapView\nwait 3\ndismiss\ntap City_ChengDu\n"
         "until SubbranchClaimPlaceAwardOfflineView\n");
    for (int away = 0; away < 3; ++away)
        Pause(400);
    const auto& entries = App::Get<SubbranchOfflineClaim>().offLineGetModelL();
    // One entry comes from the opening of the popup and one from each of the three returns.
    ASSERT_EQ(entries.size(), 4u);
    // Every entry is paid for the stretch since the one before it, and each stretch is rounded
    // down by itself. Three stretches of 401 seconds make 3 times 240, or 720, where a single one
    // of 1203 seconds would make 721. The sum is worked out before the tap because `entries` is a
    // reference to the claim's own list.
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
    // The extra second after the button appears gives the camera time to arrive before its height
    // is read.
    Play("tap Btn_Hall\nuntil Btn_Subbranch\nwait 1\n");
    EXPECT_FALSE(Subbranch::IsSubbranchOpen());
    EXPECT_EQ(Camera::Main()->GetNode().GetPosition().y, 0);
}

TEST_F(ChainStoreScreensTest, AFlagshipOpenedFirstGrantsTheFirstCityInFull) {
    Play("enter\nwon match_1004\n");
    // Counted after the match is won, so that anything gained on the way there stays out of the
    // difference.
    const std::int64_t before = Diamonds();
    // Opens the flagship without passing through the map, so the first city's grants have to come
    // from this way in as well.
    SubbranchFlagshipStoreView::Open(kChengDu);
    Play("until SubbranchFlagshipStoreView\nwait 2\n");
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    EXPECT_EQ(Diamonds() - before, setting.DeafultDiamand);
    EXPECT_EQ(GameDataManager::SubbranchUserData().hp.current, static_cast<float>(setting.DefaultPower));
    EXPECT_EQ(GameDataManager::SubbranchShopManagerUserData().spClaimNeedNormal, setting.UnlockBossHire);
    // The map comes second here and must not grant the starting diamonds again.
    Play("tap Btn_Map\nuntil SubbranchMapView\nwait 2\n");
    EXPECT_EQ(Diamonds() - before, setting.DeafultDiamand);
}

// The flagship on sale carries on its roof the name that it will have once bought, and a new name too.
TEST_F(ChainStoreScreensTest, TheFlagshipOnSaleShowsTheNameItsRoofWillCarry) {
    Play("enter\nwon match_1004\ntap Btn_Subbranch\nuntil SubbranchMapView\nwait 3\ntap City_ChengDu\n");
    // The text is copied now, because the popup's sign is gone once the flagship has been bought.
    const std::string onSale = Until("Pop_SubbranchUnlockCity/Body/Well/Roof/Sign").Get<Text>()->GetText();
    Play("tap BuyFlagship\nwait 2\ndismiss\ntap City_ChengDu\nuntil SubbranchFlagshipStoreView\nwait 3\n");
    // Two empty signs would be equal too, so the name must not be empty.
    EXPECT_FALSE(onSale.empty());
    EXPECT_EQ(onSale, Until("Roof/Name").Get<Text>()->GetText());

    // The new name is written into the save before the popup opens, so the sign has to take it
    // from there and not from the language table.
    City().flagshipName = "Byte Palace";
    PopManager::Instance().Open(PopName::Pop_SubbranchUnlockCity);
    EXPECT_EQ(Until("Pop_SubbranchUnlockCity/Body/Well/Roof/Sign").Get<Text>()->GetText(), "Byte Palace");
}

// The name a flagship opens with reads in the language shown, on its roof and in its duels, also where an
// earlier game kept that name in the language of the day the city opened; a name the player gave it stays.
TEST_F(ChainStoreScreensTest, TheFlagshipsOwnNameReadsInTheLanguageShownAndAGivenNameStays) {
    Play("enter\nwon match_1004\ntap Btn_Subbranch\nuntil SubbranchMapView\nwait 3\ntap City_ChengDu\n"
         "tap BuyFlagship\nwait 2\ndismiss\n");
    LanguageManager& languages = LanguageManager::Instance();
    const MultiLanguageType shown = languages.Language;
    const std::string chinese = ToLanguageChinese("City_ChengDu_Flagship");
    for (const MultiLanguageType language :
         {MultiLanguageType::English, MultiLanguageType::German, MultiLanguageType::Russian}) {
        // The language changes before the name is looked up, since ToLanguage answers in the
        // language shown.
        languages.ChangeLanguage(language);
        const std::string own = ToLanguage("City_ChengDu_Flagship");
        // The save may hold no name, the Chinese one or the one of the current language. All three
        // count as the flagship's own name and must read as `own`.
        for (const std::string& kept : {std::string(), chinese, own}) {
            SCOPED_TRACE(own + " kept as \"" + kept + "\"");
            City().flagshipName = kept;
            SubbranchFlagshipStoreView::Open(kChengDu);
            Play("until SubbranchFlagshipStoreView\nwait 1\n");
            EXPECT_EQ(Until("Roof/Name").Get<Text>()->GetText(), own);
            // The duel builds its name through a model of its own, so it is checked apart from the
            // roof.
            SubbranchPKViewModel duel;
            duel.RefreshModels(kChengDu, 0);
            EXPECT_EQ(duel.userQuorinName, own);
        }
        City().flagshipName = "Byte Palace";
        EXPECT_EQ(Subbranch::GetFlagshipName(kChengDu), "Byte Palace");
    }
    // The language manager is a single shared instance, so the language found at the start is put
    // back for whatever runs next.
    languages.ChangeLanguage(shown);
}

// The double button's word, and the countdown it turns into, read at the size of its neighbours' words.
TEST_F(ChainStoreScreensTest, TheDoubleButtonReadsAtTheSizeOfTheButtonsBesideItInEveryLanguage) {
    Play("enter\nwon match_1004\ntap Btn_Subbranch\nuntil SubbranchMapView\nwait 3\ntap City_ChengDu\n"
         "tap BuyFlagship\nwait 2\ndismiss\ntap City_ChengDu\nuntil SubbranchFlagshipStoreView\nwait 2\n");
    Text& words = *Until("Btn_Double/Label").Get<Text>();
    const Text& beside = *Until("Btn_Assets/Label").Get<Text>();
    const MultiLanguageType shown = LanguageManager::Instance().Language;
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        // A frame passes so that the labels can take up the new language before their text and
        // size are read.
        Step();
        // The button's word is copied into the list before the first SetText, so the second round
        // can replace it with the countdown without losing it.
        for (const std::string& text : {words.GetText(), std::string("29:59")}) {
            words.SetText(text);
            // The size check catches a label that shrinks to fit, and the overflow check one that
            // keeps its size but runs out of its box.
            EXPECT_EQ(words.GetFontSize(), beside.GetFontSize()) << code << ": " << text;
            EXPECT_FALSE(words.Overflows()) << code << ": " << text;
        }
    }
    LanguageManager::Instance().ChangeLanguage(shown);
}

TEST_F(ChainStoreScreensTest, TheFlagshipsPriceIsInTheMiddleUnlessAnAdvertCanLowerIt) {
    Play("enter\nwon match_1004\ntap Btn_Subbranch\nuntil SubbranchMapView\nwait 3\ntap City_ChengDu\nwait "
         "1\n");
    const float middle = Until("Pop_SubbranchUnlockCity/Body").GetWorldRect().Center().x;
    // The advert button must be hidden at first, or the price could not be expected in the middle.
    ASSERT_TRUE(Sight::FindShown("AdsFlagship").empty()) << "no advert offered in a test";
    EXPECT_NEAR(Until("BuyFlagship").GetWorldRect().Center().x, middle, 1);

    // Looked up with Find from the popup's body, because the button is still hidden at this point.
    const Ref<Node> offer = Until("Pop_SubbranchUnlockCity/Body").Find("Buttons/AdsFlagship");
    ASSERT_TRUE(offer);
    offer->SetActive(true);
    // The row needs a moment to lay itself out again before the rectangles are read.
    Wait(0.1);
    const Rect advert = Until("AdsFlagship").GetWorldRect();
    const Rect price = Until("BuyFlagship").GetWorldRect();
    EXPECT_LT(advert.max.x, price.min.x);
    // The pair is centred as a whole: with the advert from 100 to 300 and the price from 320 to
    // 520, the middle would be (100 + 520) / 2 = 310.
    EXPECT_NEAR((advert.min.x + price.max.x) / 2, middle, 1);
}

// What is said under the manager's portrait, the caption or his bonus, keeps clear of the floor's income bar.
TEST_F(ChainStoreScreensTest, TheManagersCaptionAndBonusKeepClearOfTheFloorsIncomeBar) {
    Play(kToTheFlagship);
    Play("tap StorefrontsView_0/Build\nuntil Pop_SubbranchStyleSelectList\ntap Style_5/Build\nwait "
         "10\ndismiss\n");
    Node& floor = Until("StorefrontsView_0");
    // World rectangles are compared because the caption and the parts of the bar hang under
    // different parents, where local positions would not match up.
    const auto clear = [&floor](std::string_view under) {
        SCOPED_TRACE(under);
        const Rect said = floor.Find(under)->GetWorldRect();
        for (const char* part : {"Progress/Gem", "Progress/Hammer", "Progress/Income"})
            EXPECT_FALSE(said.Overlaps(floor.Find(part)->GetWorldRect())) << part;
    };
    clear("ManagerSlot/ClickShopManager/Add/Label");
    clear("ManagerSlot/Bonus");
}

// A manager claims the floor's income as it fills; the diamonds fly to the purse, but not over a popup.
TEST_F(ChainStoreScreensTest, AManagersClaimFliesToThePurseOnlyWhenNoPopupLiesOverTheFloor) {
    Play(kToTheFlagship);
    // Going to the map and back opens the flagship again with the manager already posted.
    Play("tap StorefrontsView_0/Build\nuntil Pop_SubbranchStyleSelectList\ntap Style_5/Build\nwait 10\n"
         "manager ChengDu 0 shopMgr3001\ntap Btn_Map\nuntil SubbranchMapView\nwait 3\ndismiss\n"
         "tap City_ChengDu\nuntil SubbranchFlagshipStoreView\nwait 3\ndismiss\n");
    // The popup's round comes last because nothing closes the popup again.
    for (const bool popup : {false, true}) {
        SCOPED_TRACE(popup ? "behind the double income popup" : "on the open floor");
        // Waits until the flight of the round before has gone, or it would be taken for one of
        // this round.
        Gone("Subbranch_CollectDiamond_Animation_Prefab");
        if (popup)
            PopManager::Instance().Open(PopName::Pop_SubbranchDoubleFloorAward);
        const std::int64_t before = Diamonds();
        bool flew = false;
        // Keeps a sighting once made, since the flight may be over by the time the result is
        // checked.
        const auto watch = [&flew] {
            flew = flew || !Sight::FindShown("Subbranch_CollectDiamond_Animation_Prefab").empty();
        };
        // A cycle lasts 20 seconds, so 30 are enough for the manager to claim once. The watch runs
        // at each poll, before the purse is compared, so a flight that starts with the payment is
        // seen.
        ASSERT_TRUE(WaitFor(
            [&] {
                watch();
                return Diamonds() > before;
            },
            30))
            << "the manager claims";
        // The condition never holds, so this watches for the full 1.5 seconds and catches a flight
        // that starts shortly after the diamonds are credited. Its result is left aside on
        // purpose.
        WaitFor(
            [&] {
                watch();
                return false;
            },
            1.5);
        EXPECT_EQ(flew, !popup);
    }
}

// A floor's manager shows his bonus only where his trade is the floor's: the internet bar's manager at the
// internet bar, and no one at the hotel above it but a hotelier.
TEST_F(ChainStoreScreensTest, AManagerShowsHisBonusOnlyOnAFloorOfHisOwnTrade) {
    Play(kToTheFlagship);
    // The diamonds and the reputation are given first so that the second floor can be built, and
    // the long wait lets the hotel's works end before the managers are posted.
    Play("give goods_reputation 400\ngive goods_diamond 100000\nwait 1\ndismiss\n"
         "tap StorefrontsView_0/Build\nuntil Pop_SubbranchStyleSelectList\ntap Style_5/Build\nwait "
         "1\ndismiss\n"
         "tap StorefrontsView_1/Build\nuntil Pop_SubbranchStyleSelectList\ntap Style_4/Build\nwait "
         "70\ndismiss\n"
         "manager ChengDu 0 shopMgr3001\nmanager ChengDu 1 shopMgr3012\n"
         "tap Btn_Map\nuntil SubbranchMapView\nwait 3\ndismiss\ntap City_ChengDu\n"
         "until SubbranchFlagshipStoreView\nwait 3\ndismiss\n");
    // A null bonus means that the pill must be hidden.
    const struct {
        const char* floor;
        const char* bonus;
    } cases[] = {{"StorefrontsView_0", "+10"}, {"StorefrontsView_1", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        const Node& pill = *Until(c.floor).Find("ManagerSlot/Bonus");
        // Compared both ways: the pill must show where a bonus is expected and stay hidden
        // elsewhere. The label is read only in the first case.
        ASSERT_EQ(pill.IsActiveInTree(), c.bonus != nullptr);
        if (c.bonus)
            EXPECT_NE(pill.Find("Label")->Get<Text>()->GetText().find(c.bonus), std::string::npos);
    }
}

TEST_F(ChainStoreScreensTest, TheHallsPopupsWaitForTheHallWhileTheChainsOwnComeUp) {
    Play(kToTheFlagship);
    const PopManager& pops = PopManager::Instance();
    // A guest new to the cafe turns up in the hall while the player is at the flagship.
    CustomerController::Instance().SetCusCome("cus_1021");
    // Eight seconds give the guest's card ample time to come up, so its absence means that it is
    // held back and not merely late.
    Play("wait 8\n");
    EXPECT_FALSE(pops.IsOpening(PopName::Pop_NewCusEnter));
    // The chain's own popup must open while the hall's card is still waiting.
    Play("tap Rename\nuntil Pop_SubbranchSetName\n");
    PopManager::Instance().Close(PopName::Pop_SubbranchSetName);
    // The map belongs to the chain as well, so the card has to go on waiting there.
    Play("tap Btn_Map\nuntil SubbranchMapView\nwait 8\n");
    EXPECT_FALSE(pops.IsOpening(PopName::Pop_NewCusEnter));
    // The card was put off and not dropped: back in the hall it appears without a second call to
    // SetCusCome.
    Play("tap Btn_Hall\nuntil Pop_NewCusEnter\n");
}

// A tutorial leads from the hall straight into the flagship. From there the map button once brought up a
// guest's card that waited for the hall, over the map, and the player had to tap again.
TEST_F(ChainStoreScreensTest, TheHallsPopupsWaitForTheHallOnAMapReachedFromAFlagshipThatATutorialOpened) {
    Play(kToTheFlagship);
    // The first visit is left again so that the next opening starts from the hall and does not
    // pass through the map.
    Play("tap Btn_Hall\ngone SubbranchFlagshipStoreView 10\nwait 2\ndismiss\n");
    SubbranchFlagshipStoreView::OpenFlagshipView(kChengDu);
    Play("until SubbranchFlagshipStoreView 10\nwait 3\ndismiss\n");
    CustomerController::Instance().SetCusCome("cus_1007");
    Play("wait 8\ntap Btn_Map\nuntil SubbranchMapView\nwait 8\n");
    EXPECT_FALSE(PopManager::Instance().IsOpening(PopName::Pop_NewCusEnter));
    Play("tap Btn_Hall\nuntil Pop_NewCusEnter\n");
}

TEST_F(ChainStoreScreensTest, TheDoubleIncomeOnTheHouseSaysSoWhereTheOthersAskForAnAdvert) {
    Play(kToTheFlagship);
    Pop_SubbranchDoubleFloorAward::Open(kChengDu);
    const Node& popup = Until("Pop_SubbranchDoubleFloorAward");
    // Reads the label afresh on each call, because the offer changes its words while the popup
    // stays open.
    const auto words = [&popup] { return popup.Find("Body/Description")->Get<Text>()->GetText(); };
    const std::string period = ToDuration(Subbranch::Setting().DoubleIncomePerTime);
    EXPECT_EQ(words(), Format(ToLanguage("UI_DoubleDiamondMessageShow"), period));
    // The tutorial's first period is free: the button says so, and so do the words above it.
    PopManager::Instance()
        .GetActive<Pop_SubbranchDoubleFloorAward>(PopName::Pop_SubbranchDoubleFloorAward)
        ->OfferOnTheHouse();
    EXPECT_EQ(words(), Format(ToLanguage("UI_DoubleDiamondFreeShow"), period));
    Play("tap WatchDouble\n");
    // The tap has to start the double income by itself, with no advert played in between.
    EXPECT_GT(City().doubleAwardEndTimeStamps, GameDataManager::NowTimeStamp());
}

TEST_F(ChainStoreScreensTest, AFloorOffersTheAdvertWhileItsWorksRunAndItsNextLevelWithGuestsAfter) {
    Play(kToTheFlagship);
    // One second is too short for the works to end, so the floor is still being built for the
    // first checks.
    Play("tap StorefrontsView_0/Build\nuntil Pop_SubbranchStyleSelectList\ntap Style_5/Build\nwait 1\n");
    Node& floor = Until("StorefrontsView_0");
    // A path that does not exist counts as not shown.
    const auto shown = [&floor](std::string_view path) {
        const Ref<Node> node = floor.Find(path);
        return node && node->IsActiveInTree();
    };
    // What a label says, and nothing while it is not drawn.
    const auto label = [&floor, &shown](std::string_view path) {
        const Ref<Text> text = floor.Find(path)->Get<Text>();
        return shown(path) && text->IsActiveAndEnabled() ? text->GetText() : std::string();
    };
    // Search::All takes in hidden characters too, which matters here because nobody is on show
    // while the works run.
    const std::vector<Ref<CharacterLook>> people = floor.GetAllInChildren<CharacterLook>(Search::All);
    const auto atWork = [&people] {
        return std::ranges::count_if(
            people, [](const Ref<CharacterLook>& look) { return look->GetNode().IsActiveInTree(); });
    };
    // With nobody found, the later check that all of them are at work would hold for zero.
    ASSERT_GE(people.size(), 2u) << "guests and one of the staff";

    EXPECT_TRUE(shown("Price/Reward"));
    EXPECT_EQ(label("Price/Reward/Label"), ToLanguage("加速"));
    EXPECT_EQ(atWork(), 0);

    Play("wait 10\n");
    EXPECT_EQ(label("Price/Purchase/State"), ToLanguage("升级"));
    // The floor has just been built and stands at level 1, so the button must show the price of
    // the step from there.
    const std::int64_t price =
        SubbranchFormula::GetlevelupPrice(*Subbranch::GetCityStorefrontConfig(kChengDu, 0), 1);
    EXPECT_NE(label("Price/Purchase/Price").find(ToBigNumStr(price)), std::string::npos);
    EXPECT_EQ(atWork(), std::ssize(people));

    // The level is written straight into the save, so the view has to be refreshed by hand before
    // it can show it.
    City().storefronts[0].level = kFloorMaxLevel;
    floor.Get<SubbranchStorefrontView>()->RefreshView(true);
    EXPECT_TRUE(shown("Price/Disable"));
    EXPECT_EQ(label("Price/Disable/Label"), ToLanguage("已满级"));
}

TEST_F(ChainStoreScreensTest, TheWayToTheRivalsShowsTheirIncomeOnceItIsFull) {
    Play(kToTheFlagship);
    // The cap is read as the flagship opens, with every rival bought.
    Play("rivals ChengDu\ntap Btn_Map\nuntil SubbranchMapView\nwait 2\ndismiss\ntap City_ChengDu\n"
         "until SubbranchFlagshipStoreView\nwait 3\ndismiss\n");
    const std::int64_t limit = SubbranchFormula::GetCityEnemyAwardLimit(kChengDu);
    // Keeps limit - 1 above zero, so the first check looks at a purse that is filled but not full.
    ASSERT_GT(limit, 1);
    // Nothing more accrues from now on.
    City().lastGetEnemysAwardTime = *Subbranch::Now() + 100000;
    City().curEnemyStoreAward = limit - 1;
    Play("wait 2\n");
    Node& button = Until("Btn_Rivals");
    EXPECT_FALSE(button.Find("CollectTip")->IsActiveInTree()) << "below the cap";

    // One diamond more reaches the cap, so the tip must appear at the limit itself and not only
    // above it.
    City().curEnemyStoreAward = limit;
    Play("wait 2\n");
    ASSERT_TRUE(button.Find("CollectTip")->IsActiveInTree());
    EXPECT_EQ(button.Find("CollectTip/Amount")->Get<Text>()->GetText(), ToBigNumStr(limit));
}

} // namespace
} // namespace quorin
