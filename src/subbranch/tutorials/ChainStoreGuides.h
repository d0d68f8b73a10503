#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

/// Leads from the HUD's chain-store button onto the map, buys ChengDu's flagship if need be, and enters it.
/// It waits for the tournament that opens the chain.
class CGuide_Subbranch : public BaseGuidePoint {
private:
    void OnEnable() override;
    bool TryStart();
    Routine ReadyToGuide();
    Routine OnStartGuide_Loop() override;
    Routine BuyFlagship();
};

/// In the first flagship: builds the ground floor in a style, waits for its first income, collects it,
/// raises the floor a level, hires the first manager and puts him to work on that floor.
class CGuide_Subbranch2 : public BaseGuidePoint {
private:
    void OnEnable() override;
    Routine OnStartGuide_Loop() override;
    Routine HireFirstManager();
    Routine PlaceFirstManager();

    bool newShopManagerUnlockViewClose = false;
};

} // namespace quorin
