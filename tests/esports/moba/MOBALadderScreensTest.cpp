/*
 * Plays the ladder's screens through scripted taps and waits, then checks both what the screens
 * show and what the save records and goods bag hold afterwards. A test usually enters the game,
 * writes a rank straight into the player's record, opens a match or popup through its controller
 * and lets a script carry it to its end. The records, the models and the controllers are shared by
 * the whole running game, so a balance is read before the step that changes it, and a rank is set
 * before the screen that reads it opens. Popups are closed at the end of each round of a loop, so
 * that the next round opens a fresh one.
 */
#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "core/language/LanguageManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBALadderController.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "esports/moba/ladder/MOBARankRise.h"
#include "esports/moba/ladder/MOBASeason.h"
#include "esports/moba/ladder/Pop_MOBALadder.h"
#include "playtest/PlayFailure.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "support/GameTest.h"
#include "support/TableRows.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace quorin {
namespace {

/// A Tuesday at noon (UTC), so that the top ten is shown.
constexpr std::int64_t kTuesday = 1767700800;

// Common ground for the ladder tests: a fixed language and start time, and short ways to make
// opponents, place the player and read balances and labels.
class MOBALadderScreensTest : public GameTest {
protected:
    // English is fixed because the scripts and expectations below compare shown text word for
    // word. The start time is fixed because the top ten and the season depend on the weekday.
    MOBALadderScreensTest() {
        Options().game.settings.Set("language", "en");
        Options().now = kTuesday;
    }

    // Makes an opponent whose four rune values are all the same, so a single number sets how
    // strong he is. With the defaults he has 0 in each and 100 battle points.
    static MOBALadderPerson Opponent(int rank, int runes = 0, std::int64_t battlePoint = 100) {
        return std::make_shared<MOBALadderPersonModel>(false, "Rival " + std::to_string(rank), rank,
                                                       battlePoint, runes, runes, runes, runes);
    }

    // Writes the player's place straight into the record and keeps the ranked flag in step with
    // it: kUnranked clears the flag, any other rank sets it. The best rank is overwritten too, so
    // a test that needs a different best must set it after this call. Nothing is saved here; a
    // test that closes the game calls SaveData itself.
    static void Rank(int rank) {
        MOBAUserData& ladder = GameDataManager::MOBAUserData();
        ladder.isRanking = rank != MOBAUserData::kUnranked;
        ladder.ranking = rank;
        ladder.bestRanking = rank;
    }

    // Reads the balance afresh at each call, so a value taken before a payment has to be kept in a
    // local to compare against.
    static std::int64_t Debris() { return GoodsBagUtility::MOBADebris().GetGoodsCount(); }

    // Gives the label as the player sees it, or an empty string when the node is missing or
    // hidden. An expected "" therefore means that no such label is on show. A node that is found
    // and active must carry a Text.
    std::string TextOf(const Node& card, std::string_view path) {
        const Ref<Node> node = card.FindDescendant(path);
        return node && node->IsActiveInTree() ? node->Get<Text>()->GetShownText() : std::string();
    }
};

// The advert for doubling stands between the win and its payment, and during that time a second
// claim of the same result could be made. The test tries one by a tap and one by a direct click,
// then checks that the balance rose by one award only.
TEST_F(MOBALadderScreensTest, AClaimWaitingForItsAdvertTakesNoTapAndIsPaidOnce) {
    Play("enter\ndismiss");
    Rank(600);
    MOBAController::Instance().OpenLadderView(Opponent(500), 1, {});
    Play("tactic win\nquicktime win\nquicktime win\nuntil Claim 120");
    std::int64_t award = 0;
    for (const DefaultGoods& goods : MOBAController::Instance().model().GetLadderAwards(true))
        if (goods.GetGoodsID() == GoodsIDs::kMOBADebris)
            award += goods.Count();
    // With an award of zero the balance check at the end would pass even if nothing had been paid.
    ASSERT_GT(award, 0);
    const std::int64_t before = Debris();

    // Stops while the advert is still up, since the next two attempts must fall before it ends.
    Play("tap Double\nuntil HouseAdvert");
    EXPECT_THROW(Play("tap Claim"), PlayFailure) << "the advert keeps the other button out of reach";
    // Were a claim of the same result to get through all the same, the advert's would be refused.
    Until("Claim").Get<UIButton>()->Click();
    // Waits for both the match window and the advert to go, and a second more, so that a late
    // second payment would still show in the balance.
    Play("gone Window_MOBA 10\ngone HouseAdvert 40\nwait 1");
    EXPECT_EQ(Debris(), before + award);
    EXPECT_EQ(GameDataManager::MOBAUserData().ranking, 500);
}

// Plays two wins in a row: the first from no rank at all under the ordinary bands, the second
// under a band that pays zero. The Double button has to be there in the first and absent in the
// second, while Claim is there in both.
TEST_F(MOBALadderScreensTest, AnUnrankedWinPaysTheBottomBandAndOnlyAWinThatPaysOffersToDouble) {
    Play("enter\ndismiss");
    Rank(MOBAUserData::kUnranked);
    const std::int64_t before = Debris();
    MOBAController::Instance().OpenLadderView(Opponent(40000), 1, {});
    // Double is looked for with a time of 0, so it must already be there when Claim appears.
    Play("tactic win\nquicktime win\nquicktime win\nuntil Claim 120\nuntil Double 0\ntap Claim\n"
         "gone Window_MOBA 10");
    EXPECT_GT(Debris(), before) << "a first win on the ladder is paid";
    EXPECT_EQ(GameDataManager::MOBAUserData().ranking, 40000);

    // A band that pays nothing: the claim stands alone. The match's start may fill the top ten from it.
    SetRows<NewMOBALadderEnemyCfgs>(
        R"({"ID": "b", "Level": 1, "Ranking": ["1", "50000"], "AwardDebrisCount": 0, "FailAwardDebrisCount": 0,
            "BattlePointRange": ["100", "900"], "OperationRange": ["1", "3"], "SupportRange": ["1", "3"],
            "ConsciousnessRange": ["1", "3"], "CoordinationRange": ["1", "3"]})");
    // The first win left the player at 40,000, so 30,000 is again a better rank and this win moves
    // him although it pays nothing.
    MOBAController::Instance().OpenLadderView(Opponent(30000), 1, {});
    // The second's wait before the check gives a Double button time to turn up, so its absence
    // isn't just a matter of looking too soon.
    Play("tactic win\nquicktime win\nquicktime win\nuntil Claim 120\nwait 1\ngone Double 0\ntap Claim\n"
         "gone Window_MOBA 10");
    EXPECT_EQ(GameDataManager::MOBAUserData().ranking, 30000);
}

// Opens the same popup three times: closed unwatched, watched to the end, and tapped with no
// adverts left. Only the second may change the counts, from one advert to none and from the
// starting number of challenges to one more.
TEST_F(MOBALadderScreensTest, TheExtraChallengeAdvertAddsOneAndIsRefusedOnceTheDaysAreUsed) {
    Play("enter\ndismiss");
    MOBAModel& model = MOBAController::Instance().model();
    model.MOBALadderRremainAdsTimes.Set(1);
    // The day's challenges are whatever the settings give, so the later checks are made against
    // this number and not a fixed one.
    const int tries = model.MOBALadderRremainTimes.Get();

    MOBALadderController::Instance().OpenLadderTimesAddPop();
    Play("until StackPop_MOBALadderAddTimes\ntap Close\ngone StackPop_MOBALadderAddTimes");
    EXPECT_EQ(model.MOBALadderRremainTimes.Get(), tries) << "closed without an advert";

    // After a watched advert the popup goes by itself; the script taps no Close here.
    MOBALadderController::Instance().OpenLadderTimesAddPop();
    Play("until StackPop_MOBALadderAddTimes\ntap Watch\nuntil HouseAdvert\ngone HouseAdvert 40\n"
         "gone StackPop_MOBALadderAddTimes");
    EXPECT_EQ(model.MOBALadderRremainTimes.Get(), tries + 1);
    EXPECT_EQ(model.MOBALadderRremainAdsTimes.Get(), 0);

    // With none left the tap on Watch brings no advert and the popup stays, so this time the
    // script has to close it.
    MOBALadderController::Instance().OpenLadderTimesAddPop();
    Play("until StackPop_MOBALadderAddTimes\nsees 0 of\ntap Watch\nwait 1\ngone HouseAdvert 1\ntap Close\n"
         "gone StackPop_MOBALadderAddTimes");
    EXPECT_EQ(model.MOBALadderRremainTimes.Get(), tries + 1);
    EXPECT_EQ(model.MOBALadderRremainAdsTimes.Get(), 0);
    // The day's record has to agree with the model's counter, not just the number on the screen.
    EXPECT_EQ(GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainAdsTimes, 0);
}

// Checks the brackets first as a plain calculation, then a whole claim through the popup, then a
// second attempt at the same claim.
TEST_F(MOBALadderScreensTest, ASeasonBonusReachesTheBracketsOfTheFinalRankAndIsPaidOnce) {
    Play("enter\ndismiss");
    struct Case {
        int finalRank;
        int reached;
    };
    // The brackets are the top 3,000, 1,000, 200, 50 and 10.
    for (const Case& c : {Case{1, 5}, Case{10, 5}, Case{150, 3}, Case{3000, 1}, Case{3001, 0},
                          Case{std::numeric_limits<int>::max(), 0}}) {
        // Brackets are counted together, as a good rank reaches the wider ones too: 150 lies
        // within 3,000, 1,000 and 200 but not 50, which makes three. The limits are inclusive, so
        // 3,000 reaches one and 3,001 none.
        int reached = 0;
        for (const MOBASeasonBonusRectModel& row : MOBASeasonModel::GetSeasonBonusState(c.finalRank))
            reached += row.canClaim ? 1 : 0;
        EXPECT_EQ(reached, c.reached) << c.finalRank;
    }

    MOBAUserData& ladder = GameDataManager::MOBAUserData();
    // A final rank of 150 and a state of 1 stand for a season that has ended with its bonus still
    // to be claimed; without them there would be nothing to open.
    ladder.lastLadderRankingResult = 150;
    ladder.ladderSeasonState = 1;
    const std::int64_t gold = GoodsBagUtility::Coin().GetGoodsCount();
    ASSERT_TRUE(MOBASeasonController::Instance().OpenLadderSeasonClaimBonusPop());
    Play("until StackPop_MOBASeasonBonusClaim\ntap StackPop_MOBASeasonBonusClaim/Body/Claim\n"
         "gone StackPop_MOBASeasonBonusClaim\nwait 2\ndismiss");
    // Taken after the first claim, so that the last check compares against the balance already
    // paid and would catch any further rise.
    const std::int64_t paid = GoodsBagUtility::Coin().GetGoodsCount();
    EXPECT_GT(paid, gold);
    EXPECT_EQ(ladder.ladderSeasonState, 0);
    EXPECT_TRUE(ladder.fixedRankAward.empty());

    // Whether the popup opens again is left open. If it does, its Claim button is pressed, and the
    // balance must stay the same either way.
    if (MOBASeasonController::Instance().OpenLadderSeasonClaimBonusPop())
        Play("until StackPop_MOBASeasonBonusClaim\ntap StackPop_MOBASeasonBonusClaim/Body/Claim\nwait 1");
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), paid) << "the season was paid already";
}

// The sentence depends on two things, the rank and whether the season is over, so ranks at and
// just past the 3,000 limit and the unranked one are tried with the wording for each.
TEST_F(MOBALadderScreensTest, TheSeasonBonusSaysWhereTheRankStandsAgainstItsBrackets) {
    Play("enter\ndismiss");
    constexpr int kUnranked = MOBAUserData::kUnranked;
    struct Case {
        int rank;
        bool ended;
        const char* says;
    };
    // The brackets are the top 3,000, 1,000, 200, 50 and 10.
    for (const Case& c :
         {Case{1, true, "The season ended with you at #1: Top 10 pays you"},
          Case{150, false, "You stand at #150: were the season to end now, Top 200 would pay you"},
          Case{3000, true, "The season ended with you at #3,000: Top 3,000 pays you"},
          Case{3001, true, "The season ended with you at #3,001: only the top 3,000 were paid"},
          Case{3001, false, "You stand at #3,001: only the top 3,000 are paid, so climb!"},
          Case{kUnranked, true, "The season ended with you unranked, so it paid nothing"},
          Case{kUnranked, false, "You are unranked: win a ladder match to get on the board"}})
        EXPECT_EQ(MOBASeasonModel::StandingText(c.rank, c.ended), c.says)
            << c.rank << (c.ended ? " ended" : "");

    // Both popups say it over their rows: the claim by the final rank, the overview by the present one.
    MOBAUserData& ladder = GameDataManager::MOBAUserData();
    // The final rank and the present one are made to differ, 150 against 4,000, so a popup that
    // read the wrong one would show the wrong sentence.
    ladder.lastLadderRankingResult = 150;
    ladder.ladderSeasonState = 1;
    Rank(4000);
    ASSERT_TRUE(MOBASeasonController::Instance().OpenLadderSeasonClaimBonusPop());
    // Leaves by Close and not by Claim, so the bonus is still unpaid when the overview opens.
    Play("until StackPop_MOBASeasonBonusClaim\nsees The season ended with you at #150: Top 200 pays you\n"
         "tap StackPop_MOBASeasonBonusClaim/Close\ngone StackPop_MOBASeasonBonusClaim");
    ASSERT_TRUE(MOBASeasonController::Instance().OpenLadderSeasonBonusPop());
    Play("until StackPop_MOBASeasonBonus\nsees You stand at #4,000: only the top 3,000 are paid");
}

// Two things fall due during one absence: the season's end after an hour and the attacks of three
// days. The season has to be settled first, so that the final rank is the one the player left with
// and no attacks are counted against it.
TEST_F(MOBALadderScreensTest, ASeasonThatEndsWhileTheGameIsClosedTakesTheRankBeforeAnyAttack) {
    struct Case {
        int finalRank;
        bool bonus;
    };
    // The brackets are the top 3000 to 10: 150 reaches three, 5000 none.
    Play("enter\ndismiss");
    for (const Case& c : {Case{150, true}, Case{5000, false}}) {
        Rank(c.finalRank);
        MOBAUserData& before = GameDataManager::MOBAUserData();
        const std::int64_t now = *GameDataManager::GetServerTimeStamp();
        // The season ends 3,600 seconds from now and the absence lasts 259,200, so the end lies
        // well inside it.
        before.seasonEndTime = now + 3600;
        before.ladderOfflineTimestamp = now;
        before.ladderSeasonState = 0;
        // The absence closes the game, so the rank and times set above must be in the save for the
        // next start to find them.
        before.SaveData();
        // Three days away: attacks would be owed, had the season not ended first.
        Play("away 259200\nenter\ndismiss");

        MOBALadderController::Instance().OpenLadderSelectPop();
        Play("until Pop_MOBALadder\nwait 1\ngone StackPop_MOBALadderOffline 0");
        // The record is fetched again because the game has been restarted since the reference
        // above was taken.
        MOBAUserData& ladder = GameDataManager::MOBAUserData();
        // The old rank moves into the season's result while the present one is cleared, so each
        // case ends unranked and the next has to set its rank anew.
        EXPECT_EQ(ladder.lastLadderRankingResult, c.finalRank);
        EXPECT_EQ(ladder.ranking, MOBAUserData::kUnranked);
        EXPECT_TRUE(MOBAOfflineController::Instance().LastSeries().attacks.empty());
        EXPECT_EQ(MOBAOfflineController::Instance().GetSimulateBeattackTimes(), 0);
        if (c.bonus) {
            // Offered once by itself; after that only from the season button.
            Play("until StackPop_MOBASeasonBonusClaim\ntap StackPop_MOBASeasonBonusClaim/Close\n"
                 "gone StackPop_MOBASeasonBonusClaim\ntap Pop_MOBALadder/Close\ngone Pop_MOBALadder");
            // State 2 marks a bonus that was offered but not taken. Opening the ladder again must
            // neither offer it by itself nor lose it.
            EXPECT_EQ(ladder.ladderSeasonState, 2);
            MOBALadderController::Instance().OpenLadderSelectPop();
            Play("until Pop_MOBALadder\nwait 1\ngone StackPop_MOBASeasonBonusClaim 0");
            EXPECT_EQ(ladder.ladderSeasonState, 2) << "still unpaid";
        } else {
            // A rank of 5,000 lies outside the widest bracket, so no claim popup may appear and
            // the state goes back to 0.
            Play("gone StackPop_MOBASeasonBonusClaim 0");
            EXPECT_EQ(ladder.ladderSeasonState, 0) << "nothing reached, nothing waits";
        }
        Play("tap Pop_MOBALadder/Close\ngone Pop_MOBALadder");
    }
}

// The offers stand at 100, 200 and 300, and the player is sorted in among them by rank: 400 puts
// him last at index 3, 150 puts him between the first two at index 1. An unranked player also
// comes last.
TEST_F(MOBALadderScreensTest, TheChallengePageListsTheOffersBestFirstAndThePlayerInHisPlace) {
    Play("enter\ndismiss");
    struct Case {
        int playerRank;
        std::size_t playerAt;
        std::vector<std::string> muls;
    };
    for (const Case& c :
         {Case{400, 3, {"×1.1", "×1.05", "×1.0", ""}}, Case{150, 1, {"×1.1", "", "×1.05", "×1.0"}},
          Case{MOBAUserData::kUnranked, 3, {"×1.1", "×1.05", "×1.0", ""}}}) {
        Rank(c.playerRank);
        // Filling the offers before the ladder opens fixes who is on the page, which lets the
        // order and multipliers be checked exactly.
        MOBAController::Instance().model().ladderEnemyInPop = {Opponent(100), Opponent(200), Opponent(300)};
        MOBALadderController::Instance().OpenLadderSelectPop();
        Play("until Pop_MOBALadder\nwait 1");
        const auto ladder = PopManager::Instance().GetActive<Pop_MOBALadder>(PopName::Pop_MOBALadder);
        ASSERT_TRUE(ladder);
        const std::vector<MOBALadderPerson>& shown = ladder->LadderChoose()->Shown();
        // Stops the test on any other count, since the lines below index both the cards and the
        // four expected multipliers.
        ASSERT_EQ(shown.size(), 4u) << c.playerRank;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->isPlayer, i == c.playerAt) << c.playerRank << " at " << i;
            // The player's own card shows no multiplier, so its expected text is empty. The others
            // keep theirs in order whatever his place: ×1.1, ×1.05, ×1.0.
            EXPECT_EQ(TextOf(*shown[i]->popRectInstance, "Challenge/Mul/Label"), c.muls[i]) << c.playerRank;
        }
        const std::string playerRank = TextOf(*shown[c.playerAt]->popRectInstance, "Rank");
        EXPECT_EQ(playerRank,
                  c.playerRank == MOBAUserData::kUnranked ? "Unranked" : "#" + std::to_string(c.playerRank));
        EXPECT_EQ(ladder->MOBALadderTop10()->ShownCount(), 10) << "a Tuesday shows the top ten";
        Play("tap Pop_MOBALadder/Close\ngone Pop_MOBALadder");
    }
}

/// Ranks and battle points read as each language writes a count: its thousands parted, and parted anew at a
/// change of language while the ladder is open.
TEST_F(MOBALadderScreensTest, RanksAndBattlePointsPartTheirThousandsAsEachLanguageDoes) {
    Play("enter\ndismiss");
    using enum MultiLanguageType;
    // A no-break space, which keeps the parts of a number on one line. It looks like an ordinary
    // space but doesn't compare equal to one.
    const std::string blank = "\u00A0";
    struct Case {
        MultiLanguageType language;
        std::string rank, best, battlePoint;
    };
    const Case cases[] = {
        {Chinese, "第1,150名", "最佳 第1,102名", "13,020"},
        {English, "#1,150", "Best #1,102", "13,020"},
        {German, "#1.150", "Bestwert #1.102", "13.020"},
        {Russian, "№1" + blank + "150", "Лучшее: №1" + blank + "102", "13" + blank + "020"},
        {French, "n°" + blank + "1" + blank + "150", "Record" + blank + ": n°" + blank + "1" + blank + "102",
         "13" + blank + "020"},
        {Japanese, "1,150位", "最高 1,102位", "13,020"},
        {Korean, "1,150위", "최고 1,102위", "13,020"},
    };
    Rank(1284);
    // Has to follow Rank, which sets the best rank to 1,284 as well.
    GameDataManager::MOBAUserData().bestRanking = 1102;
    // The player at 1,284 stands behind all three offers, so the first card is the opponent at
    // 1,150 with 13,020 battle points, the numbers in the table above.
    MOBAController::Instance().model().ladderEnemyInPop = {Opponent(1150, 0, 13020), Opponent(1213),
                                                           Opponent(1266)};
    MOBALadderController::Instance().OpenLadderSelectPop();
    Play("until Pop_MOBALadder\nwait 1");
    const auto ladder = PopManager::Instance().GetActive<Pop_MOBALadder>(PopName::Pop_MOBALadder);
    ASSERT_TRUE(ladder);
    const Node& header = *ladder->GetNode().FindDescendant("View/Header/Player");
    // Each language in turn, changed while the ladder stays open.
    for (const Case& c : cases) {
        // The ladder isn't opened again between languages, so the labels already on show have to
        // be rewritten. The short wait after it gives them time to do so.
        LanguageManager::Instance().ChangeLanguage(c.language);
        Play("wait 0.1");
        SCOPED_TRACE(EnumName(c.language));
        const std::vector<MOBALadderPerson>& shown = ladder->LadderChoose()->Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(TextOf(*shown.front()->popRectInstance, "Rank"), c.rank);
        // Only the end is compared, so whatever stands before the number on the label doesn't
        // matter.
        EXPECT_THAT(TextOf(*shown.front()->popRectInstance, "Power"), testing::EndsWith(c.battlePoint));
        EXPECT_EQ(TextOf(header, "Best"), c.best);
    }

    // The attacks while the player was away: the rank they left and each attacker's card.
    LanguageManager::Instance().ChangeLanguage(English);
    Play("tap Pop_MOBALadder/Close\ngone Pop_MOBALadder");
    // A rank of five digits makes sure the player's own number has thousands to part.
    Rank(99999);
    MOBAOfflineController::Instance().OpenPop(1);
    MOBAOfflineController::Instance().ShowLastSeries();
    Play("until StackPop_MOBALadderOffline\nwait 1");
    const auto pop = StackPopManager::Instance().GetInstance(StackPopEnum::StackPop_MOBALadderOffline);
    ASSERT_TRUE(pop);
    const Node& away = pop->GetNode();
    const Node& attacker = away.FindDescendant("Body/List/Content")->GetChild(0);
    const std::string rank = TextOf(attacker, "Rank");
    // The attacker's rank isn't fixed by the test, so only its form is checked. A match also
    // promises exactly one comma, which the German text below relies on.
    ASSERT_THAT(rank, testing::MatchesRegex("#[0-9]+,[0-9]{3}"));
    // The attack may fail or succeed, so the player either still has 99,999 or shows the
    // attacker's rank.
    EXPECT_THAT(TextOf(away, "Body/Rank/Now"), testing::AnyOf("Your rank: #99,999", "Your rank: " + rank));
    LanguageManager::Instance().ChangeLanguage(German);
    Play("wait 0.1");
    std::string german = rank;
    // German parts thousands with a point, so swapping the single comma gives the expected text:
    // #12,345 would become #12.345.
    german[german.find(',')] = '.';
    EXPECT_EQ(TextOf(attacker, "Rank"), german);
    EXPECT_THAT(TextOf(away, "Body/Rank/Now"), testing::AnyOf("Dein Rang: #99.999", "Dein Rang: " + german));
}

/// A player five hours west of UTC, whose seasons end at his own Monday's midnight.
class MOBALadderWestScreensTest : public MOBALadderScreensTest {
protected:
    MOBALadderWestScreensTest() {
        // The offset goes in through the hook that runs before the game starts, so the first
        // reading of the day is already in the player's zone. The shared start at noon UTC is then
        // 07:00 on Tuesday for him. The cast is to a reference and throws if the clock is of
        // another kind.
        Options().beforeStart = [] {
            dynamic_cast<SteppedClock&>(App::Get<Clock>()).SetUtcOffset(-5 * 3600);
        };
    }
};

// Walks through one week's turn in steps. The hours are chosen where his day and UTC's differ:
// Sunday 20:00 for him is already Monday 01:00 in UTC, and his Monday 20:00 is Tuesday 01:00
// there. A ladder that went by UTC would get both wrong.
TEST_F(MOBALadderWestScreensTest, TheTopTenRestsOnTheFirstDayOfANewSeasonInThePlayersOwnZone) {
    struct Case {
        const char* when;
        /// Seconds on from the last case.
        int later;
        // True when ten are listed, false when the list is empty for the day.
        bool shown;
    };
    Play("enter\ndismiss");
    for (const Case& c : {Case{"Tuesday 07:00", 0, true}, Case{"Sunday 20:00, the last hours", 478800, true},
                          Case{"Monday 10:00", 50400, false}, Case{"Monday 20:00", 36000, false},
                          Case{"Tuesday 01:00", 18000, true}}) {
        // The first case is the moment the game was entered, so there is no absence to play.
        if (c.later > 0)
            Play("away " + std::to_string(c.later) + "\nenter\ndismiss");
        MOBALadderController::Instance().OpenLadderSelectPop();
        Play("until Pop_MOBALadder\nwait 1");
        const auto ladder = PopManager::Instance().GetActive<Pop_MOBALadder>(PopName::Pop_MOBALadder);
        ASSERT_TRUE(ladder) << c.when;
        EXPECT_EQ(ladder->MOBALadderTop10()->ShownCount(), c.shown ? 10 : 0) << c.when;
        Play("tap Pop_MOBALadder/Close\ngone Pop_MOBALadder");
    }
}

// Checks the daily refill both when the game is only paused over midnight and when it is closed
// and started again, as the new day has to be noticed either way.
TEST_F(MOBALadderWestScreensTest, TheDaysChallengesComeBackAtThePlayersOwnMidnight) {
    struct Case {
        const char* how;
        /// From 22:00, five hours away: past his midnight, though not past UTC's or UTC+8's.
        const char* away;
    };
    Play("enter\ndismiss");
    const int perDay = MOBAModel::GetGameSettings().LadderChallengeTimesPerday;
    // Tuesday 07:00 where he is; 22:00 after this.
    Play("away 54000\nenter\ndismiss");
    for (const Case& c : {Case{"minimised", "pause 18000"}, Case{"closed", "away 18000\nenter\ndismiss"}}) {
        // Two below the full number, so that a refill is plain to see. The page is read before the
        // night as well, to show that it really started low.
        MOBAController::Instance().model().MOBALadderRremainTimes.Set(perDay - 2);
        MOBALadderController::Instance().OpenLadderSelectPop();
        Play("until Pop_MOBALadder\nwait 1\nsees " + std::to_string(perDay - 2) +
             "\ntap Pop_MOBALadder/Close\ngone Pop_MOBALadder");
        Play(std::string(c.away) + "\nwait 2\ndismiss");
        MOBALadderController::Instance().OpenLadderSelectPop();
        Play("until Pop_MOBALadder\nwait 1");
        const auto ladder = PopManager::Instance().GetActive<Pop_MOBALadder>(PopName::Pop_MOBALadder);
        ASSERT_TRUE(ladder) << c.how;
        // The full number must be back without the test having set it; reading the label checks
        // the page and not just the model.
        EXPECT_EQ(TextOf(ladder->LadderChoose()->GetNode(), "View/Remain/Count"), std::to_string(perDay))
            << c.how;
        // The first case ends at 03:00 his time. Seventeen hours more bring him to 20:00, so the
        // five hours of the next case pass midnight again and end at 01:00.
        Play("tap Pop_MOBALadder/Close\ngone Pop_MOBALadder\naway 61200\nenter\ndismiss");
    }
}

// Presses twice, once too early and once after the rise has played, and only the second may close
// the view.
TEST_F(MOBALadderScreensTest, TheRankRiseEndsOnlyAtAPressAfterItHasPlayed) {
    Play("enter\ndismiss");
    Rank(MOBAUserData::kUnranked);
    // Taken while the player is unranked, as this is the standing the rise starts from; the
    // opponent at 4,200 gives where it ends.
    MOBALadderPerson before = MOBAModel::GetPlayerInifo();
    MOBARankRiseViewController::Instance().PrepareToShowRankRise(true, before, Opponent(4200));
    MOBALadderController::Instance().OpenLadderSelectPop();
    Play("until MOBARankRiseView\nsees Unranked\nsees #4,200\nwait 2\ntap 320 700\nwait 2");
    // Looked for without waiting: the view must still be up after the early tap.
    Until("MOBARankRiseView", 0);
    Play("wait 2\nhold 320 700 0.3\ngone MOBARankRiseView 1");
    // Once closed, the prepared rise is used up, so the next opening of the ladder has none to
    // show.
    EXPECT_FALSE(MOBARankRiseViewController::Instance().model().HasRankUpInfo());

    // The press that ends the rise must not close the ladder beneath it as well.
    Until("Pop_MOBALadder", 0);
}

// Only a win over a better-ranked opponent moves the player up, to the opponent's rank.
TEST_F(MOBALadderScreensTest, OnlyAWinOverABetterRankedOpponentTakesItsRank) {
    Play("enter\ndismiss");
    struct Case {
        int theirs;
        bool win;
        int after;
    };
    // All start from 600. Beating 700 changes nothing as that rank is worse, losing to 500 changes
    // nothing either, and only beating 500 moves the player, to 500.
    for (const Case& c : {Case{700, true, 600}, Case{500, false, 600}, Case{500, true, 500}}) {
        Rank(600);
        // The opponent's strength backs up the result wanted: runes of 0 and 100 battle points for
        // a win, 99 and 900,000 for a loss.
        MOBAController::Instance().OpenLadderView(Opponent(c.theirs, c.win ? 0 : 99, c.win ? 100 : 900000), 1,
                                                  {});
        // The two results end on different buttons, Claim after a win and Leave after a loss, so
        // each needs its own script to get out of the match.
        const char* play = c.win
                               ? "tactic win\nquicktime win\nquicktime win\nuntil Claim 120\ntap Claim\n"
                               : "tactic lose\nquicktime lose\nquicktime lose\nuntil Leave 120\ntap Leave\n";
        Play(std::string(play) + "gone Window_MOBA 10");
        EXPECT_EQ(GameDataManager::MOBAUserData().ranking, c.after) << c.theirs << (c.win ? " won" : " lost");
    }
}

} // namespace
} // namespace quorin
