#pragma once

#include "core/base/BaseObserver.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace quorin {

class SpecialCustomerNode;

/// Decides when the next special customer comes, and who it is: after a stretch of play, on a new morning,
/// and on the player's return from a long absence.
class HallSpecialCustomerObserver : public BaseObserver {
public:
    void Init();
    void Clear() override;

    /// Brings one in now, if today's quota allows it.
    bool GenericSpCustomer();

private:
    Routine IWaitForCreateSpCusByOffLineTime();
    Routine ICreateCusLoop();
    /// Empty when nobody can come.
    std::string ChooseVisitor() const;

    std::string m_LastSpCusID;
    Ref<SpecialCustomerNode> m_CurrentCus;
    std::vector<RoutineHandle> m_Routines;
};

} // namespace quorin
