#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

/// On ChengDu's rival-store map: the first rival challenged, its duel prepared and fought, and the beaten
/// store bought. A player who has beaten more than one store is past it; one who has beaten the first
/// and not bought it goes straight to the purchase.
class CGuide_Subbranch3 : public BaseGuidePoint {
private:
    void OnEnable() override;
    Routine OnStartGuide_Loop() override;
    Routine BuyTheStore();

    bool isPkWin = false;
};

/// Once ChengDu's second floor stands: the double income, with its first period free.
class CGuide_Subbranch4 : public BaseGuidePoint {
private:
    void OnEnable() override;
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
