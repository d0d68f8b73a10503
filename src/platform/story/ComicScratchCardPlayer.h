#pragma once

#include "platform/story/StoryAct.h"

namespace quorin {

class Animator;
class ScratchSurface;

/// Waits for the player to rub the card open, and celebrates.
class ComicScratchCardPlayer : public StoryAct {
private:
    FIELDS(m_Animator, m_Easer)

    static constexpr std::string_view c_Easer = "Easer";

    Routine Perform() override;
    Routine HintUntilRubbed();

    Ref<Animator> m_Animator;
    Ref<ScratchSurface> m_Easer;
    bool m_IsRubbedOpen = false;
};

} // namespace quorin
