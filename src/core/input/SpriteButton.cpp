/*
 * Places a world button among the tap targets and turns an accepted click into a signal and a
 * flag, which `IWaitUntilClick` polls.
 */
#include "core/input/SpriteButton.h"

#include "core/input/InputManager.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(SpriteButton)

void SpriteButton::OnStart() {
    // Taps arrive only once somebody has asked for the manager.
    InputManager::Instance();
}

InputObjectDeepInfo SpriteButton::GetDeepInfo() const {
    const Ref<Sortable> group = FindOutermostSortingGroup(GetNode());
    InputObjectDeepInfo place{.depth = m_Depth, .zPos = GetNode().GetPosition().z};
    if (const Ref<Sortable> drawn = group ? group : GetNode().Get<Sortable>()) {
        place.layer = drawn->GetLayer();
        place.orderInLayer = drawn->GetOrder();
    }
    // A group outranks the button's own layer and order, but `m_Depth` and z count either way.
    if (!group) {
        place.layer = m_LayerName.value_or(place.layer);
        place.orderInLayer = m_Order.value_or(place.orderInLayer);
    }
    return place;
}

void SpriteButton::OnClick() {
    if (IsDragingScene())
        return;
    onClick();
    m_WaitUntilClickFlag = true;
}

Routine SpriteButton::IWaitUntilClick(float checkDeltaTime) {
    // Forgets an earlier click, so that only a later one ends the wait.
    m_WaitUntilClickFlag = false;
    // The default of 0 is raised to one fixed step between looks.
    while (!m_WaitUntilClickFlag)
        co_await WaitSeconds(std::max(checkDeltaTime, FrameClock::kFixedStepSeconds));
}

bool SpriteButton::IsDragingScene() {
    auto* swipe = App::Find<SceneSwipe>();
    return swipe && swipe->IsDragging();
}

} // namespace quorin
