/*
 * Checks the rules of hiring, promotion, shifts and discovery on saved data, without staff walking
 * about a hall. Purchases are judged by level, coins, members and the message shown; shifts by
 * skipping time and giving the controller its turns by hand. A turn of the controller changes the
 * saved skill, and a role follows that change when it checks its own state, so the tests call the
 * two in that order. The last test needs no save and checks the order of a waiter's tour.
 */
#include "characters/staff/HallStaffLevelUpPurchaseOperation.h"
#include "characters/staff/HallStaffObserver.h"
#include "characters/staff/StaffController.h"
#include "characters/staff/StaffRoles.h"
#include "config/people/StaffCfgs.h"
#include "core/events/EventArgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace quorin {

namespace {

constexpr const char* kAdmin = "staff_1001";

using StaffRulesTest = SavedGameTest;

std::int64_t Coins() {
    return GoodsBagUtility::Coin().GetGoodsCount();
}

// The members are kept in the bag as VIP goods, next to the coins.
std::int64_t Members() {
    return GoodsBagUtility::VIP().GetGoodsCount();
}

int LevelOf(const std::string& id) {
    return GameDataManager::StaffUserData().GetBuyLv(id);
}

TEST_F(StaffRulesTest, EachStepPaysTheMembersThatItsLevelAddsAndNeverTakesAny) {
    // The totals fall from level 1 to level 2, which must not cost the player members.
    SetRows<StaffCfgs>(R"({"ID": "staff_1001", "NameID": "Staff_Admin_Name", "StaffLVs": [
        {"Level": 0, "LevelUpConsumeCoins": 10, "LevelUpAwardMembers": 4},
        {"Level": 1, "LevelUpConsumeCoins": 20, "LevelUpAwardMembers": 10},
        {"Level": 2, "LevelUpConsumeCoins": 30, "LevelUpAwardMembers": 7},
        {"Level": 3, "LevelUpAwardMembers": 9}]})");
    // The row of the level being left sets the price: 100 - 10 = 90, 90 - 20 = 70, 70 - 30 = 40.
    // The hire pays the 4 members of row 0; the step to level 2 would give 7 - 10 and pays none;
    // the step to level 3 pays 9 - 7 = 2, which makes 6.
    GoodsBagUtility::Coin().Set(100, MathOperator::SetValue);
    GoodsBagUtility::VIP().Set(0, MathOperator::SetValue);
    // Must listen before the first purchase; the hire counts as a level-up too, which makes three
    // events.
    const auto promotions = Hear<OnStaffLevelUpArgs>(MEventType::OnStaffLevelUp);

    struct Step {
        int level;
        std::int64_t members;
        std::int64_t coins;
        const char* message;
    };
    for (const Step& step :
         {Step{1, 4, 90, "Hired!"}, Step{2, 4, 70, "Promoted!"}, Step{3, 6, 40, "Promoted!"}}) {
        // Cleared before each purchase, so that the check sees the message of this step alone.
        m_Messages->shown.clear();
        EXPECT_TRUE(HallStaffLevelUpPurchaseOperation(kAdmin).Purchase());
        EXPECT_EQ(LevelOf(kAdmin), step.level);
        EXPECT_EQ(Members(), step.members) << "to level " << step.level;
        EXPECT_EQ(Coins(), step.coins) << "to level " << step.level;
        EXPECT_THAT(m_Messages->shown, testing::ElementsAre(step.message));
    }
    EXPECT_EQ(promotions->size(), 3);
    EXPECT_TRUE(StaffModel::GetIfPurchased(kAdmin));

    // Level 3 is the last row, so a fourth purchase is refused and leaves coins and members as
    // they were.
    m_Messages->shown.clear();
    EXPECT_FALSE(HallStaffLevelUpPurchaseOperation(kAdmin).Purchase());
    EXPECT_THAT(m_Messages->shown, testing::ElementsAre("Already at the top level"));
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(Members(), 6);
}

TEST_F(StaffRulesTest, AHireThatLacksMembersOrCoinsChangesNothing) {
    // Nobody is hired yet, so this is the row that states what the hire itself asks for.
    const StaffCfg_StaffLV& hire = *StaffDataGroup(kAdmin).ConfigLv_;
    struct Case {
        std::int64_t members;
        std::int64_t coins;
    };
    // Each case is one short of one requirement and meets the other exactly, so the refusal can
    // have just one cause.
    for (const Case& lack : {Case{hire.LevelUpNeedMembers - 1, hire.LevelUpConsumeCoins},
                             Case{hire.LevelUpNeedMembers, hire.LevelUpConsumeCoins - 1}}) {
        GoodsBagUtility::VIP().Set(lack.members, MathOperator::SetValue);
        GoodsBagUtility::Coin().Set(lack.coins, MathOperator::SetValue);
        m_Messages->shown.clear();
        EXPECT_FALSE(HallStaffLevelUpPurchaseOperation(kAdmin).Purchase());
        EXPECT_EQ(m_Messages->shown.size(), 1);
        EXPECT_FALSE(StaffModel::GetIfPurchased(kAdmin));
        EXPECT_EQ(Members(), lack.members);
        EXPECT_EQ(Coins(), lack.coins);
    }
}

TEST_F(StaffRulesTest, AnAdvertTakesTheCoinsOnlyForALevelThatIsGranted) {
    GoodsBagUtility::Coin().Set(250, MathOperator::SetValue);
    // The advert stands in for coins, not for the members that the level asks for.
    const std::int64_t members = StaffDataGroup(kAdmin).ConfigLv_->LevelUpNeedMembers;
    GoodsBagUtility::VIP().Set(members, MathOperator::SetValue);

    // Without trusted time the staff refuse every level, and the coins stay where they are.
    Away(0, Time::NotYetAgreed);
    // Set again after the time away, so that the refusal is measured from a known balance.
    GoodsBagUtility::Coin().Set(250, MathOperator::SetValue);
    EXPECT_FALSE(HallStaffLevelUpPurchaseOperation(kAdmin).PurchaseWithAllCoins());
    EXPECT_EQ(Coins(), 250);
    EXPECT_FALSE(StaffModel::GetIfPurchased(kAdmin));

    AgreeOnTime();
    EXPECT_TRUE(HallStaffLevelUpPurchaseOperation(kAdmin).PurchaseWithAllCoins());
    // All 250 go, whatever the price of the level is.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(StaffModel::GetIfPurchased(kAdmin));
    // The members asked for are a condition and not a price: the count ends above them, through
    // the award of the hire.
    EXPECT_GT(Members(), members);
}

TEST_F(StaffRulesTest, AShiftStartsOnTheNextTurnAndItsBreakIsReportedOnlyAfterIt) {
    StaffController& staff = StaffController::Instance();
    std::vector<std::string> breaks;
    std::vector<std::string> shifts;
    // Both lists record the id of the role whose countdown is reported, one for breaks and one for
    // shifts.
    staff.allStaffSkillCD.onUpdateCountdown.Add(Callback<const ModelCountdownInfo&>::Unowned(
        [&breaks](const ModelCountdownInfo& info) { breaks.push_back(info.dataID); }));
    staff.allStaffSkillDuration.onUpdateCountdown.Add(Callback<const ModelCountdownInfo&>::Unowned(
        [&shifts](const ModelCountdownInfo& info) { shifts.push_back(info.dataID); }));
    ASSERT_TRUE(StaffModel::SetStaffLevelUp(kAdmin));
    // Read after the hire, because the row depends on the level reached. It is a copy, so the
    // durations stay the same through the test.
    const StaffCfg_StaffLV level = *StaffDataGroup(kAdmin).ConfigLv_;

    staff.UpdateAllStaffState();
    EXPECT_EQ(StaffModel::GetStaffSkillState(kAdmin), StaffSkillStateEnum::Using);
    // One second before the end the shift must still run, and no break may have been reported.
    Skip(level.SkillDuration - 1);
    staff.UpdateAllStaffState();
    EXPECT_THAT(shifts, testing::Each(kAdmin));
    EXPECT_THAT(breaks, testing::IsEmpty());

    Skip(1);
    staff.UpdateAllStaffState();
    EXPECT_EQ(StaffModel::GetStaffSkillState(kAdmin), StaffSkillStateEnum::InCD);
    // The turn before this one ended the shift; another turn follows before the break is expected
    // among the reports.
    staff.UpdateAllStaffState();
    EXPECT_THAT(breaks, testing::Contains(kAdmin));
    // Once the break has passed in full, the next turn starts a new shift by itself.
    Skip(level.SkillCD);
    staff.UpdateAllStaffState();
    EXPECT_EQ(StaffModel::GetStaffSkillState(kAdmin), StaffSkillStateEnum::Using);
}

TEST_F(StaffRulesTest, ANewRoleIsAnnouncedOnceAlsoAcrossAQuit) {
    const auto found = Hear<OnStaffIsFindedArgs>(MEventType::OnStaffIsFinded);
    const HallStaffObserver observer;
    GoodsBagUtility::VIP().Set(0, MathOperator::SetValue);
    observer.CheckFinds();
    EXPECT_THAT(*found, testing::IsEmpty());

    // The number of members needed is taken from the role's first condition, so the test follows
    // the table.
    const std::int64_t needed = std::stoll(StaffModel::FindStaffConfig(kAdmin)->Finds.front().Value.front());
    GoodsBagUtility::VIP().Set(needed, MathOperator::SetValue);
    observer.CheckFinds();
    // The condition still holds at the second check, yet one event in all is expected.
    observer.CheckFinds();
    ASSERT_EQ(found->size(), 1);
    EXPECT_EQ(found->front().id, kAdmin);

    Away(60);
    const auto foundAgain = Hear<OnStaffIsFindedArgs>(MEventType::OnStaffIsFinded);
    // A new observer and a new listener after the time away: that the role was announced has to
    // come from the save, not from the observer's memory.
    HallStaffObserver().CheckFinds();
    EXPECT_THAT(*foundAgain, testing::IsEmpty());
}

/// Counts what a role is told, and can hold on to its shift.
struct ProbeRole final : StaffBehaviour_Overwrite_Template {
    // Borrows the admin's id, so that the state check reads the admin's saved skill.
    std::string ID() const override { return kAdmin; }
    void OnBorn() override {}
    bool IsWorkingKeep() const override { return keep; }
    void DoSkillTurnOn() override { ++turnedOn; }
    void DoSkillTurnOff() override { ++turnedOff; }
    // Ends at once, so the probe does no work of its own and is driven by the tests alone.
    Routine IDoOnPerLoop() override { co_return; }

    bool keep = false;
    int turnedOn = 0;
    int turnedOff = 0;
};

TEST_F(StaffRulesTest, AShiftIsSwitchedOnlyWhenItChanges) {
    struct Case {
        std::vector<bool> turns;
        int on;
        int off;
    };
    // A new role is neither on nor off, so its first turn counts as a change, even to off. For
    // false, true, true, false that gives off, on, nothing, off: one on and two offs.
    for (const Case& each : {Case{{true, true}, 1, 0}, Case{{true, false}, 1, 1}, Case{{false, false}, 0, 1},
                             Case{{false, true, true, false}, 1, 2}}) {
        ProbeRole role;
        for (const bool turn : each.turns)
            role.TurnSkill(turn);
        EXPECT_EQ(role.turnedOn, each.on);
        EXPECT_EQ(role.turnedOff, each.off);
    }
}

TEST_F(StaffRulesTest, ABreakWaitsForTheWorkInHandAndAReadySkillChangesNothing) {
    ProbeRole role;
    ASSERT_TRUE(StaffModel::SetStaffLevelUp(kAdmin));
    // Hired, but no turn has started the skill yet, so the role keeps its initial state.
    role.CheckSkillState();
    EXPECT_EQ(role.GetSkillState(), StaffWorkState::Nil);

    StaffController::Instance().UpdateAllStaffState();
    role.CheckSkillState();
    EXPECT_EQ(role.GetSkillState(), StaffWorkState::Work);

    Skip(StaffDataGroup(kAdmin).ConfigLv_->SkillDuration);
    // Without this the controller would be free to start the next shift, and there would be no
    // break to wait for.
    StaffController::Instance().autoUseStaffSkill = false;
    StaffController::Instance().UpdateAllStaffState();
    role.keep = true;
    // The saved shift is over, but the role still has work in hand and stays at work until a later
    // check finds it free.
    role.CheckSkillState();
    EXPECT_EQ(role.GetSkillState(), StaffWorkState::Work);
    role.keep = false;
    role.CheckSkillState();
    EXPECT_EQ(role.GetSkillState(), StaffWorkState::Rest);
    // The check that was held back did not switch the skill off as well; the one that led to the
    // rest did.
    EXPECT_EQ(role.turnedOff, 1);
}

TEST(WaiterTourTest, ServesTheFrontRowAlongAndTheRearRowBack) {
    // The x of each point is its index, so the expected pairs read as order and index: the first
    // three points go forwards, the last three backwards.
    const std::vector<Vec3> round = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    std::vector<std::pair<int, float>> tour;
    for (const auto& [order, point] : StaffBehaviour_Overwrite_FuWuYuan::MakeTour(round))
        tour.emplace_back(order, point.x);
    EXPECT_THAT(tour, testing::ElementsAre(std::pair(1, 0.f), std::pair(2, 1.f), std::pair(3, 2.f),
                                           std::pair(4, 5.f), std::pair(5, 4.f), std::pair(6, 3.f)));
}

} // namespace

} // namespace quorin
