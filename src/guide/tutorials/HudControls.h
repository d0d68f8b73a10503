#pragma once

#include "guide/manager/CGuideHelper.h"
#include "ui/buttons/UIButton.h"
#include "ui/views/GameViewManager.h"

namespace quorin {

/// The control of a HUD button; empty while that is not shown.
template <class HudButton>
Ref<UIButton> ButtonOf() {
    const auto instance = HudButton::Instance();
    return instance ? Ref(instance->GetButton()) : nullptr;
}

inline bool IsViewOpen(GameViewName name) {
    const Ref<GameViewBase> view = GameViewManager::Instance().GetActive(name);
    return view && view->IsOpen();
}

/// Asks for a tutorial that begins on a HUD button, as soon as the player has that button before him.
template <class HudButton>
void RequestGuideAt(GuideGroupType guide) {
    CGuideHelper::CheckAndReadyToGuide(
        guide, true, [] { return !HudButton::Instance() || IsViewOpen(GameViewName::GameView_Outside); });
}

} // namespace quorin
