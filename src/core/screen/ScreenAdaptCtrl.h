#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Sits on a root canvas and records, once, how the screen differs from the reference layout.
/// The canvas itself keeps the whole layout visible.
class ScreenAdaptCtrl : public Component {
public:
    struct Facts {
        static Facts Measure(Vec2 screen, Vec2 reference);

        bool IsNotch() const { return ScreenAspect <= 0.5f; }

        bool IsPad = false;
        float ScreenAspect = 0;
        /// Of a layout that is to fill the screen, and its size in canvas units.
        Vec2 FullScreenScale{};
        Vec2 FullScreenSize{};
    };

    /// All zero until a `ScreenAdaptCtrl` has started.
    static const Facts& Current();

private:
    void OnStart() override;
};

} // namespace quorin
