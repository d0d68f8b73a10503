#pragma once

#include "engine/base/App.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/Routine.h"

#include <string>

namespace quorin {

class StaffNode;
struct StaffCfg;
struct StaffUserDataArgs;

/// Whether a member of staff is on his shift, on his break, or neither yet.
NAMED_ENUM(StaffWorkState, Nil = 0, Work = 1, Rest = 2)

/// What drives a member of staff.
class IStaffBehaviour {
public:
    virtual ~IStaffBehaviour() = default;
    /// The staff row that it serves.
    virtual std::string ID() const = 0;
    virtual void Born(StaffNode& staff) = 0;
    /// Follows the saved shift: on while it runs, off during the break.
    virtual void CheckSkillState() = 0;
};

/// What every role shares: the shift read from the saved timers, a work loop of one pass every half
/// second, and the walks in and out. A role says what one pass does.
class StaffBehaviour_Overwrite_Template : public Object, public IStaffBehaviour {
public:
    using WorkState = StaffWorkState;

    static constexpr float kLoopSeconds = 0.5f;

    void Born(StaffNode& staff) final;
    void CheckSkillState() final;
    void TurnSkill(bool turnOn);

    bool IsUsingSkill() const { return m_StaffUsingSkill; }
    WorkState GetSkillState() const { return m_SkillState; }

protected:
    virtual void OnBorn() = 0;
    /// While true, the break does not send him off: he finishes what he is doing.
    virtual bool IsWorkingKeep() const { return false; }
    virtual void DoSkillTurnOn();
    virtual void DoSkillTurnOff();
    /// One pass of the role's work.
    virtual Routine IDoOnPerLoop() = 0;

    /// Waits for a first shift state, then walks in or out for it, playing `playOnWork` on arrival.
    Routine IYieldWork(std::string playOnWork);
    /// Walks in for `Work` or out for `Rest`, once per change of state.
    Routine IYieldWork(WorkState workState, Callback<> onWorkStart);
    Routine ISetStaffPlayWorkOn(Callback<> onWork);
    Routine ISetStaffPlayWorkOff();

    /// Whether the node and its look still exist.
    bool HasBody() const;
    StaffNode& Staff() const { return *_staffNode; }

    Ref<StaffNode> _staffNode;
    const StaffCfg* m_Config = nullptr;
    bool m_StaffUsingSkill = false;
    bool isSetStaffUsingSkill = false;
    WorkState m_SkillState = WorkState::Nil;
    bool Inited_ = false;
    /// The state whose walk was played last.
    WorkState m_YieldWorkEnterAnimState = WorkState::Nil;

private:
    Routine ILoop();
    Routine ICheckState();
    std::string Key(std::string_view routine) const;
    StaffUserDataArgs* UserData() const;

    int m_InstanceId = App::NextInstanceId();
};

} // namespace quorin
