/*
 * Binds the VipReception port in the Ports phase, so that a guest can be sent to the bar counter
 * of the VIP room by code that knows only the port.
 */
#include "app/wiring/Wiring.h"
#include "characters/visit/CustomerBehaviours.h"
#include "engine/base/App.h"
#include "hall/viproom/VIPRoomBarcounterNode.h"
#include "hall/viproom/VIPRoomSceneNode.h"

#include <memory>

namespace quorin {
namespace {

class VipBarReception final : public VipReception {
    bool Receive(CustomerNode& guest) override {
        const auto bar = VIPRoomSceneNode::Find<VIPRoomBarcounterNode>([](const BaseDecorateNode& slot) {
            return slot.cultivateType == HallDecorateTypeEnum::BarcounterZone;
        });
        // With no bar counter slot found, the guest is left untouched and false tells the caller
        // that nobody received him.
        if (!bar)
            return false;
        bar->CustomerMoveArrive(guest, {});
        return true;
    }
};

void WireVipRoom() {
    App::Provide<VipReception>(std::make_shared<VipBarReception>());
}

} // namespace

REGISTER_WIRING(Ports, WireVipRoom)

} // namespace quorin
