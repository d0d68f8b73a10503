#pragma once

#include "engine/scene/Routine.h"
#include "guide/GuideGroupType.h"
#include "ui/root/ScreenNames.h"

#include <functional>

namespace quorin {

/// Holds a tutorial back until the player is in the cafe and busy with nothing else.
class CGuideHelper {
public:
    /// Asked every frame. It may outlive its caller, so it captures only values and Refs.
    using WaitIf = std::function<bool()>;

    /// A second call for the same tutorial replaces the first.
    static void CheckAndReadyToGuide(GuideGroupType guide, bool noPop, WaitIf waitIf = {});
    static Routine ICheckAndReadyToGuide(GuideGroupType guide, bool noPop, WaitIf waitIf = {});
    /// Ends at once if there is no main view yet.
    static Routine IWaitUntilMainViewOpen(bool noPop, WaitIf waitIf = {});

    static Routine IWaitUntilNoPop();
    /// Until that popup is open.
    static Routine IWaitUntilGetPop(PopName popName);

    static bool IsAnyPopShown();
};

} // namespace quorin
