/*
 * Visual helpers that write straight to the drawable, image or animator they are given and keep no
 * state. CopyFlyToTarget is the one that takes time: it ranks its copy with HighestOrderAround and
 * LiftToOrder, then leaves a tween sequence to animate and finally destroy it.
 */
#include "core/effects/ImageEffects.h"

#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/tools/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace quorin {
namespace {

constexpr int kFullChannel = 255;

/// Of all that is sorted below the node, and of the canvases that it lies on.
int HighestOrderAround(Node& node) {
    int highest = 0;
    for (const auto& sortable : node.GetAllInChildren<Sortable>())
        highest = std::max(highest, sortable->GetOrder());
    // The climb starts at the node itself, so its own canvas counts too. As the search began at 0,
    // negative orders never win.
    for (Ref<Node> above = node; above; above = above->GetParent()) {
        if (const auto canvas = above->Get<Canvas>())
            highest = std::max(highest, canvas->GetOrder());
    }
    return highest;
}

void LiftToOrder(Node& node, int order) {
    Canvas& canvas = node.GetOrAdd<Canvas>();
    canvas.SetOwnOrder(true);
    canvas.SetLayer(SortingLayer::UI);
    canvas.SetOrder(order);
}

} // namespace

void SetSprite(const Ref<Image>& image, std::string_view name) {
    if (!image || name.empty())
        return;
    if (const Sprite* sprite = App::Get<Assets>().FindSprite(name))
        image->SetSprite(sprite);
    else
        LLog::e("AssetBundle", Format("Missing sprite \"{0}\"", name));
}

void SetAlpha255(Drawable& drawable, int alpha) {
    // The cast comes before the division, since dividing whole numbers would give 0 for everything
    // below 255: 51 becomes 0.2, and 300 is clamped to 1.
    drawable.SetAlpha(static_cast<float>(std::clamp(alpha, 0, kFullChannel)) / kFullChannel);
}

void SetColor255(Drawable& drawable, int r, int g, int b, int a) {
    drawable.SetColor(Tools::GetColor255(r, g, b, a));
}

void SetColorHex(Drawable& drawable, std::string_view html) {
    drawable.SetColor(Tools::GetColorHex(html));
}

void PlayLastFrame(const Ref<Animator>& animator) {
    if (animator)
        animator->Play(animator->GetStateName(), Animator::kAnyLayer, 1);
}

Color SetRandomColor(Image& image) {
    constexpr float kDarkestChannel = 200.f / kFullChannel;
    std::vector<float> channels;
    // One channel is full, one is 200/255 (about 0.78) and one lies between; the random insert
    // index varies which of red, green and blue gets which.
    for (const float value : {RandomRange(kDarkestChannel, 1.f), 1.f, kDarkestChannel})
        channels.insert(channels.begin() + RandomRange(0, static_cast<int>(channels.size()) + 1), value);
    image.SetColor({channels[0], channels[1], channels[2]});
    return image.GetColor();
}

void CopyFlyToTarget(const Image& image, const Ref<Node>& flyTo, const Ref<Node>& traceLayer, float duration,
                     Callback<> onComplete) {
    constexpr float kResizeShare = 0.1f;
    constexpr float kFlightShare = 0.8f;
    if (!flyTo)
        return LLog::e("Fly Target", "没有目标");

    const Node& source = image.GetNode();
    // One above the highest order found, so 7 gives 8; measured before the copy exists.
    const int order = HighestOrderAround(traceLayer ? *traceLayer : *flyTo) + 1;
    Node& copy = Clone(source, source.GetParent());
    copy.SetPosition(source.GetPosition());
    LiftToOrder(copy, order);

    // Remembered before the halving, because the first tween grows the copy back to this scale.
    const Vec2 fullScale = copy.GetScale();
    copy.SetScale(fullScale / 2.f);
    const auto finish = [&copy, onComplete = std::move(onComplete)] {
        copy.Destroy();
        onComplete();
    };
    // The shares add up to the whole duration: 2 seconds give 0.2 growing, 1.6 flying and 0.2
    // shrinking. The target's position is read once, here, so a target that moves later is not
    // followed.
    Tweens::NewSequence(copy)
        .Append(Tweens::Scale(copy, fullScale, duration * kResizeShare))
        .Append(Tweens::Move(copy, flyTo->GetPosition(), duration * kFlightShare))
        .Append(Tweens::Scale(copy, 0.f, duration * kResizeShare))
        .OnComplete({&copy, finish});
}

} // namespace quorin
