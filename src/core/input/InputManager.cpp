/*
 * Follows the pointer frame by frame through press, hold and release. A press picks its target
 * from the hits stored at that moment; while there is none, each held frame looks again under the
 * pointer. The release sends the target `OnUp` and perhaps `OnClick`. `IsMouseDown`, the target
 * and its press time carry the state between these steps.
 */
#include "core/input/InputManager.h"

#include "core/audio/MAudioManager.h"
#include "engine/base/Clock.h"
#include "engine/controls/PointerDispatcher.h"
#include "engine/draw/HitTest.h"
#include "engine/input/Input.h"

namespace quorin {
namespace {

constexpr double kLongestClickSeconds = 0.5;
constexpr const char* kClickSound = "SoundEffect_Click";

double RealSeconds() {
    return App::Get<Clock>().MonotonicSeconds();
}

std::optional<InputObjectDeepInfo> FindRearmostUI(const std::vector<Hit>& hits) {
    const auto backToFront = hits | std::views::reverse;
    // Hits come front to back, so the first graphic met in reverse is the rearmost.
    const auto rearmost = std::ranges::find_if(
        backToFront, [](const Hit& hit) { return hit.kind == HitKind::Graphic && hit.node; });
    if (rearmost == backToFront.end())
        return std::nullopt;
    return GetUIDeepInfo(*rearmost->node);
}

} // namespace

Ref<ISortingInput2D> InputManager::GetClickTarget() {
    return GetClickTargetAt(App::Get<Input>().PointerPosition());
}

Ref<ISortingInput2D> InputManager::GetClickTargetAt(Vec2 screenPoint) {
    return GetClickTargetAmong(HitTest(screenPoint));
}

Ref<ISortingInput2D> InputManager::GetClickTargetAmong(const std::vector<Hit>& hits) {
    std::optional<InputObjectDeepInfo> toBeat = FindRearmostUI(hits);
    Ref<ISortingInput2D> best;
    for (const Hit& hit : hits) {
        // The hits of a press were taken before the controls heard of it, and what they did may have
        // hidden or destroyed a sprite since.
        const bool takesTaps = hit.kind == HitKind::HitBox && hit.node && hit.node->IsActiveInTree();
        const auto candidate = takesTaps ? hit.node->Get<ISortingInput2D>() : nullptr;
        if (!candidate)
            continue;
        const InputObjectDeepInfo place = candidate->GetDeepInfo();
        // The comparison is strict, so on a tie the earlier hit stays. Within one layer, UI at
        // order 5 and depth 1 stops a sprite at order 5 and depth 0, but not one at order 6.
        if (!toBeat || InputObjectDeepInfo::IsBigger(place, *toBeat)) {
            best = candidate;
            toBeat = place;
        }
    }
    return best;
}

void InputManager::OnUpdate() {
    const Input& input = App::Get<Input>();
    // The three tests don't exclude each other: a frame that holds both a press and a release runs
    // both, in this order.
    if (input.WasPressed())
        Press(input.PointerPosition());
    if (input.IsHeld())
        Hold(input.PointerPosition());
    if (input.WasReleased())
        Release();
}

void InputManager::Press(Vec2 pointer) {
    IsMouseDown = true;
    MouseDownPosition = pointer;
    onClick();
    onPress(true);

    // Taken from the screen as it stood at the press: a popup that a control closed in this frame still
    // stands between the tap and the world.
    m_CurrentClickTarget = GetClickTargetAmong(App::Get<PointerDispatcher>().HitsAtPress());
    if (m_CurrentClickTarget) {
        m_GetClickTargetTime = RealSeconds();
        m_CurrentClickTarget->OnDown();
    }

    MAudioManager::Instance().PlaySound(kClickSound);
    if (auto* observer = App::Find<TapObserver>())
        observer->OnTap();
}

void InputManager::Hold(Vec2 pointer) {
    // A press from before this manager existed has no start to measure a drag from.
    if (!IsMouseDown)
        return;
    DragDelta = pointer - MouseDownPosition;
    // A move of (1, 0) has length 1 and starts nothing; (1, 1) does. Once begun, the drag goes on
    // even if the pointer returns.
    if (!HasSendDragStartEvent_ && glm::length(DragDelta) > DRAG_EVENT_THRESHOLD) {
        HasSendDragStartEvent_ = true;
        onDragStart();
    }
    if (HasSendDragStartEvent_)
        onDragUpdate(DragDelta);

    if (m_CurrentClickTarget)
        return;
    // With no press time, `Release` gives a target found here `OnUp` but not `OnClick`.
    m_GetClickTargetTime.reset();
    m_CurrentClickTarget = GetClickTarget();
    if (m_CurrentClickTarget)
        m_CurrentClickTarget->OnOver();
}

void InputManager::Release() {
    // Listeners run before the state is cleared, so they can still read `MouseDownPosition`.
    if (HasSendDragStartEvent_)
        onDragComplete();
    if (IsMouseDown)
        onPress(false);
    IsMouseDown = false;
    HasSendDragStartEvent_ = false;
    MouseDownPosition = {0, 0};

    // Both members are emptied before the calls below, so a handler that throws leaves no old
    // target behind.
    const Ref<ISortingInput2D> target = std::exchange(m_CurrentClickTarget, {});
    const std::optional<double> pressTime = std::exchange(m_GetClickTargetTime, {});
    if (target)
        target->OnUp();
    if (target && pressTime && RealSeconds() - *pressTime <= kLongestClickSeconds)
        target->OnClick();
}

} // namespace quorin
