/*
 * Puts the guide manager, the idle hints and the save behind the small ports through which other
 * code asks about guidance. The state and progress adapters look the manager up on each call and
 * cope with its absence, so they can be provided before it exists. The hint adapter reports what
 * the player did to WeakGuideMgr, and the tap observer hides a hint while a subbranch is open.
 */
#include "app/wiring/Wiring.h"
#include "characters/base/BubblesNode.h"
#include "core/input/InputManager.h"
#include "guide/hints/WeakGuideMgr.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "hall/floor/DropAwardNode.h"
#include "save/GameDataManager.h"
#include "screens/menu/MenuHints.h"
#include "ui/root/GuideState.h"
#include "ui/widgets/text/DialogueBox.h"

#include <memory>

namespace quorin {

namespace {

// Without a manager there is no guiding, no hand to hide and no area to keep clear.
class ManagedGuideState final : public GuideState {
    bool IsGuiding() const override {
        const Ref<GuideManager> manager = GuideManager::Find();
        return manager && manager->IsGuiding();
    }
    void HideHand() override {
        if (const Ref<GuideManager> manager = GuideManager::Find(); manager && manager->GetHandTips())
            manager->GetHandTips()->HideHandTipClick();
    }
    // Collects the world rectangles that the guide occupies or points at, up to three: the
    // speaking character's dialogue box, the visible text tip and the hand's target. A part that
    // is absent or idle adds nothing, so the list may be empty.
    std::vector<Rect> GetKeptClear() const override {
        std::vector<Rect> kept;
        const Ref<GuideManager> manager = GuideManager::Find();
        if (!manager)
            return kept;
        if (const Ref<AnimCharacterTips> guide = manager->GetCharacterTips(); guide && guide->IsSpeaking())
            kept.push_back(guide->GetDialogueBox()->GetNode().GetWorldRect());
        if (const Ref<GuideTextTips> tip = manager->GetTextTips(); tip && tip->GetNode().IsActiveInTree())
            kept.push_back(tip->GetNode().GetWorldRect());
        // The rectangle is that of the area pointed at, not of the hand, and there is none while
        // the hand points nowhere.
        if (const Ref<GuideHandTips> hand = manager->GetHandTips())
            if (const std::optional<Rect> pointed = hand->GetPointedArea())
                kept.push_back(*pointed);
        return kept;
    }
};

class ManagedGuideProgress final : public GuideProgress {
    std::vector<GuideCompleteData> GetDataList() const override {
        const Ref<GuideManager> manager = GuideManager::Find();
        const GuideDataModel* model = manager ? manager->GetModel() : nullptr;
        // The model's list is preferred while there is one; until then the completed steps come
        // from the save.
        return model ? model->GetDataList() : GameDataManager::GuideUserData().GuideCompleteDatas_;
    }
};

// Only taps made while a subbranch is open hide the hint. Without the ChainStoreScreens port a tap
// does nothing.
class HintDismisser final : public TapObserver {
    void OnTap() override {
        if (const auto* stores = App::Find<ChainStoreScreens>(); stores && stores->IsSubbranchOpen())
            HideGuideHint();
    }
};

// One object answers three ports, all of them about hints shown to a player who is not being led.
class IdleHints final : public DropHint, public GameBubbleGuide, public MenuHints {
    void OnDropPickedUp() override { WeakGuideMgr::Instance().OnPlayerDid(WeakGuideType::Coin); }
    void OnGameBubbleTapped(const std::string& gameID, bool isGameLock) override {
        WeakGuideMgr::Instance().OnPlayerDid(WeakGuideType::Bubble);
        // Tapping the bubble of a locked game leads on to its menu button, except during the
        // tutorial, whose own pointers would compete with it.
        if (isGameLock && !IsTutorialRunning())
            WeakGuideMgr::Instance().MenuBtnWeakGuide(gameID);
    }
    std::optional<std::string> GetHintedGame() const override {
        return WeakGuideMgr::Instance().GetHintedLockedGame();
    }
    void ShowHand(Vec2 position, int loops) override {
        GuideManager::Instance().GetHandTips()->ShowHandTipClick(position, loops);
    }
};

void WireGuide() {
    // The three ports share this one instance, and each registration holds a reference to it.
    const auto hints = std::make_shared<IdleHints>();
    App::Provide<DropHint>(hints);
    App::Provide<GameBubbleGuide>(hints);
    App::Provide<MenuHints>(hints);
    App::Provide<GuideState>(std::make_shared<ManagedGuideState>());
    App::Provide<GuideProgress>(std::make_shared<ManagedGuideProgress>());
    App::Provide<TapObserver>(std::make_shared<HintDismisser>());
}

} // namespace

REGISTER_WIRING(Ports, WireGuide)

} // namespace quorin
