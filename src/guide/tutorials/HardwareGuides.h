#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

struct OnBagGoodsItemCountChangedArgs;

/// When the PC upgrades unlock: the upgrade screen, a benchmark, and the dig for new parts.
class CGuide_Hardware : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUnlockFunc();
    Routine OnStartGuide_Loop() override;
};

/// Once there are chips enough for a better CPU: its purchase, from the list of models.
class CGuide_Hardware2 : public BaseGuidePoint {
public:
    /// Ten chips, a CPU still at its first level, and the upgrades unlocked.
    static bool IsDue(const OnBagGoodsItemCountChangedArgs& args);

private:
    void OnEnable() override;
    void OnBagGoodsItemCountChanged(const OnBagGoodsItemCountChangedArgs& args);
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
