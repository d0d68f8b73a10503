#pragma once

#include "characters/visit/CustomerBehaviour_Base.h"
#include "characters/visit/CustomerBehaviour_UsePC_Model.h"

#include <optional>

namespace quorin {

class Hall_PC_Site;

/// Where the cafe earns its money. A seated customer shows his wish until it is tapped, and then either
/// plays and pays, or gets up disappointed.
class CustomerBehaviour_UsePc : public CustomerBehaviour_Base {
    void Begin() override;

    void OnClickBubble_TryStartPlayGame();
    Routine PlayPC();
    void PayForRound() const;
    /// `speechID` is a text that may have a place for the game's name.
    void Disappoint(std::string_view speechID);
    Routine IDispoint(std::string speech);
    void MoveOn();

    Ref<Hall_PC_Site> m_Seat;
    std::optional<CustomerBehaviour_UsePC_Model> m_Model;
};

} // namespace quorin
