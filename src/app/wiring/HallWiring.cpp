/*
 * Lets code outside the hall ask about swiping, the focused area, the run score and the day's end
 * without knowing the hall's classes. Each adapter is stateless and passes the call to the hall's
 * own singleton or static function at the time of the call. WireHall provides all four in the
 * Ports stage.
 */
#include "app/wiring/Wiring.h"
#include "core/input/SpriteButton.h"
#include "economy/operations/PCComponentLevelUpPurchaseOperation.h"
#include "hall/hardware/PCRunScoreController.h"
#include "hall/observers/TimeCountdownMgr.h"
#include "hall/scene/BaseSceneNode.h"
#include "hall/scene/ScenesNavigation.h"
#include "save/DayBoundaryChecks.h"
#include "ui/views/GameViewManager.h"

#include <memory>

namespace quorin {

namespace {

class HallSwipe final : public SceneSwipe {
    bool IsDragging() override { return ScenesNavigation::IsAnyDraging(); }
};

class HallFocusedArea final : public FocusedArea {
    // Empty when no area has the focus, so callers must handle that case.
    std::optional<GameViewSceneType> GetFocusedArea() const override {
        const Ref<BaseSceneNode> area = BaseSceneNode::CurrentFocusNode();
        return area ? std::optional(area->ViewType()) : std::nullopt;
    }
};

class HallRunScore final : public RunScoreUpdater {
    void UpdateScore() override { PCRunScoreController::Instance().UpdateScore(); }
};

class HallDayBoundary final : public DayBoundaryChecks {
    void register24TimeCheck(Callback<> callBack) override {
        // The callback is moved on, which leaves the parameter here empty; nothing may use it
        // after this line.
        TimeCountdownMgr::Instance().register24TimeCheck(std::move(callBack));
    }
};

void WireHall() {
    App::Provide<SceneSwipe>(std::make_shared<HallSwipe>());
    App::Provide<FocusedArea>(std::make_shared<HallFocusedArea>());
    App::Provide<RunScoreUpdater>(std::make_shared<HallRunScore>());
    App::Provide<DayBoundaryChecks>(std::make_shared<HallDayBoundary>());
}

REGISTER_WIRING(Ports, WireHall)

} // namespace

} // namespace quorin
