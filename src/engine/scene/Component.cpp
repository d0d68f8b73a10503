/*
 * Runs a component's lifecycle from changes in its activity. Refresh compares the wanted state
 * with m_Created and m_Running and makes the calls that are due; SetEnabled, the node and Finish
 * all go through it. Removal runs Finish before Detach, so OnDisable and OnDestroy can still use
 * the node.
 */
#include "engine/scene/Component.h"

#include "engine/base/TypeName.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace quorin {

Component::Component() : m_InstanceId(App::NextInstanceId()) {}

void Component::SettlePose() const {
    if (m_Node)
        m_Node->SettlePose();
}

Node& Component::GetNode() const {
    if (!m_Node)
        throw std::logic_error(Format("This {} is on no node", TypeName(typeid(*this))));
    return *m_Node;
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (m_Node)
        m_Node->m_DrawPartsStale = true;
    Refresh();
}

void Component::Remove() {
    if (m_Node)
        Scene::Instance().m_DoomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (!m_Node || m_Finishing)
        return;
    const auto self = Pin();
    Finish();
    // The hooks that Finish runs may already have taken the component off its node.
    if (m_Node)
        m_Node->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine || !m_Node || m_Finishing || !m_Node->IsActiveInTree())
        return {};
    std::erase_if(m_Routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    const RoutineHandle handle(running);
    // Stored before Start, because the first step runs at once and may deactivate the node;
    // StopAllRoutines must then find the handle.
    m_Routines.push_back(handle);
    App::Get<RoutineRunner>().Start(running);
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so whatever a Stop sets off can change m_Routines without
    // disturbing this loop.
    for (const RoutineHandle& handle : std::exchange(m_Routines, {}))
        handle.Stop();
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        LogException(Format("{} on {}", TypeName(typeid(*this)), m_Node ? m_Node->GetPath() : "no node"),
                     error);
    }
}

void Component::Refresh() {
    // Any call may change the activity again, so it is read anew after each.
    const auto isActive = [this] { return m_Node && !m_Finishing && m_Node->IsActiveInTree(); };
    // m_Created is set before the call, so a nested Refresh does not create twice. An inactive
    // node leaves the flag alone, and OnCreate stays due.
    if (isActive() && !std::exchange(m_Created, true))
        Call(&Component::OnCreate);
    // Depends on the node and not on m_Enabled: a disabled component keeps its routines.
    if (!isActive())
        StopAllRoutines();

    const bool shouldRun = isActive() && m_Enabled;
    if (shouldRun == m_Running)
        return;
    m_Running = shouldRun;
    if (shouldRun)
        Scene::Instance().Schedule(*this);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (std::exchange(m_Finishing, true))
        return;
    // With m_Finishing set the component counts as inactive, so this stops its routines and calls
    // OnDisable if it was running.
    Refresh();
    if (m_Created)
        Call(&Component::OnDestroy);
}

} // namespace quorin
