/*
 * Searches, path lookups and walks over a node tree. The name and tag searches wrap BFSVisit or
 * DFSVisit with a test, and so stop at the first match. Which of the two is used decides the
 * winner among nodes that share a name.
 */
#include "core/nodes/NodeSearch.h"

#include "core/text/Strings.h"

#include <queue>
#include <stack>

namespace quorin {

Ref<Node> BFSVisit(Node& root, const NodeTest& test) {
    // The front node is popped in the loop's step, after its children have joined the queue, so
    // shallower nodes are tested first.
    for (std::queue<Node*> queue({&root}); !queue.empty(); queue.pop()) {
        if (test(*queue.front()))
            return queue.front();
        for (const auto& child : queue.front()->Children())
            queue.push(child.get());
    }
    return {};
}

Ref<Node> DFSVisit(Node& root, const NodeTest& test) {
    if (test(root))
        return root;
    for (const auto& child : root.Children()) {
        if (Ref<Node> found = DFSVisit(*child, test))
            return found;
    }
    return {};
}

Ref<Node> FindChild_ByName(Node& root, std::string_view name) {
    return BFSVisit(root, [name](const Node& node) { return node.GetName() == name; });
}

Ref<Node> FindChild_ByTag(Node& root, std::string_view tag) {
    return BFSVisit(root, [tag](const Node& node) { return node.GetTag() == tag; });
}

Ref<Node> FindChildGameObjectByName(Node& root, std::string_view name) {
    return DFSVisit(root, [name](const Node& node) { return node.GetName() == name; });
}

Ref<Node> GetChildByName(Node& root, std::string_view name) {
    // Compares addresses, so a descendant that shares the root's name can still be found.
    return DFSVisit(root, [&](const Node& node) { return &node != &root && node.GetName() == name; });
}

Ref<Node> GetChild(Node& root, std::string_view path, bool createNew) {
    if (path.empty())
        return {};
    Ref<Node> node = root;
    for (const std::string& name : Split(path, '/')) {
        const Ref<Node> child = node->Find(name);
        if (!child && !createNew)
            return {};
        // Each step starts from the node just found or made. With `createNew`, "a/b" under a root
        // that has only "a" makes "b" inside it.
        node = child ? child : Ref(Node::Create(name, node));
    }
    return node;
}

std::string GetFullPath(const Node& node, bool appendSlashAtLast) {
    return appendSlashAtLast ? node.GetPath() + "/" : node.GetPath();
}

void ForeachChild(const Node& parent, const std::function<void(Node&)>& visit) {
    for (const Ref<Node>& child : parent.GetChildren()) {
        if (child)
            visit(*child);
    }
}

void ForeachAllSub(Node& parent, const NodeTest& visit) {
    if (parent.ChildCount() == 0)
        return LogError("ForeachAllSub-NoChild");
    std::stack<Ref<Node>> pending;
    pending.emplace(parent);
    while (!pending.empty()) {
        const Ref<Node> node = std::move(pending.top());
        pending.pop();
        for (const Ref<Node>& child : node->GetChildren()) {
            // Pushed before the visit, so a child that answers true still has its own children
            // visited. If B of A, B, C does so, C is skipped, then B's children are visited before
            // A's.
            pending.push(child);
            if (visit(*child))
                break;
        }
    }
}

} // namespace quorin
