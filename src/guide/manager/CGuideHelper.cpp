/*
 * Delays a tutorial until the main view is open and other business is done, then queues it with
 * GuideManager. The whole wait runs as a coroutine named after the tutorial, and its parts can
 * also be awaited singly.
 */
#include "guide/manager/CGuideHelper.h"

#include "core/timers/CoroutineManager.h"
#include "guide/manager/GuideManager.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/GameViewManager.h"

namespace quorin {

void CGuideHelper::CheckAndReadyToGuide(GuideGroupType guide, bool noPop, WaitIf waitIf) {
    CoroutineManager::Instance().AddCoroutine(EnumName(guide) + "_CheckAndReadyToGuide",
                                              ICheckAndReadyToGuide(guide, noPop, std::move(waitIf)));
}

Routine CGuideHelper::ICheckAndReadyToGuide(GuideGroupType guide, bool noPop, WaitIf waitIf) {
    co_await IWaitUntilMainViewOpen(noPop, std::move(waitIf));
    GuideManager::Instance().StartGuide(guide);
}

Routine CGuideHelper::IWaitUntilMainViewOpen(bool noPop, WaitIf waitIf) {
    const Ref<GameViewBase> mainView = GameViewManager::Instance().GetActive(GameViewName::GameView_Main);
    // With no view to wait for, ICheckAndReadyToGuide goes straight on to StartGuide.
    if (!mainView)
        co_return;
    co_await WaitFrame();
    // A queued tutorial counts too: it may leave the player on another screen.
    co_await WaitWhile([&] {
        // Evaluated ahead of the other conditions, so it is asked on every check, even while the
        // view is closed.
        const bool isHeldBack = waitIf && waitIf();
        return isHeldBack || !mainView->IsOpen() || (noPop && IsAnyPopShown()) ||
               !GuideManager::Instance().IsIdle();
    });
}

Routine CGuideHelper::IWaitUntilNoPop() {
    co_await WaitWhile(&IsAnyPopShown);
}

Routine CGuideHelper::IWaitUntilGetPop(PopName popName) {
    co_await WaitUntil([popName] {
        const Ref<PopBase> popup = PopManager::Instance().GetActive(popName);
        // Being active is not enough; the popup must also be open. There is no time limit.
        return popup && popup->IsOpening();
    });
}

bool CGuideHelper::IsAnyPopShown() {
    return StackPopManager::Instance().HandingStackPop() || PopManager::Instance().HasPopOpenning();
}

} // namespace quorin
