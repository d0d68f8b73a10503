#pragma once

#include "hall/decorations/BaseUseableDecorateNode.h"

namespace quorin {

/// The service counter: it serves the head of its line and hands him to a free PC seat.
class HallCounterNode : public BaseUseableDecorateNode {
public:
    void UseDec(Ref<IDecUser> user, Callback<bool> useResult) override;
    Node& GetUseDecSlot() const override { return *m_Counter_Point; }

private:
    FIELDS(m_Counter_Point)

    void OnAfterUpdateConfig() override;
    void OnBeforeStartUseDec(IDecUser& user) override;
    Routine IUseDec(Ref<IDecUser> user) override;

    Ref<Node> m_Counter_Point;
    /// Seconds of work on each customer.
    float prepareTime_ = 0;
};

} // namespace quorin
