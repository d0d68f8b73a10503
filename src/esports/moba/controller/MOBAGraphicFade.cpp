/*
 * Fades the drawables under a node by tweening one factor between 0 and 1 and painting each from a
 * colour snapshot taken at the call.
 */
#include "esports/moba/controller/MOBAGraphicFade.h"

#include "engine/draw/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

namespace quorin {

namespace {

constexpr Vec3 kOutOfSight{10000, 10000, 0};

} // namespace

void MOBAGraphicFade::TurnGraphicAlphaIncludeSkeleton(bool isOn, Ref<Node> root, float turnTime) {
    if (!root)
        return;
    // Read before the move below, because the tween's start puts the root back here.
    const Vec3 rest = root->GetLocalPosition();
    if (!root->IsActive()) {
        root->SetLocalPosition(kOutOfSight);
        root->SetActive(true);
    }
    struct Shade {
        Ref<Drawable> drawable;
        Color colour;
    };
    std::vector<Shade> shades;
    for (const Ref<Drawable>& drawable : root->GetAllInChildren<Drawable>(Search::All))
        shades.push_back({drawable, drawable->GetColor()});
    const auto paint = [shades](float value) {
        const float t = std::clamp(value, 0.0f, 1.0f);
        for (const Shade& shade : shades) {
            if (!shade.drawable)
                continue;
            // At t = 0.5 a colour of (0.2, 0.4, 1, 0.8) is painted as (0.6, 0.7, 1, 0.4).
            const Color& c = shade.colour;
            shade.drawable->SetColor({1 + (c.r - 1) * t, 1 + (c.g - 1) * t, 1 + (c.b - 1) * t, c.a * t});
        }
    };
    // Paints the starting value at once, so the look is right before the tween's first step.
    paint(isOn ? 0.0f : 1.0f);
    Tweens::Float(*root, isOn ? 0.0f : 1.0f, isOn ? 1.0f : 0.0f, turnTime, Callback<float>::Unowned(paint))
        .SetEase(Ease::Linear)
        .OnStart(Callback<>::Unowned([root, rest] {
            if (root)
                root->SetLocalPosition(rest);
        }));
}

} // namespace quorin
