#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

class CustomerNode;
class GameView_Outside;
class MenuItemHallDec;

/// A new player's first minutes: he names the cafe, buys a desk and a PC, serves one customer, and hands
/// out flyers. It is recorded only at its end, so every step copes with having been done in an earlier run.
class CGuide_FirstHall : public BaseGuidePoint {
private:
    Routine OnStartGuide_Loop() override;
    Routine IFurnish();
    Routine IServeFirstCustomer();

    Routine ISetName();
    /// The row's hint at `offset` is for the card, and the next one for the price button.
    Routine IPurchase(std::string configID, int offset);
    Routine IWaitUntilClickItem(std::string itemID, std::string hint);
    Routine IWaitUntilSearchItem(std::string itemID);
    Routine IWaitUntilClickUse(std::string hint);
    Routine IWaitCusEnter();
    Routine IWaitClickBubble();
    Routine IClickAccelUntilCompleteGame();
    Routine IWaitUntilPickMoney();
    Routine IWaitUntilClickGamePub();
    Routine IPointAtPassersBy(Ref<GameView_Outside> street);
    Routine IWaitUntilClickTut();
    static void ShowRedPoint();

    /// For a step that ends on a popup's close button. Each ends at once when its popup is not open.
    Routine IWaitUntilClickStackPopMenuClose(std::string hint);
    Routine IWaitUntilClickClose(std::string hint);

    /// The tutorial brings its own customer: no others come until it is over.
    Ref<CustomerNode> m_XiaoMeng;
    Ref<MenuItemHallDec> CurSearchItem_;
    int m_InterestedPassersBy = 0;
};

} // namespace quorin
