#pragma once

#include "characters/staff/StaffBehaviour_Overwrite_Template.h"

namespace quorin {

class SpecialCustomer_Overwrite_Template;

/// The security guard: chases troublemakers, strikes them until they go, and returns to his post.
class StaffBehaviour_Overwrite_BaoAn final : public StaffBehaviour_Overwrite_Template {
public:
    static constexpr float kMoveSpeed = 2;

    std::string ID() const override { return "staff_1005"; }

private:
    void OnBorn() override;
    bool IsWorkingKeep() const override { return static_cast<bool>(m_FocusTarget); }
    Routine IDoOnPerLoop() override;
    Routine IChase(Ref<Node> target);
    Routine IStrike();
    Routine IGoBackToPost(float delay);
    bool HasFocusLeft() const;

    Ref<SpecialCustomer_Overwrite_Template> m_FocusTarget;
    Vec3 IdlePos_{};
    bool thiefLeave = true;
};

} // namespace quorin
