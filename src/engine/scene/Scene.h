#pragma once

#include "engine/base/App.h"
#include "engine/scene/Node.h"

namespace quorin {

/// Owns the tree of nodes and makes the per-frame calls on their components.
class Scene {
public:
    static Scene& Instance() { return App::Get<Scene>(); }

    Scene();

    /// The nameless node above the top-level ones. Search the whole scene from here.
    Node& Root() const { return *m_Root; }

    /// The nearest active node whose path ends in these names.
    Ref<Node> FindActive(std::string_view pathEnd) const;
    /// The first active node with this tag.
    Ref<Node> FindByTag(std::string_view tag) const;

    template <class T>
    Ref<T> Find(Search search = Search::Active) const {
        return m_Root->GetInChildren<T>(search);
    }

    /// Stops every routine and destroys every node, now.
    void Clear();

    // The scene's steps of a frame; RunFrame gives their order.

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunPostRenders();
    void DestroyDoomed();

private:
    friend class Component;
    friend class Node;

    using Components = std::vector<Ref<Component>>;

    struct DoomedNode {
        Ref<Node> node;
        double time;
    };

    void Schedule(Component& component);
    void RunAll(Components& components, void (Component::*hook)());

    std::shared_ptr<Node> m_Root;
    Components m_Starts;
    Components m_FixedUpdates;
    Components m_Updates;
    Components m_LateUpdates;
    Components m_PostRenders;
    Components m_DoomedComponents;
    std::vector<DoomedNode> m_DoomedNodes;
    /// What was destroyed in this frame. Its memory stays, since its own code may still be running.
    std::vector<std::shared_ptr<Object>> m_Remains;
};

} // namespace quorin
