/*
 * Tests the action button of the tutorial mission popup, which either claims a finished mission or
 * leads to the mission's target. The base fixture enters the game and moves the saved chain to a
 * chosen mission before opening the popup. A derived fixture adds a fake of the chain stores'
 * screens, to show that the way to the target waits for the hall.
 */
#include "economy/goods/GoodsBagUtility.h"
#include "guide/hints/WeakGuideMgr.h"
#include "guide/missions/MissionHolders.h"
#include "guide/observers/GameObserverManager.h"
#include "playtest/EnterGame.h"
#include "save/GameDataManager.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

#include <gtest/gtest.h>

namespace quorin {

namespace {

/// The popup of the mission chain, opened on whichever mission a case moves the chain to.
class TutorialMissionPopupTest : public GameTest {
protected:
    // The cases compare whole English sentences with the screen, so the language is fixed before
    // the game starts.
    TutorialMissionPopupTest() { Options().game.settings.Set("language", "en"); }

    void SetUp() override {
        GameTest::SetUp();
        EnterGame(*this);
    }

    void OpenOnMission(int order, std::int64_t progress) {
        TutorialMissionUserData& chain = GameDataManager::TutorialMissionUserData();
        // The order is set before observing begins, so that the observer takes up the new mission;
        // the progress follows, ready for the popup to read.
        chain.SetCurrentMissionOrder(order);
        GameObserverManager::TutorialMission().ObserveCurrentMission();
        chain.SetActionProgress(progress);
        PopManager::Instance().Open(PopName::Pop_TutorialMission);
        Until("Pop_TutorialMission");
        Wait(0.5);
    }
};

TEST_F(TutorialMissionPopupTest, GoOpensTheTargetOnlyOnceTheShopShowsIt) {
    // Each target is tried one member short of its threshold and exactly at it: 7 and 8, 15 and
    // 16, 19 and 20. A row has either a popup or a refusal, and the other is null.
    const struct {
        int order;
        const char* target;
        int members;
        const char* popup;
        const char* refusal;
    } cases[] = {
        {3, "Dec_Desk2_1001", 7, nullptr, "Needs 8 club members"},
        {3, "Dec_Desk2_1001", 8, "StackPop_BuyFitment", nullptr},
        {7, "pcgame_1003", 15, nullptr, "Needs 16 club members"},
        {7, "pcgame_1003", 16, "StackPop_BuyGame", nullptr},
        {8, "staff_1001", 19, nullptr, "Needs 20 club members"},
        {8, "staff_1001", 20, "StackPop_StaffInfo", nullptr},
    };
    for (const auto& [order, target, members, popup, refusal] : cases) {
        SCOPED_TRACE(testing::Message() << target << " with " << members << " members");
        GoodsBagUtility::VIP().Set(members, MathOperator::SetValue);
        // The members may bring news of what they reveal, which would queue ahead of the mission.
        Wait(1);
        Play("dismiss");
        OpenOnMission(order, 0);
        Tap("Action");
        Gone("Pop_TutorialMission");
        Wait(0.5);
        // A null popup means that all three must stay shut; otherwise the two that don't belong to
        // the target must.
        for (const char* shut : {"StackPop_BuyFitment", "StackPop_BuyGame", "StackPop_StaffInfo"})
            if (!popup || std::string_view(shut) != popup)
                Gone(shut, 0);
        if (refusal)
            Sees(refusal);
        if (popup)
            Tap(std::string(popup) + "/Close");
        Wait(3);
    }
}

TEST_F(TutorialMissionPopupTest, ProgressPastTheTargetReadsAsTheTargetAndCanBeClaimed) {
    // Seven steps against a target of two must read as 2/2, and claiming moves the chain from
    // mission 1 to 2.
    OpenOnMission(1, 7);
    Sees("Progress: 2/2");
    Tap("Action");
    Gone("Pop_TutorialMission");
    EXPECT_EQ(GameDataManager::TutorialMissionUserData().CurrentMissionOrder, 2);
}

/// The chain stores' screens as their wing brings them: one covers the hall until the player is led back.
class FakeChainStores final : public ChainStoreScreens {
public:
    bool IsSubbranchOpen() const override { return isOpen; }
    // Keeps the callback instead of calling it, so the test decides when the hall is back.
    void CloseAndGoToHall(Callback<> onHallIsBack) override {
        isOpen = false;
        whenBack = std::move(onHallIsBack);
    }

    bool isOpen = false;
    Callback<> whenBack;
};

class TutorialMissionOverTheStoresTest : public TutorialMissionPopupTest {
protected:
    // The hook runs after construction, when m_Stores already exists. The game and the test share
    // the one fake, so the test can steer it later.
    TutorialMissionOverTheStoresTest() {
        Options().beforeStart = [this] { App::Provide<ChainStoreScreens>(m_Stores); };
    }

    std::shared_ptr<FakeChainStores> m_Stores = std::make_shared<FakeChainStores>();
};

TEST_F(TutorialMissionOverTheStoresTest, AHallMissionFirstLeadsBackToTheHall) {
    GoodsBagUtility::VIP().Set(8, MathOperator::SetValue);
    Wait(1);
    Play("dismiss");
    OpenOnMission(3, 0);
    m_Stores->isOpen = true;
    Tap("Action");
    Gone("Pop_TutorialMission");
    Wait(0.5);
    // The hall is not back yet, so the purchase must still be waiting in the stored callback.
    Gone("StackPop_BuyFitment", 0);
    ASSERT_TRUE(m_Stores->whenBack);

    m_Stores->whenBack();
    Until("StackPop_BuyFitment");
}

} // namespace

} // namespace quorin
