/*
 * Drives the hall scene with taps and waits to check two people who are not regular customers: a
 * passer-by who can be invited once, and an expatriate who comes back when his errand falls due.
 * Each test first plays the hall script, then changes a setting or a config row, and follows the
 * person through a reference that turns false once he is gone.
 */
#include "characters/base/BubblesNode.h"
#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/expatriates/ExpatriatesMissionOperation.h"
#include "characters/expatriates/ExpatriatesNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/street/Agent_OutsideChar.h"
#include "characters/street/OutsideController.h"
#include "config/people/ExpatriatesCfgs.h"
#include "config/settings/GameSettings.h"
#include "support/GameTest.h"
#include "support/TableRows.h"

namespace quorin {
namespace {

using StreetAndVisitorTest = GameTest;

TEST_F(StreetAndVisitorTest, APasserByIsAskedOnceAndOnlyAYesCostsAFlyer) {
    Play("hall\nwait 1");
    for (const int accepted : {0, 1}) {
        // Gives 0 in the refusing round and 101 in the accepting one, because the expectations
        // below need a certain answer and not a drawn one.
        App::Get<GameSettings>().Setting().OutsideCustomInterestingProb = accepted * 101;
        const int flyers = OutsideController::Instance().GetFlyerCount();
        const auto passerBy = GameResources::CreateSceneObject<Agent_OutsideChar>("Agent_OutsideChar", {});
        int guests = 0;
        passerBy->SetID("cus_1001");
        passerBy->interestingCallBack = {passerBy, [&] { ++guests; }};
        passerBy->Move({-2, 0, 0}, {2, 0, 0}, 6, {passerBy, [&] { passerBy->GetNode().Destroy(); }});
        Wait(1);

        Tap("Agent_OutsideChar");
        const float stoppedAt = passerBy->GetNode().GetPosition().x;
        // The second tap must neither send him on nor ask again; a repeated yes would make guests
        // 2.
        Tap("Agent_OutsideChar");
        EXPECT_EQ(passerBy->GetNode().GetPosition().x, stoppedAt);
        Until(accepted ? "Smile" : "Boring");
        ASSERT_TRUE(WaitFor([&] { return !passerBy; }));
        EXPECT_EQ(guests, accepted);
        EXPECT_EQ(OutsideController::Instance().GetFlyerCount(), flyers - accepted);
    }
}

TEST_F(StreetAndVisitorTest, AnExpatriateReturnsWhenHisErrandIsDueAndLeavesOnceItIsPaid) {
    Play("hall\nwait 1");
    SetRows<ExpatriatesCfgs>(R"({"ID": "errand", "PersonPrefab": "Role_Cus_1008", "WaitTime": 20})");
    const ExpatriatesMissionOperation errand("errand");
    ASSERT_TRUE(errand.AcceptMission());

    // One second short of the errand's WaitTime of 20, so nobody may have been spawned yet.
    Wait(19);
    EXPECT_EQ(GameFactoryManager::Expatriates().SpawnCusAmount(), 0);
    Until("ExclamationBubble");
    const std::vector<Ref<ExpatriatesNode>> present = GameFactoryManager::Expatriates().GetExpatriates();
    ASSERT_EQ(present.size(), 1u);

    errand.CompleteMission();
    Gone("ExclamationBubble", 1);
    EXPECT_TRUE(WaitFor([&] { return !present.front(); }));
}

} // namespace
} // namespace quorin
