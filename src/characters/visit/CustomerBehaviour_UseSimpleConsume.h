#pragma once

#include "characters/visit/CustomerBehaviour_Base.h"

namespace quorin {

class HallSimpleConsumeNode;
class HallSimpleConsumeNode_Sites;

/// Buys food and drink for as long as he feels like it. One who never did may go on to the VIP room.
class CustomerBehaviour_UseSimpleConsume : public CustomerBehaviour_Base {
    void Begin() override;
    /// Sent off in the middle, he stops and gives up his place in the line or at the station.
    void OnExit(Animator&) override;

    Routine IConside();
    bool WantsMore() const;
    void MoveOn(bool hasTried) const;

    /// Empty when no station is bought or has room in its line.
    Ref<HallSimpleConsumeNode> JoinRandomLine() const;
    Routine Consume(Ref<HallSimpleConsumeNode> station);
    void Pay(const HallSimpleConsumeNode& station, const HallSimpleConsumeNode_Sites& site) const;
    bool WillTip() const;

    RoutineHandle m_Visit;
    /// The station in whose line he stands, and the site that he uses.
    Ref<HallSimpleConsumeNode> m_Line;
    Ref<HallSimpleConsumeNode_Sites> m_Site;
};

} // namespace quorin
