/*
 * Runs a staff member's shift through two routines started in Born. ICheckState keeps turning the
 * saved skill state into m_SkillState by way of TurnSkill, while ILoop awaits the role's own
 * IDoOnPerLoop. A role that wants the walk in or out calls IYieldWork, which compares that state
 * with the one walked for last. The staff node can go while a routine sleeps, so both test it
 * again after waking and end once it is gone.
 */
#include "characters/staff/StaffBehaviour_Overwrite_Template.h"

#include "characters/staff/StaffNode.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/timers/CoroutineManager.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"

#include <cstdint>

namespace quorin {

void StaffBehaviour_Overwrite_Template::Born(StaffNode& staff) {
    Inited_ = true;
    _staffNode = staff;
    m_Config = StaffModel::FindStaffConfig(ID());
    // Comes before OnBorn and the two routines, so the role starts with its shift state already
    // set if the save has one.
    CheckSkillState();
    OnBorn();
    CoroutineManager& routines = CoroutineManager::Instance();
    routines.AddCoroutine(Key("ILoop"), ILoop());
    routines.AddCoroutine(Key("ICheckState"), ICheckState());
}

std::string StaffBehaviour_Overwrite_Template::Key(std::string_view routine) const {
    return Format("{0}{1}", m_InstanceId, routine);
}

StaffUserDataArgs* StaffBehaviour_Overwrite_Template::UserData() const {
    return StaffModel::FindStaffUserData(ID());
}

void StaffBehaviour_Overwrite_Template::CheckSkillState() {
    if (!UserData())
        return StaffModel::LogStaffError(ID(), "员工已经生成，但是无法获取本地数据");
    switch (StaffModel::GetStaffSkillState(ID())) {
    case StaffSkillStateEnum::Using:
        return TurnSkill(true);
    case StaffSkillStateEnum::InCD:
        // A role that is still busy stays on shift. ICheckState asks again half a second later, so
        // the break begins at the first check after IsWorkingKeep turns false.
        if (!IsWorkingKeep())
            TurnSkill(false);
        return;
    // Leaves m_SkillState as it is; if that is still Nil, IYieldWork goes on waiting.
    case StaffSkillStateEnum::Nil:
        return;
    }
}

void StaffBehaviour_Overwrite_Template::TurnSkill(bool turnOn) {
    // m_StaffUsingSkill starts as false, so without the second flag a first TurnSkill(false) would
    // look like no change and m_SkillState would stay Nil instead of becoming Rest.
    if (isSetStaffUsingSkill && m_StaffUsingSkill == turnOn)
        return;
    m_StaffUsingSkill = turnOn;
    isSetStaffUsingSkill = true;
    const WorkState state = turnOn ? WorkState::Work : WorkState::Rest;
    if (std::exchange(m_SkillState, state) == state)
        return;
    if (turnOn)
        DoSkillTurnOn();
    else
        DoSkillTurnOff();
}

void StaffBehaviour_Overwrite_Template::DoSkillTurnOn() {
    if (_staffNode)
        _staffNode->ToggleStaffWorkState(true);
}

void StaffBehaviour_Overwrite_Template::DoSkillTurnOff() {
    if (_staffNode)
        _staffNode->ToggleStaffWorkState(false);
}

bool StaffBehaviour_Overwrite_Template::HasBody() const {
    return _staffNode && _staffNode->RoleModelTrans();
}

Routine StaffBehaviour_Overwrite_Template::ICheckState() {
    // Ends with the node, whose successor has a behaviour of its own.
    while (_staffNode) {
        CheckSkillState();
        co_await WaitSeconds(kLoopSeconds);
    }
}

Routine StaffBehaviour_Overwrite_Template::ILoop() {
    while (HasBody()) {
        co_await WaitSeconds(kLoopSeconds);
        if (!HasBody())
            break;
        // The next wait starts when the pass has ended: a pass that walks for 3 seconds puts 3.5
        // seconds between two starts.
        co_await IDoOnPerLoop();
    }
    LLog::w(ID(), "无法执行逻辑：员工已不在大厅");
}

Routine StaffBehaviour_Overwrite_Template::IYieldWork(std::string playOnWork) {
    co_await WaitWhile([this] { return m_SkillState == WorkState::Nil; });
    // The state is read after the wait, so it is Work or Rest here. The animation callback is used
    // for Work alone; the way out ignores it.
    co_await IYieldWork(m_SkillState, {this, [this, playOnWork] {
                                           if (_staffNode && !playOnWork.empty())
                                               _staffNode->PlayAnim(playOnWork);
                                       }});
}

Routine StaffBehaviour_Overwrite_Template::IYieldWork(WorkState workState, Callback<> onWorkStart) {
    if (workState == m_YieldWorkEnterAnimState)
        co_return;
    LLog::d("==员工结束 workState" + EnumName(workState));
    // Recorded before the walk, so later passes in the same state return at once. After Work, the
    // first pass with Rest walks out and the following ones do nothing.
    m_YieldWorkEnterAnimState = workState;
    if (workState == WorkState::Rest)
        co_await ISetStaffPlayWorkOff();
    else if (workState == WorkState::Work)
        co_await ISetStaffPlayWorkOn(std::move(onWorkStart));
}

Routine StaffBehaviour_Overwrite_Template::ISetStaffPlayWorkOn(Callback<> onWork) {
    if (!_staffNode)
        co_return;
    const std::string line = ToLanguage(GetRandElement(GameDataManager::GameSetting().StaffWorkOnLanguageID));
    co_await _staffNode->IWaitForMoveToWorkPos(line, std::move(onWork));
}

Routine StaffBehaviour_Overwrite_Template::ISetStaffPlayWorkOff() {
    if (!_staffNode)
        co_return;
    const std::string line =
        ToLanguage(GetRandElement(GameDataManager::GameSetting().StaffWorkOffLanguageID));
    _staffNode->PlayAnim("Idle");
    co_await _staffNode->IWaitForMoveToOutside(
        line, {_staffNode, [staff = _staffNode] { staff->PlayAnim("Idle"); }});
}

} // namespace quorin
