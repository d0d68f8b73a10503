#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

struct OnPopStateChangedArgs;

/// The first tournament: enter it, start its first stage and watch the match, once, the first time the
/// choice of tournaments opens.
class CGuide_ESportsMatch : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopStateChanged(const OnPopStateChangedArgs& args);
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
