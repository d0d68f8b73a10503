#include "config/missions/TutorialMissionCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "core/text/Conversions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guide/hints/TutorialHelper.h"
#include "save/GameDataManager.h"
#include "save/records/progress/InBagItemUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "standins/native/AnalyticsRecorder.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/SubbranchEnemyStoreChallengeView.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchHp.h"
#include "support/GameTest.h"

#include "subbranch/screens/ToTheFlagship.h"
#include "ui/popups/PopManager.h"
#include <cmath>

namespace quorin {
namespace {

constexpr auto kRivalCity = SubbranchCity::ChengDu;
/// Half a store's button, in world units.
constexpr float kNear = 0.5f;

class RivalScreensTest : public GameTest {
protected:
    static bool Shown(const Node& node) { return node.IsActiveInTree(); }
    static SubbranchUserData_City& City() { return *Subbranch::GetCityUserData(kRivalCity); }
    static std::int64_t Shards(const char* id) {
        const InBagItemUserDataArgs* item = GameDataManager::InBagItemUserData().Find(id);
        return item ? item->Count : 0;
    }
    /// Plays to the flagship and opens a duel with the city's first rival store.
    Node& OpenDuel() {
        Play(kToTheFlagship);
        SubbranchPKViewModel model;
        model.RefreshModels(kRivalCity, 0);
        Pop_SubbranchPK::Open(std::make_shared<SubbranchPKDuel>(std::move(model)));
        return Until("Pop_SubbranchPK");
    }
};

/// Whether the round result's clips raise their events.
class RivalDuelClipsTest : public RivalScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(RivalDuelClipsTest, TheDuelGoesOnByItsClipsEventsAndWithoutThemAtItsDeadline) {
    const bool withEvents = GetParam();
    Play(kToTheFlagship);
    Play("shards itemShopMgr3001 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\ntap "
         "StackPop_SubbranchNewShopManagerUnlock/Hint\ndismiss\n");
    std::optional<PKResultClickBtn> pressed;
    SubbranchPKViewModel model;
    model.RefreshModels(kRivalCity, 0);
    auto duel = std::make_shared<SubbranchPKDuel>(std::move(model));
    duel->SetEndCall(
        Callback<PKResultClickBtn>::Unowned([&pressed](PKResultClickBtn button) { pressed = button; }));
    Pop_SubbranchPK::Open(duel);
    Node& screen = Until("Pop_SubbranchPK");
    // The rival's banner shows his store; ours shows our city.
    EXPECT_EQ(screen.Find("RivalBanner/Icon")->Get<Image>()->GetSpriteName().name, "rival_store_chengdu_1");
    EXPECT_EQ(screen.Find("SelfBanner/Icon")->Get<Image>()->GetSpriteName().name, "city_chengdu");
    if (!withEvents)
        for (const char* clip : {"Subbranch_Manager_PK_Win", "Subbranch_Manager_PK_Lose"})
            screen.Find("RoundResult")
                ->Get<Animator>()
                ->ReplaceClip(clip, ClipName("Subbranch_Manager_PK_Character_Enter"));
    Wait(5.5);
    Play("tap Row_0/Item1/TeamList_Panel\ntap UIButton_PreparePK\nwait 2.5\ntap Portrait_Slot3/Btn\ntap "
         "\"UIButton_开战\"\n");
    const Node& end = *screen.Find("End");
    // The result's clip ends at 1.8 s and raises the event that ends the duel; without it the deadline does.
    Wait(2.2);
    EXPECT_EQ(Shown(end), withEvents);
    Wait(SubbranchPKDuel::kClipDeadlineSeconds);
    ASSERT_TRUE(Shown(end));
    EXPECT_EQ(duel->CurrentPhase(), SubbranchPKDuel::Phase::Result);
    EXPECT_EQ(duel->Results().size(), 1U);
    Play("tap Claim\n");
    EXPECT_EQ(pressed, PKResultClickBtn::Succ);
}

INSTANTIATE_TEST_SUITE_P(Clips, RivalDuelClipsTest, testing::Bool(),
                         [](const auto& events) { return events.param ? "WithEvents" : "WithoutEvents"; });

/// The analytics events of one id sent so far, as key and value.
std::vector<std::pair<std::string, std::string>> Sent(std::string_view id) {
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& event : App::Get<AnalyticsRecorder>().Events())
        if (event.id == id)
            for (const auto& [key, value] : event.parameters)
                sent.emplace_back(key, value);
    return sent;
}

/// Managers hired and shards held: a won card adds its shards to either.
std::int64_t ManagerProgress() {
    std::int64_t total =
        static_cast<std::int64_t>(GameDataManager::SubbranchShopManagerUserData().mgrs.size());
    for (const char* id : {"itemShopMgr3001", "itemShopMgr3002", "itemShopMgr3003", "itemShopMgr3004",
                           "itemShopMgr3005", "itemShopMgr3006", "itemShopMgr3007", "itemShopMgr3008",
                           "itemShopMgr3009", "itemShopMgr3010", "itemShopMgr3011", "itemShopMgr3012"})
        if (const InBagItemUserDataArgs* item = GameDataManager::InBagItemUserData().Find(id))
            total += item->Count;
    return total;
}

TEST_F(RivalScreensTest, ADebrisStoresCardsAndRetryActOnItsSessionOnceItsPopupHasClosed) {
    Play(kToTheFlagship);
    // Two strong managers, who beat the line-up of the second store however it is shifted.
    Play(
        "beaten ChengDu 2\nshards itemShopMgr3008 1\nshards itemShopMgr3011 1\nuntil "
        "StackPop_SubbranchNewShopManagerUnlock/Hint\ntap StackPop_SubbranchNewShopManagerUnlock/Hint\nuntil "
        "StackPop_SubbranchNewShopManagerUnlock/Hint\ntap StackPop_SubbranchNewShopManagerUnlock/Hint\n"
        "wait 1\ndismiss\n");
    Pop_SubbranchEnemyPKDebris::Open(kRivalCity);
    Node& store = Until("Pop_SubbranchEnemyPKDebris");
    // The shards on offer, highest rank first, each with the corner of its manager's rank.
    const std::vector<PKDebrisPoolCfg> pool = SubbranchDebrisStoreSession(kRivalCity).Cards().Pool();
    ASSERT_GE(pool.size(), 4U);
    for (int cell = 0; cell < 4; ++cell) {
        SCOPED_TRACE(cell);
        const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(
            pool[static_cast<std::size_t>(cell)].DebrisID);
        ASSERT_NE(manager, nullptr);
        const Ref<Node> mark = store.FindDescendant("G" + std::to_string(cell) + "/Mark");
        ASSERT_TRUE(mark && Shown(*mark));
        EXPECT_EQ(mark->Get<Image>()->GetSpriteName(),
                  SubbranchShopManagerLooks::DebrisSprite(manager->Rank));
    }
    const int attempts = City().PkSurplusNum;
    Play("tap Body/Start\nuntil Pop_SubbranchPK\n");
    Gone("Pop_SubbranchEnemyPKDebris");
    EXPECT_EQ(City().PkSurplusNum, attempts - 1);
    EXPECT_EQ(Sent("分店挑战"),
              (std::vector<std::pair<std::string, std::string>>{{"分店类型", "挑战了一次碎片分店"}}));

    // Won, the duel goes straight to the cards of the closed popup's store.
    Play("wait 5.5\ntap Row_0/Item1/TeamList_Panel\ntap Row_0/Item2/TeamList_Panel\ntap Auto\nuntil "
         "Pop_SubbranchDebrisCardChoice 20\nwait 3.5\n");
    // Each card's name and shard corner wear the colour of its manager's rank.
    for (const char* card : {"Table/C0", "Table/C1", "Table/C2"}) {
        SCOPED_TRACE(card);
        const std::string name = Until(std::string(card) + "/Name", 0).Get<Text>()->GetText();
        const ShopManagerCfg* shown = nullptr;
        for (const ShopManagerCfg& manager : GameDataManager::ShopManagerCfgs().DesList())
            if (name.find(">" + ToLanguage(manager.Name) + "<") != std::string::npos)
                shown = &manager;
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(name, SubbranchShopManagerLooks::ColouredName(ToLanguage(shown->Name), shown->Rank));
        EXPECT_EQ(Until(std::string(card) + "/Badge", 0).Get<Image>()->GetSpriteName(),
                  SubbranchShopManagerLooks::DebrisSprite(shown->Rank));
    }
    const std::int64_t before = ManagerProgress();
    // Every card of the pool holds the same number of shards.
    const std::int64_t perCard =
        ToInt(GameDataManager::PKDebrisPoolCfgs().FindConfig("PKDebrisPool6001")->Value, 0);
    Play("tap Table/C1\nwait 1.5\n");
    Gone("Pop_SubbranchDebrisCardChoice");
    EXPECT_EQ(ManagerProgress(), before + perCard);
    Play("wait 1\ndismiss\n");

    // The retry from a defeat: the store's session pays once more and starts the next duel by itself.
    auto session = std::make_shared<SubbranchDebrisStoreSession>(kRivalCity);
    session->OnDuelEnd(session, PKResultClickBtn::FailGo2);
    Until("Pop_SubbranchPK");
    EXPECT_EQ(City().PkSurplusNum, attempts - 2);
}

TEST_F(RivalScreensTest, TheDebrisStoresListButtonCoversNoShardOnOffer) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 2\n");
    Pop_SubbranchEnemyPKDebris::Open(kRivalCity);
    Node& store = Until("Pop_SubbranchEnemyPKDebris");
    Wait(1);
    const Ref<Node> more = store.FindDescendant("Body/More");
    ASSERT_TRUE(more && Shown(*more));
    for (const char* shard : {"Body/Shards/G0", "Body/Shards/G1", "Body/Shards/G2", "Body/Shards/G3"}) {
        const Ref<Node> card = store.FindDescendant(shard);
        ASSERT_TRUE(card) << shard;
        EXPECT_FALSE(more->GetWorldRect().Overlaps(card->GetWorldRect())) << shard;
    }
}

/// The round's score band names both stores at about its own size in every language, for every flagship and
/// rival: a long name takes a second line, and none is shrunk well below the others nor has a word split.
TEST_F(RivalScreensTest, TheScoreBandNamesEveryStoreAtAboutItsOwnSizeInEveryLanguage) {
    const Node& band = *OpenDuel().Find("RoundResult/Bar");
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        for (const char* side : {"UserName", "EnemyName"}) {
            Text& label = *band.Find(side)->Get<Text>();
            // The names are set at 15 px; 13 reads as the same size beside them.
            label.SetMinFontSize(13);
            for (const SubbranchCfg& city : GameDataManager::SubbranchCfgs().DesList()) {
                std::vector<std::string> names{ToLanguage(city.SubbranchNameID)};
                for (const SubbranchCfg_EnemyCfgs& rival : city.EnemyCfgs)
                    names.push_back(ToLanguage(rival.Name));
                for (const std::string& name : names) {
                    label.SetText(name);
                    EXPECT_FALSE(label.Overflows()) << code << ": " << name;
                }
            }
        }
    }
}

/// The duel's ribbon grows to its title, and the rival's tag to its word, which read at their own sizes in
/// every language.
TEST_F(RivalScreensTest, TheDuelsTitleAndRivalTagReadAtTheirOwnSizesInEveryLanguage) {
    const Node& screen = OpenDuel();
    // Each is set a few pixels above the least size that reads as the same.
    const std::pair<const char*, float> labels[] = {{"Ribbon/Title", 30}, {"RivalBanner/Tag/Label", 13}};
    for (const auto& [path, least] : labels)
        screen.Find(path)->Get<Text>()->SetMinFontSize(least);
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        Step();
        for (const auto& [path, least] : labels) {
            const Text& label = *screen.Find(path)->Get<Text>();
            EXPECT_FALSE(label.Overflows()) << code << ": " << label.GetShownText();
        }
    }
}

/// A fighter's card names every manager, the rival's and the player's, at about its own size in every
/// language: a long name takes a second line, and none is shrunk well below the others nor has a word split.
TEST_F(RivalScreensTest, TheFightersCardNamesEveryManagerAtAboutItsOwnSizeInEveryLanguage) {
    const Node& screen = OpenDuel();
    std::vector<std::pair<std::string, int>> names;
    for (const EnemyShopMgrCfg& rival : GameDataManager::EnemyShopMgrCfgs().DesList())
        if (const CustomerCfg* look = GameDataManager::CustomerCfgs().FindConfig(rival.CharacterID))
            names.emplace_back(look->NameID, rival.Rank);
    for (const ShopManagerCfg& manager : GameDataManager::ShopManagerCfgs().DesList())
        names.emplace_back(manager.Name, manager.Rank);
    ASSERT_FALSE(names.empty());
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        for (const char* card : {"RivalCard/Name", "SelfCard/Name"}) {
            Text& label = *screen.Find(card)->Get<Text>();
            // The names are set at 20 px; 17 reads as the same size beside them.
            label.SetMinFontSize(17);
            for (const auto& [name, rank] : names) {
                label.SetText(SubbranchShopManagerLooks::ColouredName(ToLanguage(name), rank));
                EXPECT_FALSE(label.Overflows()) << code << ": " << ToLanguage(name);
            }
        }
    }
}

TEST_F(RivalScreensTest, TheNewCardsButtonSetsItsWordsBesideTheAdvertsSignInEveryLanguage) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 2\n");
    auto session = std::make_shared<SubbranchDebrisStoreSession>(kRivalCity);
    session->OnDuelEnd(session, PKResultClickBtn::Succ);
    Node& cards = Until("Pop_SubbranchDebrisCardChoice");
    Wait(3.5);
    const Ref<Node> sign = cards.FindDescendant("Table/Refresh/Ad");
    const Ref<Node> words = cards.FindDescendant("Table/Refresh/Label");
    ASSERT_TRUE(sign && words);
    EXPECT_FALSE(sign->GetWorldRect().Overlaps(words->GetWorldRect()));
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        Step();
        EXPECT_FALSE(words->Get<Text>()->Overflows()) << words->Get<Text>()->GetText();
    }
}

TEST_F(RivalScreensTest, ADebrisDefeatSendsThePlayerToHisManagersToLevelThemUp) {
    Play(kToTheFlagship);
    Play("shards itemShopMgr3001 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\ntap "
         "StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 1\ndismiss\n");
    auto session = std::make_shared<SubbranchDebrisStoreSession>(kRivalCity);
    session->OnDuelEnd(session, PKResultClickBtn::FailGo1);
    Until("Pop_SubbranchShopManagerList");
    // The one hired manager comes first and opens his level-up; the others are not hired yet.
    Play("tap Pop_SubbranchShopManagerList/Body/Managers/Manager_1/SubbranchStoreManagerView\nsees "
         "角色未获得\n"
         "tap Pop_SubbranchShopManagerList/Body/Managers/Manager_0/SubbranchStoreManagerView\n"
         "until StackPop_SubbranchShopManagerLevelUp\n");
}

TEST_F(RivalScreensTest, AChallengeAsksForManagersThenStaminaAndChargesOnlyTheDuelItStarts) {
    Play(kToTheFlagship);
    Play("tap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\n");
    const int stamina = SubbranchHp::Count();
    const char* challenge = "tap SubbranchEnemyStoreMapItemView_ChengDu_XiongMaoJiDi\nuntil "
                            "SubbranchEnemyStoreChallengeView\ntap Body/Challenge\n";

    // No manager: the player is told how many the duel takes, is sent to hire one, and the challenge gives
    // way.
    Play(challenge);
    Play("sees " + Format(ToLanguage("UI_MessageDuelNeedsManagers_Format2"), 1, 0) + "\n");
    Until("Pop_SubbranchFindShopManager");
    Gone("SubbranchEnemyStoreChallengeView");
    EXPECT_EQ(SubbranchHp::Count(), stamina);
    Play("tap Normal\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\ntap "
         "StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 1\ndismiss\nwait 0.5\ndismiss\n");

    // Too little stamina: the challenge stays, and the refill is offered once it is closed.
    GameDataManager::SubbranchUserData().hp.current = 1;
    Play(challenge);
    Play("sees 体力不足!\n");
    EXPECT_TRUE(Shown(Until("SubbranchEnemyStoreChallengeView")));
    EXPECT_FLOAT_EQ(GameDataManager::SubbranchUserData().hp.current, 1);
    Play("tap SubbranchEnemyStoreChallengeView/Close\nuntil Pop_SubbranchAddPKHP\ndismiss\nwait 0.5\n");

    GameDataManager::SubbranchUserData().hp.current = 10;
    Play(challenge);
    Until("Pop_SubbranchPK");
    Gone("SubbranchEnemyStoreChallengeView");
    EXPECT_FLOAT_EQ(GameDataManager::SubbranchUserData().hp.current, 8);
    EXPECT_EQ(Sent("分店挑战"),
              (std::vector<std::pair<std::string, std::string>>{{"分店类型", "挑战了一次普通分店"}}));
}

TEST_F(RivalScreensTest, AChallengeShowsTheRivalsOwnStoreAndSaysWhyOneManagerIsTooFewForTwoRounds) {
    Play(kToTheFlagship);
    Play("shards itemShopMgr3001 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\ntap "
         "StackPop_SubbranchNewShopManagerUnlock/Hint\ndismiss\nbeaten ChengDu 1\n");
    Play("tap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\n");
    Play("tap SubbranchEnemyStoreMapItemView_ChengDu_DongWuYuan\n");
    const Node& challenge = Until("SubbranchEnemyStoreChallengeView");
    EXPECT_EQ(challenge.Find("Body/Well/Front")->Get<Image>()->GetSpriteName().name, "rival_store_chengdu_2");
    // The second store sends two managers; the player has one.
    Play("tap Body/Challenge\n");
    Play("sees " + Format(ToLanguage("UI_MessageDuelNeedsManagers_Format2"), 2, 1) + "\n");
    Until("Pop_SubbranchFindShopManager");
}

TEST_F(RivalScreensTest, TheLineUpIsChosenFromAListSortedByEachAttributeInTurn) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 2\nshards itemShopMgr3001 1\nshards itemShopMgr3002 1\nshards itemShopMgr3003 1\n");
    for (int hired = 0; hired < 3; ++hired)
        Play("until StackPop_SubbranchNewShopManagerUnlock/Hint\ntap "
             "StackPop_SubbranchNewShopManagerUnlock/Hint\n");
    Play("wait 1\ndismiss\n");
    SubbranchEnemyStoreChallengeViewController::Instance().Open(
        *SubbranchEnemyStoreChallengeViewModel::Get(kRivalCity, 2));
    Play("until SubbranchEnemyStoreChallengeView\ntap Body/Challenge\nuntil Pop_SubbranchPK\nwait 5.5\n");
    const Node& screen = Until("Pop_SubbranchPK");
    const auto pk = screen.Get<Pop_SubbranchPK>();
    const auto sortText = [&screen] {
        return screen.Find("TeamList/Btn_Sort/Label")->Get<Text>()->GetText();
    };
    const auto firstName = [&screen] {
        return screen.FindDescendant("Row_0")->FindDescendant("Manager_Name_Text")->Get<Text>()->GetText();
    };
    struct Case {
        int sort;
        const char* shown;
        const char* first; ///< The one of the three managers strongest in that attribute.
    };
    // Business, then negotiation, then management, then business again.
    for (const Case& each : {Case{1, "业务", "shopMgr3001"}, Case{2, "谈判", "shopMgr3002"},
                             Case{0, "管理", "shopMgr3003"}, Case{1, "业务", "shopMgr3001"}}) {
        SCOPED_TRACE(each.shown);
        EXPECT_EQ(pk->SortOrder(), each.sort);
        EXPECT_EQ(sortText(), each.shown);
        const PKShopMemberInfo& strongest =
            *pk->Duel()->Model().GetUnLockShopMember(each.sort).front().m_model1;
        EXPECT_EQ(firstName(), SubbranchShopManagerLooks::ColouredName(strongest.name, strongest.rank));
        EXPECT_EQ(pk->Duel()->Model().GetUnLockShopMember(each.sort).front().m_model1->ID, each.first);
        Play("tap Btn_Sort\n");
    }

    // The one-round duel takes one manager; a second is refused, and the choice survives a new sort.
    Play("tap Row_0/Item1/TeamList_Panel\ntap Row_0/Item2/TeamList_Panel\n");
    Play("sees 上阵队员已经选择够了\n");
    ASSERT_EQ(pk->Duel()->LineUp().size(), 1U);
    const std::string chosen = pk->Duel()->LineUp().front()->ID;
    Play("tap Btn_Sort\n");
    EXPECT_EQ(pk->Duel()->LineUp().front()->ID, chosen);
    EXPECT_TRUE(pk->Duel()->LineUp().front()->isSlect);
    EXPECT_TRUE(Shown(*screen.FindDescendant("Row_0")->FindDescendant("Chosen")) ||
                Shown(*screen.FindDescendant("Row_1")->FindDescendant("Chosen")));

    // Its slot gives him back, and a tap on the list chooses again.
    Play("tap Portrait_Slot3/Btn\n");
    EXPECT_TRUE(pk->Duel()->LineUp().empty());
    Play("tap UIButton_PreparePK\nsees PK人员还不足\n");
    Play("tap Row_0/Item1/TeamList_Panel\ntap UIButton_PreparePK\nwait 2.5\n");
    EXPECT_FALSE(Shown(*screen.Find("TeamList")));
    EXPECT_EQ(pk->Duel()->CurrentPhase(), SubbranchPKDuel::Phase::AwaitingChoice);
    // On his card he is named in the colour of his rank, as in the list.
    Play("tap Portrait_Slot3/Btn\n");
    const PKShopMemberInfo& fighter = *pk->Duel()->LineUp().front();
    EXPECT_EQ(screen.FindDescendant("SelfCard")->Find("Name")->Get<Text>()->GetText(),
              SubbranchShopManagerLooks::ColouredName(fighter.name, fighter.rank));
}

TEST_F(RivalScreensTest, AClaimedDuelIsCountedByItsCityAndDuelAndTheStoreWaitsToBeBought) {
    Play(kToTheFlagship);
    Play("shards itemShopMgr3005 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\ntap "
         "StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 1\ndismiss\ntap Btn_Rivals\nuntil "
         "Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\n");
    Play("tap SubbranchEnemyStoreMapItemView_ChengDu_XiongMaoJiDi\nuntil "
         "SubbranchEnemyStoreChallengeView\ntap "
         "Body/Challenge\nuntil Pop_SubbranchPK\nwait 5.5\ntap Row_0/Item1/TeamList_Panel\ntap Auto\nuntil "
         "Claim "
         "20\ntap Claim\nuntil Window_SubbranchEnemyStoreMapView\n");
    EXPECT_EQ(Sent("分店难度"),
              (std::vector<std::pair<std::string, std::string>>{{"ChengDu_duel_ChengDu_1", "胜"}}));
    EXPECT_EQ(City().beatEnemys.front().State, EnemyStoreState::NeedBuy);

    Play("wait 1\ndismiss\ntap SubbranchEnemyStoreMapItemView_ChengDu_XiongMaoJiDi\nuntil "
         "SubbranchBuyEnemyStoreView\nsees 收益：60/分钟\ntap Body/Buy\n");
    Gone("SubbranchBuyEnemyStoreView");
    EXPECT_TRUE(City().beatEnemys.front().hasBuy);
    Play("tap SubbranchEnemyStoreMapItemView_ChengDu_XiongMaoJiDi\nuntil "
         "Pop_SubbranchEnemyStoreHasBuyView\nsees "
         "60\n");
}

/// The challenge's note keeps its own size in every language: a note that had to shrink to fit fills its box
/// to the edge and runs into the heading below.
TEST_F(RivalScreensTest, TheChallengesNoteFitsAtItsOwnSizeInEveryLanguage) {
    Play(kToTheFlagship);
    Play("tap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\nwait 0.5\ndismiss\n"
         "tap SubbranchEnemyStoreMapItemView_ChengDu_XiongMaoJiDi\nuntil SubbranchEnemyStoreChallengeView\n");
    const Ref<Node> note = Until("SubbranchEnemyStoreChallengeView").FindDescendant("Body/Note");
    ASSERT_TRUE(note);
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        Step();
        EXPECT_LE(note->Get<Text>()->GetPreferredHeight(), note->GetRect().Size().y)
            << note->Get<Text>()->GetText();
    }
}

TEST_F(RivalScreensTest, EachStoreStandsOnItsSpotInTheStateItsRecordsGive) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 2\nwait 1\ndismiss\ntap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait "
         "2\n");
    const Node& map = Until("Window_SubbranchEnemyStoreMapView");
    struct Case {
        const char* spot;
        const char* shown;
        const char* hidden;
    };
    // Bought, bought, open to a challenge because the one before is bought, locked; the debris store opens
    // with the second store.
    for (const Case& each :
         {Case{"ChengDu_XiongMaoJiDi", "Flag", "Padlock"}, Case{"ChengDu_DongWuYuan", "Flag", "Swords"},
          Case{"ChengDu_ErXianQiao", "Swords", "Padlock"}, Case{"ChengDu_ChunXiLu", "Padlock", "Chip"},
          Case{"SpecialPlace", "Glow", "Padlock"}}) {
        SCOPED_TRACE(each.spot);
        const Ref<Node> button =
            map.FindDescendant(std::string("SubbranchEnemyStoreMapItemView_") + each.spot);
        ASSERT_TRUE(button);
        EXPECT_TRUE(Shown(*button->FindDescendant(each.shown)));
        EXPECT_FALSE(Shown(*button->FindDescendant(each.hidden)));
    }
    // The challengeable store keeps no record of its own until it is beaten.
    EXPECT_EQ(City().beatEnemys.size(), 2U);
}

// Nothing to collect greys the button as every disabled button is greyed, under its label; it still answers.
TEST_F(RivalScreensTest, CollectLooksDisabledUntilABoughtStoreHasMadeSomething) {
    Play(kToTheFlagship);
    Play("tap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\n");
    const Node& collect = Until("Income/Collect");
    ASSERT_TRUE(collect.Find("Disabled"));
    EXPECT_TRUE(Shown(*collect.Find("Disabled")));
    EXPECT_FALSE(collect.Find("Idle")) << "a flat box over the rounded button and its label";
    Tap("Income/Collect");
    Until("Income/Collect/Disabled");

    Play("beaten ChengDu 2\n");
    City().curEnemyStoreAward = 5;
    Wait(2);
    EXPECT_FALSE(Shown(*Until("Income/Collect").Find("Disabled")));
}

// A round that waits for the player's pick says so at once, in the first round and in each after it.
TEST_F(RivalScreensTest, EachRoundThatWaitsForAManagerAsksTheWaitingPlayerForOne) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 7\n");
    for (const char* manager :
         {"itemShopMgr3001", "itemShopMgr3002", "itemShopMgr3003", "itemShopMgr3004", "itemShopMgr3005"})
        Play(std::string("shards ") + manager +
             " 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\n"
             "tap StackPop_SubbranchNewShopManagerUnlock/Hint\n");
    Play("wait 1\ndismiss\ntap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\nwait "
         "0.5\ndismiss\ntap SubbranchEnemyStoreMapItemView_ChengDu_TianFuGuangChang\nuntil "
         "SubbranchEnemyStoreChallengeView\ntap Body/Challenge\nuntil Pop_SubbranchPK\nwait 5.5\n"
         "tap Row_0/Item1/TeamList_Panel\ntap Row_0/Item2/TeamList_Panel\ntap Row_1/Item1/TeamList_Panel\n"
         "tap Row_1/Item2/TeamList_Panel\ntap Row_2/Item1/TeamList_Panel\ntap UIButton_PreparePK\n");
    for (const char* slot : {"Portrait_Slot1", "Portrait_Slot2"}) {
        SCOPED_TRACE(slot);
        Until("Pop_SubbranchPK/PickHint", 10);
        Tap(slot);
        Gone("Pop_SubbranchPK/PickHint");
        Tap("UIButton_开战");
    }
}

/// The words and figures of what is shown under a node, in order.
std::string ShownTexts(const Node& node) {
    if (!node.IsActiveInTree())
        return "";
    std::string shown;
    if (const Ref<Text> text = node.Get<Text>())
        shown += text->GetText() + "|";
    for (const auto& child : node.Children())
        shown += ShownTexts(*child);
    return shown;
}

/// The duel's result stands over a shade and repeats the stakes of the challenge: a victory what its claim
/// gives, a defeat what trying again costs.
TEST_F(RivalScreensTest, TheResultShowsWhatTheClaimGivesOrWhatARetryCosts) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 2\n");
    const struct {
        const char* manager;
        bool win;
    } cases[] = {{"itemShopMgr3001", false}, {"itemShopMgr3008", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manager);
        GameDataManager::SubbranchUserData().hp.current = 10;
        // The strongest manager hired heads the list.
        Play(std::string("shards ") + c.manager +
             " 1\nuntil StackPop_SubbranchNewShopManagerUnlock/Hint\ntap "
             "StackPop_SubbranchNewShopManagerUnlock/Hint\nwait 1\ndismiss\ntap Btn_Rivals\nuntil "
             "Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\nwait 0.5\ndismiss\n"
             "tap SubbranchEnemyStoreMapItemView_ChengDu_ErXianQiao\nuntil "
             "SubbranchEnemyStoreChallengeView\n");
        Node& challenge = Until("SubbranchEnemyStoreChallengeView");
        const std::string prize = ShownTexts(*challenge.FindDescendant("Body/Prize"));
        const std::string price = ShownTexts(*challenge.FindDescendant("Body/Challenge/Purchase/Price"));
        ASSERT_FALSE(prize.empty());
        ASSERT_NE(price.find('2'), std::string::npos) << price;
        Play("tap Body/Challenge\nuntil Pop_SubbranchPK\nwait 5.5\ntap Row_0/Item1/TeamList_Panel\ntap "
             "Auto\n");
        Node& end = Until(c.win ? "End/Claim" : "End/Retry", 20);
        const Node& panel = *end.GetParent();
        EXPECT_EQ(Shown(*panel.FindDescendant("Prize")), c.win);
        // The duel's cards and banners lie under a shade, and the result's panel above it.
        const Ref<Node> shade = panel.FindDescendant("Shade");
        ASSERT_TRUE(shade && Shown(*shade));
        const Rect covered = shade->GetWorldRect();
        for (const char* behind : {"RivalCard", "SelfCard", "RivalBanner", "SelfBanner"}) {
            const Rect card = panel.GetParent()->Find(behind)->GetWorldRect();
            EXPECT_TRUE(covered.Contains(card.min) && covered.Contains(card.max)) << behind;
        }
        if (c.win) {
            EXPECT_EQ(ShownTexts(*panel.FindDescendant("Prize")), prize);
            Play("tap Claim\nuntil Window_SubbranchEnemyStoreMapView\n");
        } else {
            EXPECT_EQ(ShownTexts(*panel.FindDescendant("Retry/Purchase/Price")), price);
            Play("tap Leave\nuntil Window_SubbranchEnemyStoreMapView\n");
        }
        Play("tap Btn_Flagship\nuntil SubbranchFlagshipStoreView\nwait 1\ndismiss\n");
    }
}

TEST_F(RivalScreensTest, TheHandPointsAtTheDebrisStoreOnceItOpens) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 1\nwait 1\ndismiss\ntap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait "
         "2\ndismiss\n");
    const Node& map = Until("Window_SubbranchEnemyStoreMapView");
    Gone("Fingertip/Shown", 1);
    // The store whose purchase opens the debris store is bought.
    SubbranchEnemyStoreMapViewController::Instance().RefreshEnemyStore(kRivalCity, 1, EnemyStoreState::Buy);
    const Node& hand = Until("Fingertip/Shown", 5);
    const Vec3 pointed = hand.GetPosition();
    const Vec3 store = map.FindDescendant("SubbranchEnemyStoreMapItemView_SpecialPlace")->GetPosition();
    EXPECT_LT(std::hypot(pointed.x - store.x, pointed.y - store.y), kNear);
}

TEST_F(RivalScreensTest, TheRivalMissionsLeadFromTheFlagshipToTheStoreTheyAskFor) {
    Play(kToTheFlagship);
    Play("beaten ChengDu 2\nwait 1\ndismiss\n");
    struct Case {
        ActionConditionTypeEnum type;
        const char* spot;
    };
    for (const Case& each : {Case{ActionConditionTypeEnum::BuyChengDuEnemyStore, "ChengDu_ErXianQiao"},
                             Case{ActionConditionTypeEnum::PKDebrisEnemyStore, "SpecialPlace"}}) {
        SCOPED_TRACE(EnumName(each.type));
        Until("SubbranchFlagshipStoreView");
        TutorialHelper::Jump(each.type, TutorialMissionCfg{});
        Node& map = Until("Window_SubbranchEnemyStoreMapView");
        const Node& hand = Until("Fingertip/Shown", 5);
        const Node& spot = *map.FindDescendant(std::string("SubbranchEnemyStoreMapItemView_") + each.spot);
        const Vec3 pointed = hand.GetPosition();
        const Vec3 store = spot.GetPosition();
        // The hand lies on the store's button.
        EXPECT_LT(std::hypot(pointed.x - store.x, pointed.y - store.y), kNear);
        Play("tap Btn_Flagship\nwait 3\ndismiss\n");
    }
}

/// Buying a city's last store opens no store after it (a logged error fails the test).
TEST_F(RivalScreensTest, BuyingACitysLastStoreOpensNoStoreAfterIt) {
    Play(kToTheFlagship);
    const int last = Subbranch::GetEnemyStoreConfigCount(kRivalCity) - 1;
    Play(Format("beaten ChengDu {0}\ngive goods_diamond 10000000\n", last));
    // Its conditions ask for the ground floor at a high level.
    for (int floor = 0; floor < kFlagshipFloors; ++floor)
        if (SubbranchUserData_City_Storefront* front =
                Subbranch::GetCityStorefrontUserData(kRivalCity, floor)) {
            front->hasBuild = true;
            front->level = 100;
        }
    SubbranchEnemyStoreRules::BeatEnemy(kRivalCity, last);
    Play("wait 2\ndismiss\ntap Btn_Rivals\nuntil Window_SubbranchEnemyStoreMapView\nwait 2\ndismiss\n");
    const std::string spot = "SubbranchEnemyStoreMapItemView_" +
                             GameDataManager::SubbranchCfgs().GetEnemyStore(kRivalCity, last)->Name;
    Play("tap " + spot + "\nuntil SubbranchBuyEnemyStoreView\ntap Body/Buy\nwait 2\n");
    EXPECT_TRUE(City().beatEnemys[static_cast<std::size_t>(last)].hasBuy);
}

/// With every store of the city bought, a rival mission still opens the map, with nothing to point at (a
/// logged error fails the test).
TEST_F(RivalScreensTest, ARivalMissionWithEveryStoreBoughtOpensTheMapAlone) {
    Play(kToTheFlagship);
    Play(Format("beaten ChengDu {0}\nwait 1\ndismiss\n", Subbranch::GetEnemyStoreConfigCount(kRivalCity)));
    Until("SubbranchFlagshipStoreView");
    TutorialHelper::Jump(ActionConditionTypeEnum::BuyChengDuEnemyStore, TutorialMissionCfg{});
    Until("Window_SubbranchEnemyStoreMapView");
    Play("wait 3\n");
    Gone("Fingertip/Shown", 1);
}

} // namespace
} // namespace quorin
