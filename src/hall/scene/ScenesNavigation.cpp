/*
 * Turns drags into camera moves between neighbouring areas. A drag passes from Ready to one chosen
 * axis, then to a release tween that ends at the start area or its neighbour, and finally back to
 * Nil. Finger and tween both go through MoveCamera, which leaves the change of focus to
 * BaseSceneNode::Move. The helper at the end glides to a neighbour without a finger, and swipes
 * are refused while it plays.
 */
#include "hall/scene/ScenesNavigation.h"

#include "core/input/InputManager.h"
#include "engine/tween/Tweens.h"
#include "hall/scene/BaseSceneNode.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

#include <cmath>

namespace quorin {

namespace {

/// Screen pixels: after how many the axis is chosen, and how many take the camera all the way.
constexpr float kDragThreshold = 10;
constexpr float kDragLength = 300;
/// A swipe released beyond this share of the way goes on by itself.
constexpr float kCommitShare = 0.1f;
constexpr float kReleaseSeconds = 0.2f;

struct SwipeSwitchboard {
    bool dragEnable = true;
    Ref<ScenesNavigation> listening;
};

float ReleaseTarget(float dragged) {
    // The sign is kept: a drag of -60 is a fifth of the way and goes on to -300, while one of 20
    // falls short and returns to 0.
    return std::abs(dragged) / kDragLength > kCommitShare ? std::copysign(kDragLength, dragged) : 0;
}

} // namespace

bool ScenesNavigation::IsAnyDraging() {
    const Ref<ScenesNavigation>& navigation = App::Get<SwipeSwitchboard>().listening;
    return navigation && navigation->IsDraging();
}

void ScenesNavigation::AddListener() {
    InputManager& input = InputManager::Instance();
    input.onDragStart.Add(this, &ScenesNavigation::OnDragStart);
    input.onDragUpdate.Add(this, &ScenesNavigation::OnDragUpdate);
    input.onDragComplete.Add(this, &ScenesNavigation::OnDragComplete);
    App::Get<SwipeSwitchboard>().listening = this;
}

void ScenesNavigation::RemoveListener() {
    InputManager& input = InputManager::Instance();
    input.onDragStart.RemoveAllOf(this);
    input.onDragUpdate.RemoveAllOf(this);
    input.onDragComplete.RemoveAllOf(this);
    // The release of a swipe under way would never be heard.
    ResetDrag();
}

bool ScenesNavigation::IsAllowDrag() {
    // Asked at the start, on every update and on release, so a popup that opens during a swipe
    // stops the camera from following the finger.
    return App::Get<SwipeSwitchboard>().dragEnable && !ScenesNavHelper::IsGliding() &&
           !PopManager::Instance().HasPopOpenning();
}

void ScenesNavigation::SetDragEnable(bool enable) {
    App::Get<SwipeSwitchboard>().dragEnable = enable;
}

void ScenesNavigation::ResetDrag() {
    // The camera stays wherever the tween has brought it; nothing here moves it back.
    DeltaLerpTween_.Kill();
    DragState_ = SceneDragStateEnum::Nil;
}

bool ScenesNavigation::IsReleasing() const {
    return DragState_ == SceneDragStateEnum::ReleasingHorizontal ||
           DragState_ == SceneDragStateEnum::ReleasingVertical;
}

bool ScenesNavigation::IsHorizontal() const {
    return DragState_ == SceneDragStateEnum::DragingHorizontal ||
           DragState_ == SceneDragStateEnum::ReleasingHorizontal;
}

void ScenesNavigation::OnDragStart() {
    if (IsReleasing() || DragState_ == SceneDragStateEnum::Ready || !BaseSceneNode::CurrentFocusNode())
        return;
    // A drag that begins over UI belongs to that UI and not to the camera.
    if (!IsAllowDrag() || !UIManager::GetMouseEventUI().empty())
        return;
    DragState_ = SceneDragStateEnum::Ready;
    // Kept for the whole swipe. The focus may pass to the neighbour while the finger is still
    // down, yet the distance is still measured from this area.
    SceneWhenDratStart_ = BaseSceneNode::CurrentFocusNode();
}

void ScenesNavigation::OnDragUpdate(Vec2 delta) {
    if (!IsDraging() || IsReleasing() || !IsAllowDrag())
        return;
    if (DragState_ == SceneDragStateEnum::Ready) {
        // The delta counts from the start of the drag, as MoveCamera needs for its share of the
        // way. Until one axis passes the threshold, the camera stays still.
        const Vec2 distance = glm::abs(delta);
        if (distance.x <= kDragThreshold && distance.y <= kDragThreshold)
            return;
        // Chosen once and kept until the swipe ends: (12, 5) is horizontal, and a tie such as (12,
        // 12) is vertical.
        DragState_ = distance.x > distance.y ? SceneDragStateEnum::DragingHorizontal
                                             : SceneDragStateEnum::DragingVertical;
    }
    MoveCamera(delta);
}

void ScenesNavigation::OnDragComplete() {
    if (!IsDraging() || IsReleasing())
        return;
    // The threshold was never passed, so the camera has not moved and there is nothing to release.
    if (DragState_ == SceneDragStateEnum::Ready)
        return ResetDrag();

    // The releasing state keeps the axis, which MoveCamera still asks for at each step of the
    // tween. It also makes new drags wait until ResetDrag.
    DragState_ =
        IsHorizontal() ? SceneDragStateEnum::ReleasingHorizontal : SceneDragStateEnum::ReleasingVertical;
    // A swipe that a popup has interrupted springs back.
    const Vec3 target = IsAllowDrag() ? Vec3(ReleaseTarget(Delta_.x), ReleaseTarget(Delta_.y), 0) : Vec3(0);
    // Both axes are tweened, but MoveCamera uses the chosen one. The last step reaches the full
    // length or 0, at which Move settles the focus.
    DeltaLerpTween_ = Tweens::Vector(*this, Vec3(Delta_, 0), target, kReleaseSeconds,
                                     {this, [this](Vec3 delta) { MoveCamera(Vec2(delta)); }})
                          .OnComplete({this, &ScenesNavigation::ResetDrag});
}

void ScenesNavigation::MoveCamera(Vec2 delta) {
    Delta_ = delta;
    const Ref<BaseSceneNode> from = SceneWhenDratStart_;
    if (!from)
        return;
    // A drag to the left or down is negative and leads to the right or top neighbour: -150 puts
    // the camera halfway there.
    const float dragged = IsHorizontal() ? delta.x : delta.y;
    const Ref<BaseSceneNode> ahead = IsHorizontal() ? from->Right() : from->Top();
    const Ref<BaseSceneNode> behind = IsHorizontal() ? from->Left() : from->Bottom();
    if (const Ref<BaseSceneNode> to = dragged <= 0 ? ahead : behind)
        BaseSceneNode::Move(from, to, std::abs(dragged) / kDragLength);
    else
        // The finger may have come from the other side, where there is a neighbour.
        BaseSceneNode::Move(from, from, 0);
}

Ref<BaseSceneNode> ScenesNavHelper::Get(const Ref<BaseSceneNode>& from, Direction dir) {
    if (!from)
        return {};
    return dir == Direction::Left ? from->Left() : from->Right();
}

bool ScenesNavHelper::IsGliding() {
    return App::Get<ScenesNavHelper>().m_ActiveTween.IsPlaying();
}

void ScenesNavHelper::TweenMove(Direction dir, float duration) {
    const Ref<BaseSceneNode> from = BaseSceneNode::CurrentFocusNode();
    if (!from || IsGliding())
        return;
    // Both ends are fixed at the start, so the change of focus at the last step does not redirect
    // the glide. Without a neighbour Move does nothing, yet the tween still plays and holds off
    // swipes for its duration.
    const auto step = Callback<float>::Unowned(
        [from, to = Get(from, dir)](float lerp) { BaseSceneNode::Move(from, to, lerp); });
    App::Get<ScenesNavHelper>().m_ActiveTween =
        Tweens::Float(*from, 0, 1, duration, step).SetEase(Ease::Linear);
}

} // namespace quorin
