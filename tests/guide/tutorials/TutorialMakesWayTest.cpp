#include "core/lifecycle/GameLifecycle.h"
#include "economy/goods/GoodsBagUtility.h"
#include "guide/manager/BaseGuidePoint.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

#include <memory>

namespace quorin {
namespace {

/// Only to reach the tutorials' own wait.
class AnyGuidePoint : public BaseGuidePoint {
public:
    using BaseGuidePoint::IMakeWayFor;
};

Routine MakeWayThenNote(PopName popup, std::shared_ptr<bool> isDone) {
    co_await AnyGuidePoint::IMakeWayFor(popup);
    *isDone = true;
}

class TutorialMakesWayTest : public GameTest {};

// Once a tutorial closed whatever popup stood before its own, and an unanswered claim was lost with it.
TEST_F(TutorialMakesWayTest, APopupInTheWayIsAnsweredByThePlayerAndNotClosed) {
    Play("enter\nregulars\ndismiss\npause 600\nuntil Btn_PlaceAward\ntap Btn_PlaceAward\nuntil "
         "Pop_GetPlaceAwawd");
    PopManager::Instance().Open(PopName::Pop_Menu);
    const auto isDone = std::make_shared<bool>(false);
    GameLifecycle::Host().StartRoutine(MakeWayThenNote(PopName::Pop_Menu, isDone));
    Wait(3);
    EXPECT_TRUE(PopManager::Instance().IsOpening(PopName::Pop_GetPlaceAwawd)) << "the claim was thrown away";
    EXPECT_FALSE(*isDone);

    const std::int64_t before = GoodsBagUtility::Coin().GetGoodsCount();
    Play("tap Btn_Claim\nuntil Pop_Menu");
    EXPECT_GT(GoodsBagUtility::Coin().GetGoodsCount(), before);
    EXPECT_TRUE(WaitFor([&] { return *isDone; }, 2));
}

} // namespace
} // namespace quorin
