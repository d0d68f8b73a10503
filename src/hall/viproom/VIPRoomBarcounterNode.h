#pragma once

#include "engine/scene/Routine.h"
#include "hall/viproom/VIPRoomDecorateBase.h"

#include <memory>
#include <vector>

namespace quorin {

class CustomerNode;

/// A guest whom the bar looks after, from his arrival from the hall until he is on a device or leaves.
struct VipRoomCustomerNode : std::enable_shared_from_this<VipRoomCustomerNode> {
    enum : int { kWaiting = 0, kStrolling = 2, kDone = -1 };

    /// His turn at the bar: a free device, or a stroll, or after four strolls the way out.
    void UseDec();

    Ref<CustomerNode> node;
    int WanderCount = 0;
    bool FirstMoveEnd = false;
    int m_State = kWaiting;
};

/// The bar of the VIP room. Guests from the hall come to it, and it finds each a free device.
class VIPRoomBarcounterNode : public VIPRoomDecorateBase {
public:
    /// Walks the guest to the bar. `moveEnd` is not called.
    void CustomerMoveArrive(CustomerNode& node, Callback<> moveEnd);

    const std::vector<std::shared_ptr<VipRoomCustomerNode>>& Guests() const { return nodesList; }

    /// The room's idle income, whose bubble floats over the bar.
    Ref<Node> m_PlaceAward;
    /// She stands behind whichever bar is in place.
    Ref<Node> m_VipPubGirl;

private:
    FIELDS(m_PlaceAward, m_VipPubGirl)

    void OnBeforeUpdatePrefab() override;
    void OnAfterUpdateConfig() override;
    Routine DisposeNode();

    std::vector<std::shared_ptr<VipRoomCustomerNode>> nodesList;
    RoutineHandle m_Loop;
};

} // namespace quorin
