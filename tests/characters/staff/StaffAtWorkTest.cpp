/*
 * Plays staff roles in a running, furnished hall and checks what comes of their work, their breaks
 * and their posts. A test hires a role through the fixture, lays something on the floor, spawns a
 * customer or edits the saved shift, and then waits for the outcome to show in nodes, save data or
 * the coin balance. Results are awaited up to a limit because the staff need time to walk; a plain
 * wait follows where a state must last or a second effect must not come.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/factories/StaffFactory.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "characters/staff/HallStaffObserver.h"
#include "characters/staff/StaffController.h"
#include "characters/staff/StaffNode.h"
#include "config/people/StaffCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/scene/Node.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "support/GameTest.h"
#include "ui/widgets/progress/SpriteSliderBar.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace quorin {

namespace {

/// The hall, furnished, with the given role hired and standing in it.
class StaffAtWorkTest : public GameTest {
protected:
    // Raises the role's level in the save first, since the observer and the factory then act on a
    // role that is hired. The wait ends once the node has its behaviour, so a test can give it
    // work at once.
    StaffNode& Hire(const std::string& id) {
        // The exchange hands back the old flag, so the hall is furnished at the first hire of a
        // test and a second hire joins the same hall.
        if (!std::exchange(m_IsFurnished, true))
            Play("enter\nregulars\nfurnish 2");
        EXPECT_TRUE(StaffModel::SetStaffLevelUp(id));
        App::Get<HallStaffObserver>().CheckStaffEnable();
        const Ref<StaffNode> staff = GameFactoryManager::StaffFactory().GetOrCreateStaff(id);
        EXPECT_TRUE(WaitFor([&] { return staff && staff->Behaviour(); }));
        return *staff;
    }

    // Drops the depth, so that distances are measured on the plane of the floor.
    static Vec2 PlaceOf(const Node& node) { return Vec2(node.GetPosition()); }

    bool m_IsFurnished = false;
};

TEST_F(StaffAtWorkTest, TheCleanerSweepsWhatLiesCloserThanHerReachInOneVisit) {
    Hire("staff_1002");
    // Exactly her reach apart: only the one that she goes to is swept at first.
    const Ref<RubbishNode> visited = RubbishNode::CreateRubbish({-1.5f, -2});
    // The two pieces lie 1.0 apart here; the second pair below lies 0.5 apart.
    const Ref<RubbishNode> tooFar = RubbishNode::CreateRubbish({-0.5f, -2});
    ASSERT_TRUE(visited && tooFar);
    ASSERT_TRUE(WaitFor([&] { return visited->WasPicked() || tooFar->WasPicked(); }, 60));
    // The wait ends at the first piece picked, and at that moment exactly one of the two may be
    // gone.
    EXPECT_NE(visited->WasPicked(), tooFar->WasPicked());
    // The floor must be empty before the next pair is laid, or a leftover piece would still draw
    // her away from it.
    ASSERT_TRUE(WaitFor([&] { return RubbishNode::RubbishCount() == 0; }, 60));

    const Ref<RubbishNode> first = RubbishNode::CreateRubbish({0.25f, -2});
    const Ref<RubbishNode> second = RubbishNode::CreateRubbish({0.75f, -2});
    ASSERT_TRUE(WaitFor([&] { return first->WasPicked() || second->WasPicked(); }, 60));
    // There is no further wait: both pieces must be gone by the time that the first pick is seen.
    EXPECT_TRUE(first->WasPicked() && second->WasPicked());
}

TEST_F(StaffAtWorkTest, TheCashierCollectsACoinDropForThePlayer) {
    Hire("staff_1007");
    // Read after the hire, so that the check below is for a gain of exactly 7, whatever the
    // balance was.
    const std::int64_t coins = GoodsBagUtility::Coin().GetGoodsCount();
    const Ref<DropAwardNode> drop =
        GameFactoryManager::GoodsFactory().CreateDropAwardInstance(DropAbleAwardType::Coins, 7, {0.25f, -2});
    ASSERT_TRUE(drop);
    ASSERT_TRUE(WaitFor([&] { return GoodsBagUtility::Coin().GetGoodsCount() == coins + 7; }, 60));
}

TEST_F(StaffAtWorkTest, WhatThePlayerTakesOnTheWayIsNotTakenTwiceAndTheWorkGoesOn) {
    // Something that lies on the floor, as the player and the staff see it.
    struct Lying {
        std::function<void()> playerTakes;
        // Holds for a null handle too, so a piece that is gone after its pick still counts as
        // taken.
        std::function<bool()> isTaken;
    };
    const auto coins = [](Vec2 at) {
        const Ref<DropAwardNode> drop =
            GameFactoryManager::GoodsFactory().CreateDropAwardInstance(DropAbleAwardType::Coins, 7, at);
        return Lying{[drop] { drop->PickUp(); }, [drop] { return !drop || drop->HasPicked(); }};
    };
    const auto rubbish = [](Vec2 at) {
        const Ref<RubbishNode> piece = RubbishNode::CreateRubbish(at);
        return Lying{[piece] { piece->PickRubbish(true); }, [piece] { return !piece || piece->WasPicked(); }};
    };
    const struct {
        const char* staffID;
        // Lays one piece of the kind that this role works on, at the given place.
        std::function<Lying(Vec2)> lay;
        /// Paid once each, whoever takes them.
        std::optional<std::int64_t> coinsForBoth;
    } cases[] = {{"staff_1007", coins, 14}, {"staff_1002", rubbish, std::nullopt}};

    // Both passes share one hall: the cashier is still hired when the cleaner has her turn, which
    // is why the balance is read anew in each pass.
    for (const auto& [staffID, lay, coinsForBoth] : cases) {
        SCOPED_TRACE(staffID);
        const StaffNode& staff = Hire(staffID);
        const std::int64_t before = GoodsBagUtility::Coin().GetGoodsCount();
        const Vec2 firstPlace(1.5f, -2);
        const Lying first = lay(firstPlace);
        // Half a unit away the walk is nearly over but the piece still lies there, so the player
        // takes it at the last moment.
        ASSERT_TRUE(WaitFor([&] { return glm::distance(PlaceOf(staff.GetNode()), firstPlace) < 0.5f; }, 60))
            << "on the way to it";
        ASSERT_FALSE(first.isTaken());
        first.playerTakes();
        ASSERT_TRUE(first.isTaken());
        // Gives the interrupted walk time to end before there is anything new to go to.
        Wait(5);
        const Lying second = lay({-1.5f, -2});
        EXPECT_TRUE(WaitFor(second.isTaken, 60)) << "the staff are free again after a wasted walk";
        // A payment that came late or twice would show up within this pause. For the cashier 7
        // from the player and 7 from her make 14; a first drop paid twice would make 21.
        Wait(3);
        if (coinsForBoth)
            EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount() - before, *coinsForBoth);
    }
}

TEST_F(StaffAtWorkTest, TheRepairmanWorksOnceAtAPcAndThenWaitsAtTheEntrance) {
    StaffNode& repairman = Hire(StaffNode::kRepairmanID);
    // The callbacks hold references to both counters, so the counters must outlive the job.
    int starts = 0;
    int completions = 0;
    const Vec2 pc{0.24f, -1.64f};
    StaffFactory& staff = GameFactoryManager::StaffFactory();
    const auto send = [&] {
        return staff.CreateStaffRepareMan(pc, Callback<>::Unowned([&starts] { ++starts; }),
                                          Callback<>::Unowned([&completions] { ++completions; }));
    };
    // The factory sends the repairman who is already hired instead of making another one.
    EXPECT_EQ(send().Get(), &repairman);
    ASSERT_TRUE(WaitFor([&] { return starts == 1; }, 60));
    EXPECT_TRUE(repairman._isWorking);
    // A second call during the work hands back the same man. Its callbacks count into the same two
    // numbers, so the final checks for 1 also show that no second job was begun.
    EXPECT_EQ(send().Get(), &repairman);

    ASSERT_TRUE(WaitFor([&] { return completions == 1; }, 10));
    const Vec2 entrance(HallSceneNode::GetHallEnterExitPos());
    ASSERT_TRUE(WaitFor([&] { return glm::distance(PlaceOf(repairman.GetNode()), entrance) < 0.3f; }, 60));
    // Time for a repeated job to start, or for him to vanish, before the counts are read for the
    // last time.
    Wait(5);
    EXPECT_TRUE(repairman.IsAlive());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(StaffAtWorkTest, OnTheirBreakTheStaffStandApartNearTheDoorAndOffTheDoormat) {
    // Least distance between two resting staff, and between each of them and the doormat or the
    // guard.
    constexpr float kBodyWidth = 0.55f;
    // Those whose break takes them off the floor; the admin and the guard keep to their posts.
    const char* const walkers[] = {"staff_1002", "staff_1003", "staff_1004", "staff_1007"};
    std::vector<StaffNode*> staff;
    for (const char* id : walkers)
        staff.push_back(&Hire(id));
    // Hired for his place alone: the others have to keep clear of him while they rest.
    const StaffNode& guard = Hire("staff_1005");
    Wait(5);
    // The shift ends as in the game: nothing starts the skill again, and its time runs out.
    StaffController::Instance().autoUseStaffSkill = false;
    const std::int64_t now = *GameDataManager::GetServerTimeStamp();
    for (const char* id : walkers)
        StaffModel::FindStaffUserData(id)->Skill.BenefitEndTimestamp = now;
    // Must follow the new end times: this turn is the one that finds the shifts over.
    StaffController::Instance().UpdateAllStaffState();

    const HallSceneNode& hall = *HallSceneNode::GetInstance();
    const Vec2 doormat(HallSceneNode::GetHallEnterExitPos());
    // Each member has a rest place of his own, looked up by id; up to 0.2 away from it counts as
    // there.
    const auto atRest = [&](const StaffNode& member) {
        return glm::distance(PlaceOf(member.GetNode()), Vec2(hall.GetStaffRestPos(member.GetID()))) < 0.2f;
    };
    ASSERT_TRUE(WaitFor(
        [&] { return std::ranges::all_of(staff, [&](auto* member) { return atRest(*member); }); }, 90));
    // All were at rest at one moment; after this pause they must still be there.
    Wait(5);
    for (std::size_t i = 0; i < staff.size(); ++i) {
        SCOPED_TRACE(walkers[i]);
        const Vec2 spot = PlaceOf(staff[i]->GetNode());
        EXPECT_TRUE(atRest(*staff[i])) << "stays on his break";
        EXPECT_GE(glm::distance(spot, doormat), kBodyWidth) << "off the doormat";
        EXPECT_LT(glm::distance(spot, doormat), 2.5f) << "near the door";
        EXPECT_GE(glm::distance(spot, PlaceOf(guard.GetNode())), kBodyWidth) << "apart from the guard";
        // Looks back at the earlier members, so each of the six pairs is measured once.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(glm::distance(spot, PlaceOf(staff[j]->GetNode())), kBodyWidth)
                << "apart from " << walkers[j];
    }
}

TEST_F(StaffAtWorkTest, TheNetworkAdminSitsAtTheCounterForGood) {
    StaffNode& admin = Hire("staff_1001");
    EXPECT_EQ(admin.GetNode().GetParent()->GetName(), "StaffWorkPos");
    Wait(3);
    // Exactly zero, without a tolerance: after the pause the admin is still right on the work
    // place that is the parent node.
    EXPECT_EQ(glm::distance(PlaceOf(admin.GetNode()), PlaceOf(*admin.GetNode().GetParent())), 0);
}

TEST_F(StaffAtWorkTest, TheGuardStrikesAThiefUntilHeGoesAndThenReturnsToHisPost) {
    StaffNode& guard = Hire("staff_1005");
    const Vec2 post(HallSceneNode::GetInstance()->FindStaffPosition("staff_1005")->front());
    // He has to be at his post before the thief comes, so that the last check is about a return
    // and not a first arrival.
    ASSERT_TRUE(WaitFor([&] { return glm::distance(PlaceOf(guard.GetNode()), post) < 0.2f; }, 30));
    const Ref<SpecialCustomerNode> thief =
        GameFactoryManager::CustomerFactory().SpawnSpecialCustom("special_cus_2001");
    ASSERT_TRUE(thief);
    // The role is set some time after the node is spawned, so it is awaited before it is kept.
    ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(thief->GetRole()); }));
    const Ref<SpecialCustomer_Overwrite_Template> role = thief->GetRole();

    // Nobody taps him: it is the guard who strikes him, and sends him off.
    ASSERT_TRUE(WaitFor([&] { return thief && thief->SliderBar().GetNode().IsActiveInTree(); }, 60));
    // The role may be gone altogether once he has left, so a null handle counts as an exit.
    ASSERT_TRUE(WaitFor([&] { return !role || role->HasExit(); }, 120));
    EXPECT_TRUE(guard.Behaviour());
    ASSERT_TRUE(WaitFor([&] { return glm::distance(PlaceOf(guard.GetNode()), post) < 0.124f; }, 60));
}

TEST_F(StaffAtWorkTest, TheMenuCutsBackAShiftLongerThanTheLevelAllows) {
    Hire("staff_1001");
    const std::int64_t longest = StaffDataGroup("staff_1001").ConfigLv_->SkillDuration;
    // The shift must be running before its end is moved, or its start could overwrite the new end.
    ASSERT_TRUE(WaitFor([] { return StaffModel::GetStaffSkillRemainTime("staff_1001") > 0; }));
    StaffModel::FindStaffUserData("staff_1001")->Skill.BenefitEndTimestamp =
        *GameDataManager::GetServerTimeStamp() + longest + 100;
    Play("tap Btn_Menu\ntap Tab_Staff\nwait 1");
    // At most, not equal: the shift keeps running while the menu opens. Uncut, about 100 more than
    // the longest shift would remain.
    EXPECT_LE(StaffModel::GetStaffSkillRemainTime("staff_1001"), longest);
}

} // namespace

} // namespace quorin
