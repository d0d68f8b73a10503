#include "ui/popups/PopupBackKey.h"

#include "engine/draw/Camera.h"
#include "engine/draw/HitTest.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

namespace quorin {
namespace {

/// True when a tap at the middle of the button would land on it, and not on a tutorial's mask above it.
bool CanBeTapped(const UIButton& button) {
    const Node& node = button.GetNode();
    if (!node.IsActiveInTree() || !button.IsInteractable())
        return false;
    const std::vector<Hit> hits = HitTest(Camera::WorldToScreen(node.GetWorldRect().Center()));
    return !hits.empty() && hits.front().node && hits.front().node->IsWithin(node);
}

Ref<UIButton> TopmostCloseButton(bool& anyOpen) {
    if (const Ref<StackPopBase> stacked = StackPopManager::Instance().HandingStackPop()) {
        anyOpen = true;
        return stacked->GetCloseButton();
    }
    if (const Ref<PopBase> shown = PopManager::Instance().GetShownPop(); shown && shown->IsOpening()) {
        anyOpen = true;
        return shown->GetCloseButton();
    }
    return {};
}

} // namespace

bool CloseTopmostPopupByBackKey() {
    bool anyOpen = false;
    const Ref<UIButton> close = TopmostCloseButton(anyOpen);
    if (close && CanBeTapped(*close))
        close->Click();
    return anyOpen;
}

} // namespace quorin
