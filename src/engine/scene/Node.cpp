/*
 * Holds the tree of nodes and carries changes of activity, parent and life through it. A parent
 * owns its children and components, and m_Parent points back up. Changes of activity first update
 * the flags of the whole subtree and then call the components. Destroyed nodes and detached
 * components move to the scene's m_Remains, so code still running in one of them keeps its object.
 */
#include "engine/scene/Node.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace quorin {

Node& Node::Create(std::string name, Ref<Node> parent) {
    Node& holder = parent ? *parent : Scene::Instance().Root();
    Node& node = *holder.m_Children.emplace_back(std::make_shared<Node>(std::move(name)));
    node.m_Parent = &holder;
    // A new node has no components to tell, so the flag is simply copied from the holder.
    node.m_ActiveInTree = holder.m_ActiveInTree;
    holder.m_ActiveChildrenStale = true;
    return node;
}

Node::Node(std::string name) : m_Name(std::move(name)), m_InstanceId(App::NextInstanceId()) {}

std::string Node::GetPath() const {
    const Ref<Node> parent = GetParent();
    return parent ? parent->GetPath() + '/' + m_Name : m_Name;
}

void Node::SetActive(bool active) {
    if (m_Active != active)
        ForgetActiveSiblings();
    m_Active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // All flags are set before any call, so that each call sees the whole subtree in its new state.
    std::vector<std::shared_ptr<Component>> affected;
    SpreadActivity(affected);
    // The list shares ownership, so a component that an earlier call has removed can still be
    // asked; without a node it counts as inactive.
    for (const auto& component : affected)
        component->Refresh();
}

void Node::SpreadActivity(std::vector<std::shared_ptr<Component>>& affected) {
    const bool active = m_Active && !m_Dying && m_Parent && m_Parent->m_ActiveInTree;
    // The descent ends where nothing changes. Switching on a parent whose child is itself switched
    // off stops at that child, and everything below it stays inactive.
    if (active == m_ActiveInTree)
        return;
    m_ActiveInTree = active;
    affected.insert(affected.end(), m_Components.begin(), m_Components.end());
    for (const auto& child : m_Children)
        child->SpreadActivity(affected);
}

void Node::Destroy() {
    DestroyAfter(0);
}

void Node::DestroyAfter(float seconds) {
    // Counted in scaled time, so the delay stretches in slow motion and does not run down at a
    // time scale of 0.
    Scene::Instance().m_DoomedNodes.push_back({this, FrameClock::Instance().Time() + seconds});
}

// Works in order: m_Dying makes RefreshActivity switch off the subtree, then the components are
// finished while the tree still stands, and Dismantle takes it apart last. A nested call on the
// same node returns at once.
void Node::DestroyNow() {
    if (std::exchange(m_Dying, true))
        return;
    const auto self = Pin();
    RefreshActivity();
    std::vector<std::shared_ptr<Component>> components;
    // Listed after the refresh, since its hooks may have added or removed components. The loop
    // checks the node again, because a hook may also move part of the subtree elsewhere.
    CollectComponents(components);
    for (const auto& component : components)
        if (component->m_Node && component->m_Node->IsWithin(*this))
            component->Finish();
    // One of those calls may have destroyed an ancestor, and this node with it.
    if (IsAlive())
        Dismantle();
}

void Node::CollectComponents(std::vector<std::shared_ptr<Component>>& components) const {
    components.insert(components.end(), m_Components.begin(), m_Components.end());
    for (const auto& child : m_Children)
        child->CollectComponents(components);
}

void Node::Dismantle() {
    // Each child takes itself out of m_Children through LeaveParent, which is what ends this loop.
    while (!m_Children.empty())
        m_Children.back()->Dismantle();
    while (!m_Components.empty())
        Detach(*m_Components.back());
    m_Dying = true;
    m_ActiveInTree = false;
    Expire();
    Scene::Instance().m_Remains.push_back(LeaveParent());
}

Ref<Node> Node::GetParent() const {
    // The scene's root stays hidden: a node directly below it reports no parent, so GetPath starts
    // with that node's name.
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

std::shared_ptr<Node> Node::LeaveParent() {
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + GetSiblingIndex();
    std::shared_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    // Done while m_Parent still names the parent being left. SetParent repeats it for the new one.
    ForgetActiveSiblings();
    m_Parent = nullptr;
    return self;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    Node& holder = parent ? *parent : Scene::Instance().Root();
    if (&holder == m_Parent || !IsAlive())
        return;
    // A node below itself would form a cycle that owns itself and is cut off from the scene.
    if (holder.IsWithin(*this))
        throw std::logic_error(Format("{} cannot move into itself", GetPath()));

    // Read before the move, because the world placement depends on the parent.
    const Placement before = Placed();
    holder.m_Children.push_back(LeaveParent());
    m_Parent = &holder;
    ForgetActiveSiblings();
    InvalidatePlacement();
    if (keep == Keep::World) {
        SetSize(before.rect.Size());
        SetWorld(before.world, before.depth);
    }
    // Comes last, so hooks set off by moving between an active and an inactive parent see the node
    // in its new place.
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::GetChildren() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.emplace_back(*child);
    return children;
}

int Node::GetSiblingIndex() const {
    if (!m_Parent)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + GetSiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
    // In A B C D, moving A to index 2 rotates the first three and gives B C A D; moving D to index
    // 1 rotates the last three and gives A D B C. The other siblings keep their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    ForgetActiveSiblings();
}

// Goes by each child's own switch, not its activity in the tree, so an inactive parent can still
// have entries here.
void Node::ListActiveChildren() const {
    m_ActiveChildren.clear();
    for (const auto& child : m_Children)
        if (child->m_Active)
            m_ActiveChildren.push_back(child.get());
    m_ActiveChildrenStale = false;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Node> Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return *child;
        // If several children share the first name, each is tried: for "A/B", an A without a B
        // does not end the search.
        if (Ref<Node> found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

bool Node::EndsWith(std::string_view pathEnd) const {
    const auto slash = pathEnd.rfind('/');
    if (slash == std::string_view::npos)
        return m_Name == pathEnd;
    // Compares whole names upwards: "Panel/Title" matches a Title whose parent is Panel, however
    // deep the two lie.
    return m_Name == pathEnd.substr(slash + 1) && m_Parent && m_Parent->EndsWith(pathEnd.substr(0, slash));
}

// Searches level by level, so the match nearest to this node wins, and on one level the earlier
// one. The node itself is not tested.
Ref<Node> Node::FindDescendant(std::string_view pathEnd) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->m_Children) {
            if (child->EndsWith(pathEnd))
                return *child;
            queue.push_back(child.get());
        }
    }
    return {};
}

void Node::Attach(const std::shared_ptr<Component>& component, const ComponentType& type) {
    if (!IsAlive())
        throw std::logic_error(Format("{} is destroyed and takes no components", m_Name));
    component->m_Node = this;
    component->m_Type = &type;
    m_Components.push_back(component);
    m_DrawPartsStale = true;
    // Refresh may run OnCreate and OnEnable at once, so the node, the type and the list entry must
    // be set before it.
    component->Refresh();
}

// Makes no lifecycle calls itself; RemoveNow and DestroyNow run Finish beforehand. The component
// must be on this node, as the search result is used unchecked.
void Node::Detach(Component& component) {
    const auto place = std::ranges::find(m_Components, &component, &std::shared_ptr<Component>::get);
    component.m_Node = nullptr;
    component.m_Running = false;
    component.Expire();
    Scene::Instance().m_Remains.push_back(std::move(*place));
    m_Components.erase(place);
    m_DrawPartsStale = true;
}

const DrawParts& Node::GetDrawParts() const {
    if (m_DrawPartsStale) {
        m_DrawParts = {};
        // Disabled components are left out, which is why SetEnabled marks the parts stale as
        // Attach and Detach do.
        for (const auto& component : m_Components)
            if (component->IsEnabled())
                component->Enlist(m_DrawParts);
        m_DrawPartsStale = false;
    }
    return m_DrawParts;
}

} // namespace quorin
