#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

class BuyFitmentPopup;
struct OnAddDecoratSucArgs;
struct OnBagGoodsItemCountChangedArgs;

/// At the first purchase that takes time to arrive: explains the countdown, and ends it for free.
class CGuide_Deliver : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnAddDecoratSuc(const OnAddDecoratSucArgs& args);
    static Routine IReadyToGuide();
    Routine OnStartGuide_Loop() override;
    /// The purchase popup on top, of either kind, if its decoration is on its way.
    static Ref<BuyFitmentPopup> FindPopupWithDelivery();
};

/// Gives the first while of double coins away.
class CGuide_ExtraCoins : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnBagGoodsItemCountChanged(const OnBagGoodsItemCountChangedArgs& args);
    Routine OnStartGuide_Loop() override;
};

/// Leads through the first upgrade of the storefront.
class CGuide_Outside : public BaseGuidePoint {
private:
    void OnEnable() override;
    void OnBagGoodsItemCountChanged(const OnBagGoodsItemCountChangedArgs& args);
    static bool IsMeetVIP();
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
