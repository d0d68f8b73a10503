/*
 * Binds the RepairmanDispatch port to the staff factory in the Ports phase, so that code holding
 * only the port can have a repairman created at a position and get his node back.
 */
#include "app/wiring/Wiring.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/StaffFactory.h"
#include "engine/base/App.h"
#include "screens/hardware/RepairmanDispatch.h"

namespace quorin {
namespace {

/// The repair popup sends the staff's own repairman.
class StaffRepairmanDispatch final : public RepairmanDispatch {
public:
    Ref<StaffNode> Send(Vec2 position, Callback<> onArrive, Callback<> onDone) override {
        // Both callbacks are moved on to the factory, so Send keeps nothing and one dispatcher can
        // serve repeated calls.
        return GameFactoryManager::StaffFactory().CreateStaffRepareMan(position, std::move(onArrive),
                                                                       std::move(onDone));
    }
};

void WireStaff() {
    App::Provide<RepairmanDispatch>(std::make_shared<StaffRepairmanDispatch>());
}

} // namespace

REGISTER_WIRING(Ports, WireStaff)

} // namespace quorin
