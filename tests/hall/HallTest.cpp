/*
 * Exercises the hall in the running game: walking to its places, waiting in the counter's line,
 * wearing out and repairing a PC, picking up drops and rubbish, claiming idle income and swiping
 * to the next room. The fixture enters the hall before each test, and the tests then mix script
 * commands with direct calls on the hall's objects. Where someone has to walk, queue or sit,
 * PlainUser takes the customer's part, so that the test alone decides what he does. Many effects
 * need frames to pass, which is why steps and waits stand between an action and its check.
 */
#include "characters/base/QueueUpNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/draw/Camera.h"
#include "engine/paths/PathFollower.h"
#include "hall/decorations/HallCounterNode.h"
#include "hall/decorations/HallDecController.h"
#include "hall/decorations/HallSimpleConsumeNode.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/hardware/PCComponentController.h"
#include "hall/hardware/PCRunScoreController.h"
#include "hall/idle/GetPlaceAwardOperation.h"
#include "hall/idle/Pop_GetPlaceAwawd.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/scene/ScenesNavigation.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "save/GameDataManager.h"
#include "save/time/IPlaceAward.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

#include <gtest/gtest.h>

namespace quorin {

namespace {

/// Walks like a customer, and has no will of his own.
class PlainUser : public Component, public IDecUser, public IQueueAbleCharacter {
public:
    // Users are made here and not by a bare Add, because GetNav dereferences the agent that is
    // added to the node first. Each one starts at the hall's entrance.
    static PlainUser& Enter() {
        Node& node = Node::Create("PlainUser");
        node.Add<PathFollower>().SetSpeed(6);
        node.Add<AStarAgentForCharacter>().InitNavAgent(HallSceneNode::GetHallEnterExitPos());
        return node.Add<PlainUser>();
    }

    Ref<IDecUser> AsUser() { return Ref<IDecUser>::Cast(this); }
    INavCharacterBridge& GetNav() override { return *GetNode().Get<AStarAgentForCharacter>(); }
    void PlayAnim(const std::string&) override {}
    Node& GetTransform() const override { return GetNode(); }
    Node& Trans() const override { return GetNode(); }
    // The decoration in use is held from this call until AfterUseDec; the line test reads it to
    // learn whether a user got a PC.
    void BeforeStartUseDec(Ref<IUseableDec> dec) override { m_Using = dec; }
    void AfterUseDec(Ref<IUseableDec>) override { m_Using.Reset(); }
    Ref<IUseableDec> GetUsingDec() const override { return m_Using; }
    // The arrival callback is handed on to the navigation, so that whoever moves him up learns
    // when he has reached his place.
    void QueueMove(Vec3 place, Callback<> onArrive) override { GetNav().SetMovePoint(Vec2(place), onArrive); }

private:
    Ref<IUseableDec> m_Using;
};

class NextRoom : public BaseSceneNode {
    GameViewSceneType ViewType() const override { return GameViewSceneType::VIPRoom; }
};

class HallTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("hall");
    }

    // Both accessors dereference what they find, so they can be used only once SetUp has entered
    // the hall.
    static HallSceneNode& Hall() { return *HallSceneNode::GetInstance(); }
    static HallCounterNode& Counter() {
        return *HallSceneNode::GetNode<HallCounterNode>(HallDecorateTypeEnum::Counter);
    }
    static std::int64_t Coins() { return GoodsBagUtility::Coin().GetGoodsCount(); }
    static Ref<DropAwardNode> Drop(std::int64_t count, Vec2 at,
                                   DropAbleAwardType type = DropAbleAwardType::Coins) {
        return GameFactoryManager::GoodsFactory().CreateDropAwardInstance(type, count, at);
    }
};

TEST_F(HallTest, EveryPlaceCanBeWalkedToWithEverythingBought) {
    Play("furnish 5");
    ASSERT_EQ(Hall().GetAllDecorateNode().size(), 26u);
    for (const auto& slot : Hall().GetAllDecorateNode())
        EXPECT_TRUE(slot->IsPurchased()) << EnumName(slot->cultivateType);

    // Places are gathered from the scene itself, so a wander point, staff position or queue place
    // added there is tested without a change here.
    std::vector<Ref<Node>> places{Hall().SpCusIdlePos_, Hall().ExpatriatesIdle_, Counter().GetUseDecSlot()};
    for (const char* name : {"WanderPoints", "RubbishPositions"})
        std::ranges::copy(Hall().GetNode().Find(name)->GetChildren(), std::back_inserter(places));
    // Staff positions lie one level deeper than the others: each child is a round, and the round's
    // children are the places.
    for (const Ref<Node>& round : Hall().GetNode().Find("StaffPositions")->GetChildren())
        std::ranges::copy(round->GetChildren(), std::back_inserter(places));
    for (const auto& line : Hall().GetNode().GetAllInChildren<QueueUpNode>())
        std::ranges::copy(line->GetNode().GetChildren(), std::back_inserter(places));
    for (const auto& site : Hall().GetNode().GetAllInChildren<HallSimpleConsumeNode_Sites>())
        places.insert(places.end(), {site->GetNode(), site->GetNode().Find("Coins")});
    for (const auto& seat : Hall().m_Hall_PC_Groups->GetAllPC())
        for (const char* name : {"Arrive", "Repair", "Coins"})
            places.push_back(seat->GetNode().Find(name));

    // One walker per place, in the same order, so that index i pairs them below. They all walk at
    // once, and a single wait serves for every place.
    std::vector<Ref<PlainUser>> walkers;
    for (const Ref<Node>& place : places) {
        walkers.emplace_back(PlainUser::Enter());
        walkers.back()->GetNav().SetMovePoint(Vec2(place->GetPosition()), {});
    }
    Wait(5);
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_LT(glm::distance(Vec2(walkers[i]->GetNode().GetPosition()), Vec2(places[i]->GetPosition())),
                  0.05f)
            << places[i]->GetPath();
    // The line may admit no more people than it has places to stand on.
    EXPECT_GE(Counter().QueueUp_->GetNode().ChildCount(),
              HallDecController::Instance().GetBarCounterQueueCountMax());
}

// Once the errand runner and the special visitors waited under their "!" just in front of the counter, where
// a player took them for the head of a line that did not move. A player reads the first places as its head.
TEST_F(HallTest, AVisitorWhoWaitsForATapStandsClearOfTheHeadOfTheLine) {
    constexpr std::size_t kPlacesReadAsTheHead = 3;
    constexpr Vec2 kTurningStep{-0.125f, -0.1f};
    const Vec2 head(Hall().GetNode().Find("Hall_Counter_Point/ServicePoint")->GetPosition());
    const auto places = Counter().QueueUp_->GetNode().GetChildren();
    ASSERT_GE(places.size(), kPlacesReadAsTheHead);
    // Measured from the service point to the third place (index 2); a waiting visitor has to stand
    // farther off than that.
    const float headRoom = glm::distance(Vec2(places[kPlacesReadAsTheHead - 1]->GetPosition()), head);
    // The step is added before measuring, so a spot must clear the head even when its visitor
    // stands about 0.16 away from it.
    for (const Ref<Node>& spot : {Hall().ExpatriatesIdle_, Hall().SpCusIdlePos_})
        EXPECT_GT(glm::distance(Vec2(spot->GetPosition()) + kTurningStep, head), headRoom) << spot->GetName();
}

TEST_F(HallTest, TheLineWaitsForASeatRefusesOneTooManyAndOutlivesItsMembers) {
    std::vector<Ref<PlainUser>> users;
    int served = 0;
    int refused = 0;
    const int room = HallDecController::Instance().GetBarCounterQueueCountMax();
    // The loop runs to room inclusive, so one user more than the line holds asks for service, and
    // exactly one refusal is expected.
    for (int i = 0; i <= room; ++i) {
        users.emplace_back(PlainUser::Enter());
        Counter().UseDec(users.back()->AsUser(),
                         {&Hall(), [&](bool result) { ++(result ? served : refused); }});
    }
    Wait(10);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(served, 0) << "a new cafe has no PC";

    // One vanishes at the counter and one in the line.
    users[0]->GetNode().Destroy();
    // The vector keeps its entries for the destroyed users, so users[1] still means the one who
    // stood between them.
    users[2]->GetNode().Destroy();
    Step();
    Play("furnish 1");
    Wait(20);
    // Of the users admitted, two have vanished and must neither be served nor hold up the rest. If
    // room were 8, nine would ask, one would be refused, six would be served and 12 - 6 = 6 PCs
    // would stay free.
    EXPECT_EQ(served, room - 2);
    EXPECT_EQ(Counter().GetInQueueCount(), 0);
    EXPECT_EQ(std::ssize(HallPCController::Instance().GetUseablePCs()), 12 - served);
    EXPECT_TRUE(users[1]->GetUsingDec().As<Hall_PC_Site>());
}

TEST_F(HallTest, AWornSeatBreaksStaysBrokenOverNightAndIsRepaired) {
    Play("furnish 1");
    // A narrow range makes the wear predictable: the seat must still accept the third use and be
    // out of order after it.
    App::Get<GameSettings>().Setting().PcDamagedNeedUseTimesRange = {"2", "3"};
    PlainUser& user = PlainUser::Enter();
    // The seat is looked up anew at each use, because the script leaves the hall and enters it
    // again halfway through.
    const auto seat = [] { return HallPCController::Instance().GetPC(2); };
    for (int use = 0; use < 3; ++use) {
        ASSERT_TRUE(seat()->GetIsUseableSiteNow());
        seat()->UseDec(user.AsUser(), {});
        // He has to walk to the seat first; the use is finished only once he sits there.
        ASSERT_TRUE(WaitFor([&] { return seat()->IsPersonInSite(); }));
        seat()->FinishUse(user);
    }
    EXPECT_FALSE(seat()->GetIsUseableSiteNow());

    Play("away 3600\nhall\nuntil Hall_PC_Group_2/Bottom_Side/Damage/Broken");
    EXPECT_EQ(HallPCController::Instance().GetUseablePCs().size(), 11u);
    seat()->GetRepareDamage().SetRepareSelected();
    Play("gone Broken\ntap Btn_Repair");
    Sees(ToLanguage("UI_Pop_ReparePC_IsComing"));
    // No repairer takes part. The test does his work itself: this call stands for the start of the
    // repair and SetRepare below for its end.
    seat()->GetRepareDamage().ToggleReparingEffect(true);
    Play("gone Chosen\nuntil Repairing");

    // A copy, since type and orientation are needed again after the repair to look up the use
    // count.
    const HallPCDamagedInfo wear = seat()->GetRepareDamage().GetDamagedInfo();
    HallPCController::Instance().SetRepare(wear.type, wear.orientation);
    Play("gone Repairing\ngone Broken\ngone Btn_Repair");
    EXPECT_TRUE(seat()->GetIsUseableSiteNow());
    EXPECT_EQ(HallPCController::Instance().GetUseTimes(wear.type, wear.orientation), 0);
}

TEST_F(HallTest, ATapSweepsUpTheSameGoodsNearbyAndPaysOnce) {
    const std::int64_t before = Coins();
    // The amount is above what a signed 32-bit number holds (2,147,483,647), so a narrowing
    // anywhere on the way to the bag would show in the sum.
    const auto tapped = Drop(3'000'000'000, {0, 0});
    Drop(20, {0.9f, 0});
    Drop(300, {1, 0});
    Drop(1, {-0.8f, 0}, DropAbleAwardType::VIP);
    Drop(4000, {0, 0.8f})->LoseDestroy(1);
    Step();
    Tap(Camera::WorldToScreen({0, 0.1f}));
    Wait(2);
    EXPECT_FALSE(tapped);
    // Only the tapped coins and the 20 at distance 0.9 are paid. The 300 at distance 1 are out of
    // reach, the VIP drop is of another kind, and the 4000 were already being lost. The 300 and
    // the VIP drop are the two left lying.
    EXPECT_EQ(Coins() - before, 3'000'000'020);
    EXPECT_EQ(DropAwardNode::AllInstance().size(), 2u);
}

TEST_F(HallTest, DropsAndRubbishSurviveAQuitButNotThoseStolenOrSwept) {
    Drop(75, {1.25f, -2});
    Drop(2, {-1, 0.5f}, DropAbleAwardType::VIP);
    // No frame passes between these calls and leaving the hall, so the record has to leave out a
    // stolen drop and a swept piece from the call on, not just after they have disappeared.
    Drop(9, {0, 0})->LoseDestroy(5);
    RubbishNode::CreateRubbish({-2, 0.25f}, "Rubbish3");
    RubbishNode::CreateRubbish({2, 0})->PickRubbish(true);

    // Twice, since restoring must not leave a copy in the record.
    Play("away 60\nhall\naway 60\nhall");
    const auto drops = DropAwardNode::AllInstance();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0]->GenericSerializeInfo(), R"({"type":"Coins","count":"75","x":"1.25","y":"-2"})");
    EXPECT_EQ(drops[1]->GetGoods().goodsID, GoodsIDs::kVIP);
    ASSERT_EQ(RubbishNode::RubbishCount(), 1);
    // Only the beginning is compared, as the text goes on after the position.
    EXPECT_TRUE(RubbishNode::RubbishInstance()[0]->GenericSerializeInfo().starts_with(
        R"({"IconName":"Rubbish3","PosX":"-2","PosY":"0.25")"));
}

TEST_F(HallTest, AFullFloorSmellsUntilAPieceHasBeenSweptAway) {
    for (int i = 0; i < RubbishNode::LimitCount(); ++i)
        ASSERT_TRUE(RubbishNode::CreateRubbish({0, 0}));
    EXPECT_FALSE(RubbishNode::CreateRubbish({0, 0}));
    Step();
    Tap(Camera::WorldToScreen({0, 0.1f}));
    // The tap merely begins the sweeping: the smell is still there right after it and must be gone
    // two seconds later.
    EXPECT_TRUE(HallDecController::Instance().IsSmelly());
    Wait(2);
    EXPECT_FALSE(HallDecController::Instance().IsSmelly());
}

TEST_F(HallTest, IdleIncomeIsDoubledByAnAdAndKeptWhenTheBagIsFull) {
    const IPlaceAward& income = GetPlaceAwardOperation::RecordOf(GetPlaceAwardOperation::AwardType::Hall);
    Play("pause 600\nuntil Btn_PlaceAward");
    const std::int64_t before = Coins();
    // A copy of the figure before the claim; income itself is a reference to the record and
    // follows its changes.
    const std::int64_t stored = income.awardCount;
    Play("tap Btn_PlaceAward\ntap Btn_ClaimDouble\ngone Pop_GetPlaceAwawd\ngone Btn_PlaceAward");
    // At least double and not exactly, since the till may go on filling between the reading and
    // the claim.
    EXPECT_GE(Coins() - before, 2 * stored);

    Play("pause 600\nuntil Btn_PlaceAward");
    // With the bag at its maximum the claim must report failure and leave the award in the record,
    // so that nothing earned is lost.
    GoodsBagUtility::Coin().Set(GoodsBagUtility::Coin().GetMaxCount(), MathOperator::SetValue);
    EXPECT_FALSE(GetPlaceAwardOperation(GetPlaceAwardOperation::AwardType::Hall).ClaimAwards());
    EXPECT_GT(income.awardCount, 0);
}

TEST_F(HallTest, AnIdleIncomePopupPaysTheFigureThatItShowsEvenAfterStayingOpen) {
    Play("pause 600\nuntil Btn_PlaceAward\ntap Btn_PlaceAward\nuntil Pop_GetPlaceAwawd");
    const auto popup = PopManager::Instance().GetActive<Pop_GetPlaceAwawdBase>(PopName::Pop_GetPlaceAwawd);
    ASSERT_TRUE(popup);
    const std::int64_t atOpening = popup->GetShownAmount();
    // The till goes on filling while the player reads.
    Wait(120);
    // Read again just before claiming. Paying the amount from the opening would fall short of this
    // one, and the last check asks for exact equality.
    const std::int64_t shown = popup->GetShownAmount();
    EXPECT_GT(shown, atOpening) << "the figure stood still";
    Sees(Format("x{}", shown));
    const std::int64_t before = Coins();
    Play("tap Btn_Claim\ngone Pop_GetPlaceAwawd");
    EXPECT_EQ(Coins() - before, shown);
}

TEST_F(HallTest, ThePenaltyForWeakPCsFollowsTheMembersAlsoAfterARestart) {
    PCComponentController& parts = PCComponentController::Instance();
    parts.AddUpdateBuffListener();
    EXPECT_FALSE(parts.CurrentBuffState.isDebuff);
    EXPECT_EQ(PCRunScoreController::Instance().GetTargetsRankScore().size(), 5u);

    // Stands in for a restart: every listener is dropped, and the second AddUpdateBuffListener has
    // to register again. If it took itself for registered already, the members added next would go
    // unheard and no penalty would appear.
    MEventCentre::RemoveAll();
    parts.AddUpdateBuffListener();
    GoodsBagUtility::VIP().Add(100'000);
    EXPECT_TRUE(parts.CurrentBuffState.isDebuff);
}

TEST_F(HallTest, ASwipeMovesOnOnlyIfItIsLongEnoughAndNotInterrupted) {
    NextRoom& room = Node::Create("NextRoom").Add<NextRoom>();
    room.GetNode().SetPosition(Vec2(7, 0));
    Hall().SetRight(room);
    ScenesNavigation navigation;

    struct Case {
        Vec2 drag;
        bool popupOpens;
        float cameraX;
    };
    // In order: a long swipe to the left, one too short, one to the right, one that runs more
    // upwards than sideways, and a long one interrupted by a popup. Only the first brings the
    // camera to x = 7, where the next room stands. The popup case comes last because its popup is
    // not closed again.
    for (const Case& swipe : {Case{{-150, 0}, false, 7}, Case{{-25, 0}, false, 0}, Case{{150, 0}, false, 0},
                              Case{{-40, 90}, false, 0}, Case{{-150, 0}, true, 0}}) {
        // Brings the focus back to the hall, since the first case ends in the next room.
        Hall().Focus();
        navigation.OnDragStart();
        navigation.OnDragUpdate(swipe.drag);
        if (swipe.popupOpens)
            PopManager::Instance().Open(PopName::Pop_GetPlaceAwawd);
        Wait(0.5);
        navigation.OnDragComplete();
        Wait(0.5);
        EXPECT_FLOAT_EQ(Camera::Main()->GetNode().GetPosition().x, swipe.cameraX) << swipe.drag.x;
        // The expected camera position also tells the expected focus: 7 means the next room, 0 the
        // hall.
        EXPECT_EQ(BaseSceneNode::CurrentFocusNode() == &room, swipe.cameraX > 0);
        EXPECT_FALSE(navigation.IsDraging());
    }
}

} // namespace

} // namespace quorin
