/*
 * Sends collected goods flying to the HUD counter that shows them, behind the FlyTarget port.
 */
#include "app/wiring/Wiring.h"
#include "economy/goods/GoodsIDs.h"
#include "hall/floor/DropAwardNode.h"
#include "screens/hud/HudCounters.h"

namespace quorin {

namespace {

class CounterFlights final : public FlyTarget {
public:
    // Only coins and VIP goods have a counter to fly to. For other goods onArrive runs at once, so
    // whatever the caller does on arrival still happens.
    void Fly(const std::string& goodsID, Node& flyer, Callback<> onArrive) override {
        if (goodsID == GoodsIDs::kCoin)
            FuncButton_Gold::MoveToWithEffect(flyer, onArrive);
        else if (goodsID == GoodsIDs::kVIP)
            FuncButton_VIP::MoveToWithEffect(flyer, onArrive);
        else
            onArrive();
    }
};

void BindHudPorts() {
    App::Provide<FlyTarget>(std::make_shared<CounterFlights>());
}

} // namespace

REGISTER_WIRING(Ports, BindHudPorts)

} // namespace quorin
