#pragma once

#include "core/base/GameBase.h"
#include "ui/root/ScreenNames.h"

#include <optional>

namespace quorin {

class BaseSceneNode;

struct OnSceneNodeFocusedArgs {
    Ref<BaseSceneNode> sceneNode;
};

/// One of the areas that lie side by side in the main view. The view's template names its neighbours.
class BaseSceneNode : public GameBase {
public:
    /// The area that has the camera; empty until one has had it.
    static Ref<BaseSceneNode> CurrentFocusNode();
    /// The camera keeps its depth.
    static void SetCameraFocus(Vec2 targetPos);
    /// Brings the camera back to the current area.
    static void SetCameraFocus();
    /// One step of a swipe: the camera goes `lerp` of the way, and at either end that area takes the focus.
    static void Move(const Ref<BaseSceneNode>& from, const Ref<BaseSceneNode>& to, float lerp);

    /// The stretch of the world that the area of the open main view around a point covers: from halfway to
    /// its left neighbour to halfway to its right one, the whole height. Nothing while the main view is shut.
    static std::optional<Rect> SpanAround(Vec2 worldPoint);

    /// Makes two areas neighbours, for one that the view's template does not hold.
    static void Adjoin(BaseSceneNode& left, BaseSceneNode& right) {
        left.m_Right = right;
        right.m_Left = left;
    }

    void Focus();

    Ref<BaseSceneNode> Left() const { return m_Left; }
    Ref<BaseSceneNode> Right() const { return m_Right; }
    Ref<BaseSceneNode> Top() const { return m_Top; }
    Ref<BaseSceneNode> Bottom() const { return m_Bottom; }
    void SetRight(const Ref<BaseSceneNode>& area) { m_Right = area; }
    virtual GameViewSceneType ViewType() const = 0;

protected:
    /// When the camera settles here, also again after a swipe that sprang back.
    virtual void OnFocus() {}
    /// At every step of a swipe that leads away.
    virtual void LoseFocust() {}
    virtual bool CanFocusThis() { return true; }

private:
    FIELDS(m_Left, m_Right, m_Top, m_Bottom)

    OptionalRef<BaseSceneNode> m_Left;
    OptionalRef<BaseSceneNode> m_Right;
    OptionalRef<BaseSceneNode> m_Top;
    OptionalRef<BaseSceneNode> m_Bottom;
    /// A swipe has begun to lead away from the area that still has the focus.
    bool m_LeavingFocus = false;
};

} // namespace quorin
