/*
 * Adjusts single nodes to the shape of the device: scale, notch offset, camera size and tap
 * handling. The scaler recomputes from a stored base at every enabling or change of match, while
 * the notch offset adds to the current values and so needs a flag. The camera waits for the game
 * to be initialised before it asks whether this is a pad.
 */
#include "ui/tools/ScreenAdapters.h"

#include "core/lifecycle/GameLifecycle.h"
#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Register.h"
#include "ui/root/UIManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(SceneObjectAdaptScaler)
REGISTER_COMPONENT(RtAnchorOffseter)
REGISTER_COMPONENT(CameraSizeAdapter)
REGISTER_COMPONENT(RaycastTargetOff)

void SceneObjectAdaptScaler::SetMatch(float match) {
    Match_ = match;
    Adapt();
}

void SceneObjectAdaptScaler::OnBuilt() {
    GameBase::OnBuilt();
    // Kept from before the first `Adapt`, so that repeated calls scale the original size and do
    // not build on each other.
    ScaleBase_ = GetNode().GetScale();
}

void SceneObjectAdaptScaler::Adapt() {
    const Vec2 ratio = App::Get<Screen>().GetSize() / ReferenceResolution_;
    const float match = std::clamp(Match_, 0.f, 1.f);
    // With a screen twice the reference width, the same height and a match of 0.5, the factors are
    // 1.5 across and 0.75 down. Keeping the aspect blends them into 1.125 for both axes.
    const Vec2 scale =
        ScaleBase_ * Vec2(std::lerp(1.f, ratio.x / ratio.y, match), std::lerp(ratio.y / ratio.x, 1.f, match));
    GetNode().SetScale(KeepAspect_ ? Vec2(std::lerp(scale.x, scale.y, match)) : scale);
}

void RtAnchorOffseter::OnEnable() {
    // The notch is tested first, so the flag is set only when the offset is really applied.
    // Without the flag every enabling would shift the rectangle further.
    if (!UIManager::IsNotch() || std::exchange(IsOffseted_, true))
        return;
    Node& node = GetNode();
    node.SetAnchoredPosition(node.GetAnchoredPosition() + NotchAnchorPosOffset_);
    node.SetSizeDelta(node.GetSizeDelta() + NotchAnchorSizeOffset_);
}

void CameraSizeAdapter::SetSize(float halfHeight) const {
    GetNode().Get<Camera>()->SetHalfHeight(halfHeight);
}

Routine CameraSizeAdapter::WidenOnPad() {
    constexpr float kWideHalfHeight = 6;
    co_await WaitUntil(&GameLifecycle::IsGameInied);
    // On other screens the camera keeps the size it has.
    if (UIManager::IsPad())
        SetSize(kWideHalfHeight);
}

void RaycastTargetOff::OnStart() {
    if (const Ref<Graphic> graphic = GetNode().Get<Graphic>())
        graphic->SetTakesTaps(false);
}

} // namespace quorin
