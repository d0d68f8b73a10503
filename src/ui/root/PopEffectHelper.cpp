/*
 * Animates a popup's scale with an overshooting ease: the fast form ends at scale 1, the slow one
 * at the scale it found.
 */
#include "ui/root/PopEffectHelper.h"

#include "engine/tween/Tweens.h"

namespace quorin {

void PopEffectHelper::SetPopTweeningFast(Node& node, Callback<> onComplete) {
    node.SetScale(0.8f);
    Tweens::Scale(node, 1.f, 0.1f).SetEase(Ease::OutBack).OnComplete(std::move(onComplete));
}

void PopEffectHelper::SetPopTweening(Node& node, Callback<> onComplete) {
    constexpr Vec2 kOutOfSight{10000, 0};
    // Saved before the node is moved away; OnStart puts it back, so nothing shows during the
    // delay.
    const Vec3 position = node.GetLocalPosition();
    const Vec2 scale = node.GetScale();
    node.SetPosition(kOutOfSight);
    node.SetScale(0.1f);
    Tweens::Scale(node, scale, 0.5f)
        .SetDelay(0.06f)
        .SetEase(Ease::OutBack)
        .OnStart({node, [&node, position] { node.SetLocalPosition(position); }})
        .OnComplete(std::move(onComplete));
}

} // namespace quorin
