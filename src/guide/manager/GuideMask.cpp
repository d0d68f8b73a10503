/*
 * Fades the mask over the game and lifts chosen nodes above it through their drawing order. Lifted
 * nodes are kept in one list, so that hiding the mask, or an explicit cancel, can give them their
 * own order back. Both toggles first complete the fade in progress, so that two tweens do not
 * drive the alpha at once.
 */
#include "guide/manager/GuideMask.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "guide/manager/BaseGuidePoint.h"
#include "ui/tools/SortingOrderLayerTool.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(BaseGuideMask)
REGISTER_COMPONENT(GuideMask)

void BaseGuideMask::SetHighlights(const std::vector<Ref<Node>>& targets, bool isHighlight) {
    for (const Ref<Node>& target : targets)
        SetHighlight(target, isHighlight);
}

void GuideMask::ToggleMaskVisible(bool visible) {
    constexpr float kFadeSeconds = 0.5f;
    // An earlier fade out must end before the node is switched on below, because its completion
    // switches the node off.
    FadeTween_.Complete();
    if (visible) {
        GetNode().SetActive(true);
        Canvas_->SetAlpha(0);
        FadeTween_ = Tweens::Fade(*Canvas_, 1, kFadeSeconds);
        return;
    }
    // From full, even if a script has just made the mask clear.
    Canvas_->SetAlpha(1);
    FadeTween_ =
        Tweens::Fade(*Canvas_, 0, kFadeSeconds).OnComplete({this, [this] { GetNode().SetActive(false); }});
    CancelHighlights();
}

void GuideMask::ToggleMaskColor(bool isClear) {
    FadeTween_.Complete();
    Canvas_->SetAlpha(isClear ? 0 : 1);
}

void GuideMask::SetTarget(BaseGuidePoint& target) {
    SetHighlight(target.GetNode(), true);
}

void GuideMask::SetHighlight(const Ref<Node>& target, bool isHighlight) {
    if (!target)
        return;
    if (isHighlight) {
        // With the parent's canvas at order 10 the node gets 11, and without a canvas it gets 1.
        SortingOrderLayerTool::ForceSetOrder(target, LayerOrderBase() + 1);
        HightLightings_.push_back(target);
    } else if (const auto lifted = std::ranges::find(HightLightings_, target);
               lifted != HightLightings_.end()) {
        // Reached only for a node in the list, so lowering one that was not lifted changes
        // nothing.
        SortingOrderLayerTool::ResetOrder(target);
        HightLightings_.erase(lifted);
    }
}

void GuideMask::CancelHighlights() {
    for (const Ref<Node>& lifted : std::exchange(HightLightings_, {}))
        SortingOrderLayerTool::ResetOrder(lifted);
}

int GuideMask::LayerOrderBase() const {
    const Ref<Canvas> canvas = HighlightParent_->Get<Canvas>();
    return canvas ? canvas->GetOrder() : 0;
}

} // namespace quorin
