#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Geometry.h"

namespace quorin {

/// Rescales its node by how far the screen's shape is from the reference.
class SceneObjectAdaptScaler : public GameBase {
public:
    /// 0 keeps the proportions of the width, 1 those of the height.
    void SetMatch(float match);

private:
    FIELDS(ReferenceResolution_, Match_, KeepAspect_)

    void OnBuilt() override;
    void OnEnable() override { Adapt(); }
    void Adapt();

    Vec2 ReferenceResolution_ = kReferenceSize;
    float Match_ = 0;
    bool KeepAspect_ = true;
    Vec2 ScaleBase_{1, 1};
};

/// Moves and resizes its rectangle, once, on a screen with a notch.
class RtAnchorOffseter : public GameBase {
private:
    FIELDS(NotchAnchorPosOffset_, NotchAnchorSizeOffset_, IsOffseted_)

    void OnEnable() override;

    Vec2 NotchAnchorPosOffset_{0, 0};
    Vec2 NotchAnchorSizeOffset_{0, 0};
    bool IsOffseted_ = false;
};

/// Widens the view of the camera on its node on a pad, once the game is initialised.
class CameraSizeAdapter : public Component {
public:
    void SetSize(float halfHeight) const;

private:
    void OnStart() override { StartRoutine(WidenOnPad()); }
    Routine WidenOnPad();
};

/// Lets taps pass through the graphic on its node.
class RaycastTargetOff : public Component {
private:
    void OnStart() override;
};

} // namespace quorin
