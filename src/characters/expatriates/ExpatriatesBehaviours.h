#pragma once

#include "engine/animation/StateScript.h"
#include "engine/scene/Routine.h"

namespace quorin {

class ExpatriatesNode;

/// Comes in, waits for a tap, and leaves when the popup that it opens is closed.
class Expatriates_Born : public StateScript {
    void OnEnter(Animator& animator) override;
    void OnExit(Animator& animator) override;

    Routine Work();
    void OpenPopup();
    void Dismiss();

    Ref<ExpatriatesNode> Expatriates_;
    RoutineHandle m_Work;
};

class Expatriates_Exit : public StateScript {
    void OnEnter(Animator& animator) override;

    static Routine WalkOut(Ref<ExpatriatesNode> visitor);
};

} // namespace quorin
