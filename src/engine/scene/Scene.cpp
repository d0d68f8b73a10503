/*
 * Finds nodes in the scene tree and drives the component hooks of a frame. Schedule files a
 * component under the hooks that its type has; RunStarts and the other Run methods then walk those
 * lists, and RunAll passes over a component until OnStart has been called on it. The lists hold
 * Refs, so a component may die while it is still listed. DestroyDoomed carries out the destruction
 * put off until then and frees what is left of the dead.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

namespace quorin {
namespace {

// Goes level by level, so a match among the children beats one among the grandchildren. `top`
// itself is not tested, and an inactive node hides its whole subtree.
template <class Predicate>
Ref<Node> FindActiveBelow(const Node& top, Predicate matches) {
    std::vector<const Node*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (!child->IsActive())
                continue;
            if (matches(*child))
                return *child;
            queue.push_back(child.get());
        }
    }
    return {};
}

} // namespace

Scene::Scene() : m_Root(std::make_shared<Node>("")) {}

Ref<Node> Scene::FindActive(std::string_view pathEnd) const {
    return FindActiveBelow(*m_Root, [pathEnd](const Node& node) { return node.EndsWith(pathEnd); });
}

Ref<Node> Scene::FindByTag(std::string_view tag) const {
    return FindActiveBelow(*m_Root, [tag](const Node& node) { return node.GetTag() == tag; });
}

void Scene::Clear() {
    App::Get<RoutineRunner>().StopAll();
    // Newest first, and until nothing is left: a dying component may still make a node.
    while (m_Root->ChildCount() > 0)
        m_Root->GetChild(m_Root->ChildCount() - 1).DestroyNow();
    // Frees the remains, and drops doomed entries whose nodes have just gone.
    DestroyDoomed();
}

void Scene::Schedule(Component& component) {
    if (!component.m_Started)
        m_Starts.emplace_back(component);
    // The hook lists are filled once per component, however often it is scheduled; a second entry
    // would call its hooks twice a frame.
    if (std::exchange(component.m_Scheduled, true))
        return;
    const ComponentType& type = component.GetType();
    if (type.fixedUpdate)
        m_FixedUpdates.emplace_back(component);
    if (type.update)
        m_Updates.emplace_back(component);
    if (type.lateUpdate)
        m_LateUpdates.emplace_back(component);
    if (type.postRender)
        m_PostRenders.emplace_back(component);
}

void Scene::RunStarts() {
    // OnStart may schedule more components, which land in the fresh list and start in the next
    // round. A component that is not running drops out unstarted and needs another Schedule.
    while (!m_Starts.empty())
        for (const Ref<Component>& component : std::exchange(m_Starts, {}))
            if (component && component->m_Running && !std::exchange(component->m_Started, true))
                component->Call(&Component::OnStart);
}

void Scene::RunAll(Components& components, void (Component::*hook)()) {
    // By index, because the calls may add to the list.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = components[i].Get();
            component && component->m_Running && component->m_Started)
            component->Call(hook);
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

void Scene::RunFixedUpdates() {
    RunAll(m_FixedUpdates, &Component::OnFixedUpdate);
}

void Scene::RunUpdates() {
    RunAll(m_Updates, &Component::OnUpdate);
}

void Scene::RunLateUpdates() {
    RunAll(m_LateUpdates, &Component::OnLateUpdate);
}

void Scene::RunPostRenders() {
    RunAll(m_PostRenders, &Component::OnPostRender);
}

void Scene::DestroyDoomed() {
    const double now = FrameClock::Instance().Time();
    // By index, because a dying object may doom others.
    for (std::size_t i = 0; i < m_DoomedComponents.size(); ++i)
        if (Component* component = m_DoomedComponents[i].Get())
            component->RemoveNow();
    m_DoomedComponents.clear();
    for (std::size_t i = 0; i < m_DoomedNodes.size(); ++i)
        if (Node* node = m_DoomedNodes[i].node.Get(); node && m_DoomedNodes[i].time <= now)
            node->DestroyNow();
    // A node whose time has not come keeps its entry.
    std::erase_if(m_DoomedNodes, [](const DoomedNode& doomed) { return !doomed.node; });
    // The list is emptied before its objects die, so a destructor may add to it.
    while (!m_Remains.empty())
        std::exchange(m_Remains, {}).clear();
}

} // namespace quorin
