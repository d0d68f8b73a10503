/*
 * Checks the PC part upgrades, the benchmark and its ranking, and the repair of a broken seat.
 * Most tests write levels, goods or scores straight into the save data, open the popup concerned
 * and compare what it shows or stores. The repair test replaces the dispatch service with one that
 * only keeps its callbacks, so the test decides when the repairman arrives and finishes. The
 * ranking order is also tested alone, without starting a game.
 */
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/App.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "hall/hardware/PCRunScoreController.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "playtest/EnterGame.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "screens/hardware/PCComponentRect.h"
#include "screens/hardware/Pop_PCLevelUp.h"
#include "screens/hardware/RepairmanDispatch.h"
#include "screens/hardware/StackPop_GetNewPcComponent.h"
#include "screens/hardware/StackPop_RankingList.h"
#include "screens/hardware/StackPop_RunScore.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <array>

namespace quorin {
namespace {

using enum PCComponentTypeEnum;

class HardwareScreensTest : public GameTest {
protected:
    // The language is chosen before SetUp enters the game, because several tests look for English
    // text such as "worn out".
    HardwareScreensTest() { Options().game.settings.Set("language", "en"); }

    void SetUp() override {
        GameTest::SetUp();
        EnterGame(*this);
        GoodsBagUtility::VIP().Set(200, MathOperator::SetValue);
    }

    // Goes around the shop: no coins or chips are spent. The type must already have a record, as
    // the result of Find is dereferenced unchecked.
    static void SetLevel(PCComponentTypeEnum type, int level) {
        GameDataManager::PcComponentUserData().Find(type)->Level = level;
    }

    // The reference points into the open popup, so use it only until that popup closes.
    Pop_PCLevelUp& OpenUpgrades() {
        PopManager::Instance().Open(PopName::Pop_PCLevelUp);
        return *Until("Pop_PCLevelUp").Get<Pop_PCLevelUp>();
    }
};

TEST_F(HardwareScreensTest, TheWeakestCardIsTheLastOfEquals) {
    Pop_PCLevelUp& upgrades = OpenUpgrades();
    // On a tie the later part in the order CPU, GPU, disk, memory wins: levels 3, 2, 2, 3 give the
    // disk, not the GPU.
    const struct {
        std::array<int, 4> levels; // CPU, GPU, disk, memory
        PCComponentTypeEnum weakest;
    } cases[] = {{{1, 1, 1, 1}, Memory},
                 {{2, 3, 3, 3}, CPU},
                 {{3, 2, 2, 3}, Disk},
                 {{3, 3, 4, 2}, Memory},
                 {{4, 1, 2, 2}, GPU}};
    // The popup stays open throughout, so the weakest card has to follow the levels as they
    // change.
    for (const auto& [levels, weakest] : cases) {
        SetLevel(CPU, levels[0]);
        SetLevel(GPU, levels[1]);
        SetLevel(Disk, levels[2]);
        SetLevel(Memory, levels[3]);
        EXPECT_EQ(upgrades.GetLowerLevelRect().GetComponentType(), weakest)
            << levels[0] << levels[1] << levels[2];
    }
}

TEST_F(HardwareScreensTest, TheModelListShowsTheOwnedModelsAndTheNext) {
    OpenUpgrades();
    // One more than the owned level, capped at the 15 models there are: 14 lists 15, and 15 still
    // lists 15.
    const struct {
        int owned, listed;
    } cases[] = {{1, 2}, {2, 3}, {3, 4}, {14, 15}, {15, 15}};
    for (const auto& [owned, listed] : cases) {
        SetLevel(CPU, owned);
        const auto models = StackPopManager::Instance().Open<StackPop_GetNewPcComponent>(
            StackPopEnum::StackPop_GetNewPcComponent);
        models->SetData(CPU);
        EXPECT_EQ(models->GetItemCount(), listed) << "at level " << owned;
        models->Close();
        Step();
    }
}

TEST_F(HardwareScreensTest, AnOutgrownOrLastModelIsNotForSale) {
    SetLevel(CPU, 3);
    OpenUpgrades();
    Tap("CPU/Models");
    // Rows count from 0 and levels from 1, so at level 3 row 2 is in use and row 3 is next. The
    // state strings are also node names in the row, so their spelling has to match the scene.
    const struct {
        int row;
        std::string_view state;
    } cases[] = {{0, "Obsolute"}, {2, "Using"}, {3, "NeedBuy"}};
    for (const auto& [row, state] : cases) {
        Until(Format("Row_{0}/State/{1}", row, state), 1);
        Tap(Format("Row_{0}/Details", row));
        Until("StackPop_PcComponentInfo");
        EXPECT_EQ(FindTapPoint("Buy").has_value(), state == "NeedBuy") << state;
        EXPECT_EQ(FindTapPoint("Materials/Costs").has_value(), state == "NeedBuy") << state;
        Tap("StackPop_PcComponentInfo/Close");
        Gone("StackPop_PcComponentInfo");
    }
    // Both popups are closed before the level changes, so the reopened ones are built from level
    // 15.
    Tap("StackPop_GetNewPcComponent/Close");
    Tap("Pop_PCLevelUp/Close");
    Gone("Pop_PCLevelUp");
    SetLevel(CPU, 15);
    OpenUpgrades();
    // At the last level the CPU card no longer offers a rise, while the GPU card, which is not at
    // its end, still does.
    Gone("CPU/Well/Rise", 0);
    Until("GPU/Well/Rise", 0);
    Tap("CPU/Models");
    Until("Row_14/State/Using");
}

TEST_F(HardwareScreensTest, AnAdvertMakesUpTheCoinsOfAPartAndTakesThemAll) {
    // The third CPU: 820 coins, of which an advert makes up 30 %, and 13 chips.
    SetLevel(CPU, 2);
    GoodsBagUtility::Chip().Set(13, MathOperator::SetValue);
    OpenUpgrades();
    Tap("CPU/Models");
    Tap("Row_2/Details");
    Until("StackPop_PcComponentInfo");
    // 30 % of 820 is 246, so the advert is offered from 820 - 246 = 574 coins up to 819. At 820
    // the part can be bought outright. Missing chips are not made up, so 700 coins with 12 chips
    // get no offer.
    const struct {
        int coins, chips;
        bool isOffered;
    } cases[] = {{573, 13, false}, {574, 13, true}, {819, 13, true}, {820, 13, false}, {700, 12, false}};
    for (const auto& [coins, chips, isOffered] : cases) {
        GoodsBagUtility::Coin().Set(coins, MathOperator::SetValue);
        GoodsBagUtility::Chip().Set(chips, MathOperator::SetValue);
        // The popup is already open and gets a frame to react to the new counts.
        Step();
        EXPECT_EQ(FindTapPoint("TopUp").has_value(), isOffered) << coins << " coins, " << chips << " chips";
    }

    // 700 coins are 120 short, within the 246 that the advert covers. All 700 are spent along with
    // the 13 chips, leaving zero of both.
    GoodsBagUtility::Coin().Set(700, MathOperator::SetValue);
    GoodsBagUtility::Chip().Set(13, MathOperator::SetValue);
    Step();
    Tap("TopUp");
    Until("StackPop_HasGetNewComponentPanel", 60);
    // The caption never announces a score that is not there.
    const auto caption = Until("StackPop_HasGetNewComponentPanel/Body/Caption").Get<Text>();
    const auto score = Until("StackPop_HasGetNewComponentPanel/Body/Score").Get<Text>();
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        EXPECT_TRUE(caption->GetText().empty() || !score->GetText().empty())
            << "after " << frame << " frames";
    }
    // Without this the loop would also pass if neither text ever appeared.
    EXPECT_FALSE(score->GetText().empty());
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), 0);
    EXPECT_EQ(GoodsBagUtility::Chip().GetGoodsCount(), 0);
    EXPECT_EQ(GameDataManager::PcComponentUserData().Find(CPU)->Level, 3);
}

TEST_F(HardwareScreensTest, ABenchmarkStoresItsScoreOnlyWhenItRunsToTheEnd) {
    // Differs from the 400 that a full run scores, so a kept score can be told from a stored one.
    constexpr std::int64_t kEarlierScore = 7;
    GameDataManager::PcComponentUserData().RunScore = kEarlierScore;
    OpenUpgrades();
    int completions = 0;
    Tap("Benchmark/Run");
    auto benchmark =
        StackPopManager::Instance().GetInstance<StackPop_RunScore>(StackPopEnum::StackPop_RunScore);
    // Added once, during the first run, yet expected to count the second: the subscription has to
    // survive Close.
    benchmark->onRunscoreComplete.Add(benchmark, [&completions] { ++completions; });
    // Closed three seconds into the run, then given 20 more, so that a run still going on unseen
    // would have time to store its score.
    Wait(3);
    benchmark->Close();
    Wait(20);
    EXPECT_EQ(PCRunScoreController::Instance().GetMyScore(), kEarlierScore);
    EXPECT_EQ(completions, 0);

    Tap("Benchmark/Run");
    Until("Body/Buttons/Ranking", 30);
    EXPECT_EQ(completions, 1);
    // Every first model scores a single value, so the test and the store agree.
    EXPECT_EQ(PCRunScoreController::Instance().GetMyScore(), 400);
    Sees("Your score: 400");
}

TEST(RankingTest, PutsThePlayerAtHisPlace) {
    const std::vector<std::string> rivals{"A", "B", "C", "D", "E"};
    const std::vector<std::int64_t> scores{1000, 800, 600, 400, 200};
    // The place comes from rankIndex alone, as the player's score is "650" in each case. Index 2
    // pushes C and D down a row; index 5 puts the player behind all five rivals and so out of the
    // rows compared.
    const struct {
        int rankIndex;
        std::array<std::string_view, 5> shown;
    } cases[] = {
        {0, {"Me", "A", "B", "C", "D"}}, {2, {"A", "B", "Me", "C", "D"}}, {5, {"A", "B", "C", "D", "E"}}};
    for (const auto& [rankIndex, shown] : cases) {
        const std::vector<RankEntry> entries =
            StackPop_RankingList::RankEntries(rivals, scores, {"Me", "650"}, rankIndex);
        // Five rivals and the player; the sixth entry is counted but not compared.
        ASSERT_EQ(entries.size(), 6U);
        for (std::size_t row = 0; row < shown.size(); ++row)
            EXPECT_EQ(entries[row].name, shown[row]) << "rank " << rankIndex << ", row " << row;
    }
}

TEST_F(HardwareScreensTest, ThePlayerRanksAheadOfTheRivalsHeEquals) {
    OpenUpgrades();
    PcComponentUserData& record = GameDataManager::PcComponentUserData();
    record.targetsScore = {1000, 800, 600, 400, 200};
    // The index is the number of rivals with a strictly higher score: 600 is beaten by 1000 and
    // 800 only, which gives index 2 and the caption "number 3". With 100 all five are ahead.
    const struct {
        std::int64_t score;
        int rankIndex;
        std::string_view line;
    } cases[] = {{1200, 0, "number 1"}, {600, 2, "number 3"}, {100, 5, "Not in the top five"}};
    for (const auto& [score, rankIndex, line] : cases) {
        record.RunScore = score;
        EXPECT_EQ(PCRunScoreController::Instance().GetPlayerRankIndex(), rankIndex) << score;
        StackPopManager::Instance().Open(StackPopEnum::StackPop_RankingList);
        Until("StackPop_RankingList");
        Sees(line);
        Tap("StackPop_RankingList/Close");
        Gone("StackPop_RankingList");
    }
}

/// Sends nobody, but keeps the callbacks for the test to call.
class WaitingRepairman final : public RepairmanDispatch {
public:
    // The returned Ref is empty, so the caller must manage without a staff node; the repair goes
    // on only when the test calls arrive and done.
    Ref<StaffNode> Send(Vec2, Callback<> onArrive, Callback<> onDone) override {
        ++sent;
        arrive = std::move(onArrive);
        done = std::move(onDone);
        return {};
    }

    int sent = 0;
    Callback<> arrive;
    Callback<> done;
};

TEST_F(HardwareScreensTest, TheRepairmanSpendsAPointWhenHisWorkIsDone) {
    // Provided before the repair popup opens, so that its dispatch reaches this object. The cast
    // holds because the service was created as a WaitingRepairman just here.
    auto& repairman = App::Provide<RepairmanDispatch>(std::make_shared<WaitingRepairman>());
    auto& waiting = static_cast<WaitingRepairman&>(repairman);
    StaffUserData& staff = GameDataManager::StaffUserData();
    staff.Find(StaffModel::kRepairmanID)->IsPurchased = true;
    // With no points left the request must be refused: the popup says so and stays open, and
    // nobody is sent.
    staff.xiuligong.SetCurrentValue(0);
    Play("furnish 1");
    Play("dismiss");
    Play("break 1");
    const Ref<Hall_PC_Site> seat = HallPCController::Instance().GetPC(1);

    Tap("Bottom_Side/Damage/Btn_Repair");
    Until("Pop_ReparePC");
    Tap("Repairman/Send");
    Sees("worn out");
    Until("Pop_ReparePC", 0);
    EXPECT_EQ(waiting.sent, 0);

    staff.xiuligong.SetCurrentValue(1);
    Tap("Repairman/Send");
    Gone("Pop_ReparePC");
    ASSERT_EQ(waiting.sent, 1);
    // The seat is claimed as soon as he is sent, before he arrives.
    EXPECT_EQ(HallPCController::Instance().ReparingPC, &seat->GetRepareDamage());
    // Arriving must not cost the point. Only done spends it, mends the seat and releases the
    // claim.
    waiting.arrive();
    EXPECT_EQ(staff.xiuligong.GetCurrentValue(), 1);
    waiting.done();
    EXPECT_EQ(staff.xiuligong.GetCurrentValue(), 0);
    EXPECT_FALSE(seat->GetRepareDamage().GetDamagedInfo().GetIfDamageState());
    EXPECT_FALSE(HallPCController::Instance().ReparingPC);
}

} // namespace
} // namespace quorin
