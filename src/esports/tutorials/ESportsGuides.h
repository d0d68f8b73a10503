#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

struct OnESportsMatchCompleteArgs;

/// Shows a new team owner round the wing: build the replay corner, train a member and speed him up with an
/// item, then level a member up.
class CGuide_ESports : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnUnlockESports();
    Routine OnStartGuide_Loop() override;
    static void Grant(const std::string& configID);
};

/// Shows the free sponsor after the first tournament is won.
class CGuide_Sponsor : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnMatchComplete(const OnESportsMatchCompleteArgs& args);
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
