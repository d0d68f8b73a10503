#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/DrawParts.h"
#include "engine/scene/Component.h"

#include <ranges>
#include <span>
#include <string>
#include <string_view>

namespace quorin {

/// What a node keeps when it moves to another parent.
enum class Keep { Local, World };

/// Whether a search also looks at inactive nodes.
enum class Search { Active, All };

/// One who owes some nodes a pose: an animator whose frames left it out until someone looks.
class PoseDebtor {
public:
    /// Strikes every pose owed, after taking the debt off each node.
    virtual void SettlePoses() = 0;

protected:
    ~PoseDebtor() = default;
};

/// A named place in the scene tree. It owns its children and its components.
///
/// Every node also has a rectangle, anchored to its parent's. In the world rectangles are simply
/// empty, and the anchored position is the local position.
class Node final : public Object {
public:
    /// A new active node, last among the children of `parent` or at the top of the scene.
    static Node& Create(std::string name, Ref<Node> parent = {});

    /// Use Create.
    explicit Node(std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int GetInstanceId() const { return m_InstanceId; }
    /// The names from the top of the scene down to this node, joined by '/'.
    std::string GetPath() const;

    // Activity and destruction

    /// The node's own flag.
    bool IsActive() const { return m_Active; }
    /// True if the node and all its ancestors are active.
    bool IsActiveInTree() const { return m_ActiveInTree; }
    void SetActive(bool active);

    /// At the end of the frame. Until then the node is listed and found as before.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();

    // The tree

    /// Empty at the top of the scene.
    Ref<Node> GetParent() const;
    /// Becomes the last child of `parent`; an empty one means the top of the scene.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& GetChild(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> GetChildren() const;
    /// The live list, for walks that change nothing in the tree.
    std::span<const std::shared_ptr<Node>> Children() const { return m_Children; }
    /// The children whose own flag is set, in order: a walk over the shown scene reads no hidden child.
    /// Kept until a child comes, goes, moves among its siblings or is switched on or off; valid as long as
    /// `Children` is.
    std::span<Node* const> ActiveChildren() const {
        if (m_ActiveChildrenStale)
            ListActiveChildren();
        return m_ActiveChildren;
    }

    int GetSiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows child names joined by '/', active or not.
    Ref<Node> Find(std::string_view path) const;
    /// The nearest descendant whose path ends in these names, active or not.
    Ref<Node> FindDescendant(std::string_view pathEnd) const;

    // Components. T may be a base class or an interface.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments) {
        const auto component = std::make_shared<T>(std::forward<Args>(arguments)...);
        Attach(component, ComponentType::Of<T>());
        return *component;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_Components)
            if (auto found = Ref<T>::Cast(component.get()))
                return found;
        return {};
    }

    template <std::derived_from<Component> T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// This node first, active or not, then its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        Ref<T> found = Get<T>();
        for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child)
            if (search == Search::All || (*child)->m_Active)
                found = (*child)->template GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }

    /// This node first, then its ancestors, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found;
        for (const Node* node = this; node && !found; node = node->m_Parent)
            found = node->Get<T>();
        return found;
    }

    /// The live list, for walks that add and remove nothing.
    std::span<const std::shared_ptr<Component>> Components() const { return m_Components; }
    /// What its enabled components enlist for drawing and taps, kept until a component is added, taken
    /// off, enabled or disabled: the walk over the scene would otherwise touch every component of every node.
    const DrawParts& GetDrawParts() const;
    /// For templates, which know a component's class only by name. Others use Add.
    void Attach(const std::shared_ptr<Component>& component, const ComponentType& type);

    // Placement. z is depth: smaller is nearer. Angles are degrees, anticlockwise.

    Vec3 GetLocalPosition() const;
    void SetLocalPosition(Vec3 position);
    /// The two-number forms keep the depth.
    void SetLocalPosition(Vec2 position);
    float GetRotation() const {
        SettlePose();
        return m_Rotation;
    }
    void SetRotation(float degrees);
    /// A negative x mirrors.
    Vec2 GetScale() const {
        SettlePose();
        return m_Scale;
    }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    /// In the world.
    Vec3 GetPosition() const { return {GetWorld().origin, Placed().depth}; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    /// From this node's space to the world.
    const Affine& GetWorld() const { return Placed().world; }
    Vec2 GetWorldScale() const;
    Vec2 ToWorld(Vec2 localPoint) const { return GetWorld().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return GetWorld().Inverse().Apply(worldPoint); }

    // The rectangle. Anchors and pivot are fractions, from the bottom left corner.

    /// The part of the parent's rectangle that this one is tied to: a point, or a span to stretch with.
    const Rect& GetAnchors() const { return m_Anchors; }
    void SetAnchors(const Rect& anchors);
    Vec2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    /// Where the pivot lies, counted from the anchors.
    Vec2 GetAnchoredPosition() const {
        SettlePose();
        return m_AnchoredPosition;
    }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the anchors' span; the whole size if they are a point.
    Vec2 GetSizeDelta() const {
        SettlePose();
        return m_SizeDelta;
    }
    void SetSizeDelta(Vec2 delta);
    Vec2 GetSize() const { return GetRect().Size(); }
    void SetSize(Vec2 size);
    /// In this node's space, around the pivot.
    const Rect& GetRect() const { return Placed().rect; }
    Rect GetWorldRect() const { return GetWorld().Apply(GetRect()); }

    // Poses owed. An animator that leaves a frame's pose out marks the nodes that it would have set, and
    // whatever reads or changes the placement of a marked node or below it, or a part that a clip keys on
    // one of its components, has the pose struck first; so nothing sees that it was left out.

    /// Asks the memory for what a walk over the scene reads of this node, ahead of the walk's reaching it.
    void PrefetchForWalk() const {
        __builtin_prefetch(&m_ActiveChildren);
        __builtin_prefetch(&m_DrawParts.clips);
    }

    /// Strikes the pose that this node is owed, if any.
    void SettlePose() const {
        if (m_PoseDebtor)
            m_PoseDebtor->SettlePoses();
    }
    PoseDebtor* GetPoseDebtor() const { return m_PoseDebtor; }
    /// A node owes to one debtor at a time: a new one settles the one before it, so that poses are struck
    /// in the order in which their frames made them. Placement that it keys goes stale, so that what lies
    /// below asks this node again.
    void OwePose(PoseDebtor& debtor, bool isPlaced) const;
    /// Only the debtor itself.
    void ForgivePose(const PoseDebtor& debtor) const {
        if (m_PoseDebtor == &debtor)
            m_PoseDebtor = nullptr;
    }

private:
    friend class Component;
    friend class Scene;

    struct Placement {
        Affine world;
        Rect rect;
        float depth = 0;
    };

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_Components)
            if (auto match = Ref<T>::Cast(component.get()))
                found.push_back(std::move(match));
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const auto& child : m_Children)
            if (search == Search::All || child->m_Active)
                child->CollectBelow(found, search);
    }

    const Placement& Placed() const {
        SettlePose();
        if (m_PlacementStale)
            Place();
        return m_Placement;
    }

    void Place() const;
    void InvalidatePlacement() const;
    template <class T>
    void ChangePlacement(T& member, const T& value);
    Rect AnchorArea() const;
    void SetWorld(const Affine& world, float depth);

    void ListActiveChildren() const;
    /// The parent's list of active children no longer holds.
    void ForgetActiveSiblings() const {
        if (m_Parent)
            m_Parent->m_ActiveChildrenStale = true;
    }
    bool EndsWith(std::string_view pathEnd) const;
    std::shared_ptr<Node> LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<std::shared_ptr<Component>>& affected);
    void CollectComponents(std::vector<std::shared_ptr<Component>>& components) const;
    void Detach(Component& component);
    void Dismantle();

    // What the walk over the scene reads of every node comes first, together: each node that it reaches costs
    // it loads from memory, two cache lines at most where what it read lay over three.
    mutable std::vector<Node*> m_ActiveChildren;
    bool m_Active = true;
    bool m_ActiveInTree = true;
    bool m_Dying = false;
    mutable bool m_ActiveChildrenStale = true;
    mutable bool m_DrawPartsStale = true;
    mutable bool m_PlacementStale = true;
    mutable DrawParts m_DrawParts;
    std::vector<std::shared_ptr<Node>> m_Children;

    std::string m_Name;
    std::string m_Tag;
    int m_InstanceId;
    Node* m_Parent = nullptr;
    std::vector<std::shared_ptr<Component>> m_Components;

    Rect m_Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition{0, 0};
    Vec2 m_SizeDelta{0, 0};
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    float m_Depth = 0;
    mutable Placement m_Placement;
    mutable PoseDebtor* m_PoseDebtor = nullptr;
};

} // namespace quorin
