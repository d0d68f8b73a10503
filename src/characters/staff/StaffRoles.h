#pragma once

#include "characters/staff/StaffBehaviour_Overwrite_Template.h"

#include <array>
#include <utility>

namespace quorin {

/// The network admin: sits at the counter and starts the games that customers wish for.
class StaffBehaviour_Overwrite_WangGuan final : public StaffBehaviour_Overwrite_Template {
public:
    static constexpr float c_SkillHandleDelay = 0.5f;

    std::string ID() const override { return "staff_1001"; }
    /// Seats him at the counter's work position, for good.
    void SyncPosition();

private:
    void OnBorn() override;
    Routine IDoOnPerLoop() override;
    void OnCounterChanged();
};

/// The waiter: tours the free seats in the order of the PCs and polishes each one.
class StaffBehaviour_Overwrite_FuWuYuan final : public StaffBehaviour_Overwrite_Template {
public:
    static constexpr float kPolishSeconds = 3;
    static constexpr float kSkipSeconds = 0.1f;
    static constexpr int kTourLength = 6;

    std::string ID() const override { return "staff_1003"; }
    /// The PC orders of a round, each with the point of the round from which it is served.
    static std::array<std::pair<int, Vec3>, kTourLength> MakeTour(const std::vector<Vec3>& round);

private:
    void OnBorn() override {}
    Routine IDoOnPerLoop() override;
    Routine ITour(std::array<std::pair<int, Vec3>, kTourLength> tour);
};

/// The salesperson: stands at his post while the customers buy more. The customers read his shift.
class StaffBehaviour_Overwrite_XiaoShouYuan final : public StaffBehaviour_Overwrite_Template {
public:
    static constexpr const char* STAFF_ID = "staff_1004";

    std::string ID() const override { return STAFF_ID; }

private:
    void OnBorn() override {}
    void DoSkillTurnOn() override {}
    void DoSkillTurnOff() override {}
    Routine IDoOnPerLoop() override;
};

/// The repairman: waits at the entrance until the player sends him to a broken PC.
class StaffBehaviour_Overwrite_XiuLiGong final : public StaffBehaviour_Overwrite_Template {
public:
    std::string ID() const override { return "staff_1006"; }

private:
    void OnBorn() override {}
    void DoSkillTurnOn() override {}
    void DoSkillTurnOff() override {}
    Routine IDoOnPerLoop() override;
};

/// The cleaner: sweeps the rubbish nearest to her, and what lies around it.
class StaffBehaviour_Overwrite_QingJieGong final : public StaffBehaviour_Overwrite_Template {
public:
    std::string ID() const override { return "staff_1002"; }

    float pickRubishRange = 1;
    float animPlayTime = 1;

private:
    void OnBorn() override {}
    void DoSkillTurnOn() override {}
    void DoSkillTurnOff() override {}
    Routine IDoOnPerLoop() override;
    Routine IFindAndSweep();
};

/// The cashier: collects the coins and members that lie on the floor, and strolls while there are none.
class StaffBehaviour_Overwrite_ShouYinYuan final : public StaffBehaviour_Overwrite_Template {
public:
    static constexpr float kMoveSpeed = 2;

    std::string ID() const override { return "staff_1007"; }
    void FindCoin();

private:
    void OnBorn() override;
    void DoSkillTurnOn() override {}
    void DoSkillTurnOff() override {}
    Routine IDoOnPerLoop() override;

    bool isRoaming = false;
    bool isPickUping = false;
};

} // namespace quorin
