#pragma once

#include "platform/story/StoryAct.h"

namespace quorin {

class Animator;
class Button;

/// One panel of the comic.
struct ComicPlayerInfo {
    FIELDS(stateName, needClickNext)

    /// The animator's state that brings the panel in. Its length is the time to read it.
    std::string stateName;
    bool needClickNext = false;
};

/// Shows the comic panel by panel.
class ComicPlayer : public StoryAct {
private:
    FIELDS(m_ComicInfos, m_Animator, m_ClickTrigger)

    Routine Perform() override;
    Routine WaitForTap();

    std::vector<ComicPlayerInfo> m_ComicInfos;
    Ref<Animator> m_Animator;
    Ref<Button> m_ClickTrigger;
    bool m_WasTapped = false;
};

} // namespace quorin
