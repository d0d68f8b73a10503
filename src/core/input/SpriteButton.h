#pragma once

#include "core/base/GameBase.h"
#include "core/input/ISortingInput2D.h"

#include <optional>

namespace quorin {

/// Port: the swipe that moves the camera across the hall.
class SceneSwipe {
public:
    virtual ~SceneSwipe() = default;

    virtual bool IsDragging() = 0;
};

/// A button in the world. Its node needs a `HitBox`.
///
/// Among other buttons it stands where its outermost sorting group does; without one, at the layer and order
/// that it is given, or else at those of the sprite on its node.
class SpriteButton : public GameBase, public ISortingInput2D {
public:
    InputObjectDeepInfo GetDeepInfo() const override;
    void SetLayer(SortingLayer layer) { m_LayerName = layer; }
    void SetOrder(int order) { m_Order = order; }
    void SetDepth(int depth) { m_Depth = depth; }

    /// Does nothing while the hall is being swiped.
    void OnClick() override;
    void OnOver() override { onOver(); }

    /// Ends after the next click, which it looks for every `checkDeltaTime` game seconds.
    Routine IWaitUntilClick(float checkDeltaTime = 0);

    static bool IsDragingScene();

    Signal<> onClick;
    Signal<> onOver;

protected:
    void OnStart() override;

private:
    FIELDS(m_LayerName, m_Order, m_Depth)

    std::optional<SortingLayer> m_LayerName;
    std::optional<int> m_Order;
    int m_Depth = 0;
    bool m_WaitUntilClickFlag = false;
};

} // namespace quorin
