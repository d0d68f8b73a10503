#pragma once

#include "characters/visit/CustomerBehaviour_Base.h"

namespace quorin {

class HallSimpleConsumeNode;
class HallSimpleConsumeNode_Sites;

/// Buys food and drink for as long as he feels like it. One who never did may go on to the VIP room.
class CustomerBehaviour_UseSimpleConsume : public CustomerBehaviour_Base {
    void Begin() override;

    Routine IConside();
    bool WantsMore() const;
    void MoveOn(bool hasTried) const;

    /// Empty when no station is bought or has room in its line.
    Ref<HallSimpleConsumeNode> JoinRandomLine() const;
    Routine Consume(Ref<HallSimpleConsumeNode> station);
    void Pay(const HallSimpleConsumeNode& station, const HallSimpleConsumeNode_Sites& site) const;
    bool WillTip() const;
};

} // namespace quorin
