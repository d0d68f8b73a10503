#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

struct OnESportsMatchCompleteArgs;

/// Once the second tournament is won: from the ladder's button to the first challenge.
class CGuide_MOBALadder : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnMatchComplete(const OnESportsMatchCompleteArgs& args);
    void OnWingFocus();
    Routine OnStartGuide_Loop() override;
};

/// After the first ladder match: from the ladder's button to the rune page and a rune's level-up.
class CGuide_MOBADebris : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnGameViewClosed();
    Routine OnStartGuide_Loop() override;

    bool m_Subscribed = false;
};

} // namespace quorin
