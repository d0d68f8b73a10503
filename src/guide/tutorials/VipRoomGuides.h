#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

/// The VIP room's idle income. Opening the room asks for this tutorial and then for the two below.
class CGuide_VipRoom : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnUnlockVIPRoom();
    Routine OnStartGuide_Loop() override;
    static void AddPlaceAward(int amount);
};

/// Spends that income on the room's first machine.
class CGuide_VipRoom2 : public BaseGuidePoint {
private:
    Routine OnStartGuide_Loop() override;
    Routine IBuy(std::string itemID);
};

/// Starts an arcade game.
class CGuide_VipRoom3 : public BaseGuidePoint {
private:
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
