#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace quorin {

class BaseSceneNode;

enum class SceneDragStateEnum {
    Nil,
    /// The finger has not gone far enough to tell the axis.
    Ready,
    DragingHorizontal,
    DragingVertical,
    ReleasingHorizontal,
    ReleasingVertical
};

/// Turns a drag over the scene into a slide of the camera to the next area. The main view owns one.
class ScenesNavigation : public Object {
public:
    /// Whether the navigation that is listening has a swipe under way.
    static bool IsAnyDraging();

    void AddListener();
    void RemoveListener();

    void OnDragStart();
    /// `delta` is the way from the press, in screen pixels.
    void OnDragUpdate(Vec2 delta);
    void OnDragComplete();

    static bool IsAllowDrag();
    static void SetDragEnable(bool enable);
    void ResetDrag();
    bool IsDraging() const { return DragState_ != SceneDragStateEnum::Nil; }

private:
    bool IsReleasing() const;
    bool IsHorizontal() const;
    void MoveCamera(Vec2 delta);

    Vec2 Delta_{0, 0};
    SceneDragStateEnum DragState_ = SceneDragStateEnum::Nil;
    Tween DeltaLerpTween_;
    Ref<BaseSceneNode> SceneWhenDratStart_;
};

/// The glide to a neighbouring area that the HUD's arrows start.
class ScenesNavHelper {
public:
    enum class Direction { Left, Right };

    static Ref<BaseSceneNode> Get(const Ref<BaseSceneNode>& from, Direction dir);
    /// Ignored while a glide is under way.
    static void TweenMove(Direction dir, float duration);
    static bool IsGliding();

private:
    Tween m_ActiveTween;
};

} // namespace quorin
