/*
 * Measures the screen against the reference size when the component starts and puts the result
 * into the `Facts` shared through `App`. Readers get them from `Current()`; a later change of
 * screen size is not followed here.
 */
#include "core/screen/ScreenAdaptCtrl.h"

#include "core/log/Log.h"
#include "engine/base/App.h"
#include "engine/draw/Screen.h"
#include "engine/host/Device.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(ScreenAdaptCtrl)

ScreenAdaptCtrl::Facts ScreenAdaptCtrl::Facts::Measure(Vec2 screen, Vec2 reference) {
    constexpr float kLongestPad = 1.7f;

    const float aspect = screen.x / screen.y;
    const bool isNarrower = aspect < reference.x / reference.y;
    // With a reference of 1000x2000, a screen of 1500x2000 gives scale 1.5 and a full size of
    // 1500x3000. A narrower screen keeps 1.
    const float scale = isNarrower ? 1 : screen.x / (screen.y / reference.y * reference.x);
    // Longer side over shorter, so orientation does not matter: 2048x1536 gives 1.33, a pad;
    // 1920x1080 gives 1.78, not one.
    return {.IsPad = std::max(screen.x, screen.y) / std::min(screen.x, screen.y) <= kLongestPad,
            .ScreenAspect = aspect,
            .FullScreenScale = Vec2(scale),
            .FullScreenSize = reference * scale};
}

const ScreenAdaptCtrl::Facts& ScreenAdaptCtrl::Current() {
    return App::Get<Facts>();
}

void ScreenAdaptCtrl::OnStart() {
    LogInfo("{}", App::Get<Device>().Model());
    App::Get<Facts>() = Facts::Measure(App::Get<Screen>().GetSize(), kReferenceSize);
    Log::i(Format("适配 is ipad {0}", Current().IsPad ? "True" : "False"));
}

} // namespace quorin
