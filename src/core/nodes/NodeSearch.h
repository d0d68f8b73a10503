#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Node.h"

#include <functional>

// Finding and walking nodes. All of these look at inactive nodes too.

namespace quorin {

using NodeTest = std::function<bool(Node&)>;

/// The first node that passes, `root` included: level by level, or branch by branch.
Ref<Node> BFSVisit(Node& root, const NodeTest& test);
Ref<Node> DFSVisit(Node& root, const NodeTest& test);

/// The nearest node of that name or tag, `root` included.
Ref<Node> FindChild_ByName(Node& root, std::string_view name);
Ref<Node> FindChild_ByTag(Node& root, std::string_view tag);
/// The first node of that name in tree order, with or without `root` itself.
Ref<Node> FindChildGameObjectByName(Node& root, std::string_view name);
Ref<Node> GetChildByName(Node& root, std::string_view name);

/// Follows a '/'-separated path, with `createNew` building what is missing. An empty path gives nothing.
Ref<Node> GetChild(Node& root, std::string_view path, bool createNew);

std::string GetFullPath(const Node& node, bool appendSlashAtLast = false);

/// Visits the children as they are now, so `visit` may move or destroy them.
void ForeachChild(const Node& parent, const std::function<void(Node&)>& visit);
/// Visits the descendants, each node's children together. When `visit` answers true, that child's later
/// siblings are skipped, with all below them. A parent without children is an error.
void ForeachAllSub(Node& parent, const NodeTest& visit);

/// The T on a node; an error if the node is there and has none.
template <class T>
Ref<T> ComponentOrError(const Ref<Node>& node) {
    const Ref<T> component = node ? node->Get<T>() : nullptr;
    if (node && !component)
        LogError("Component is null, type = {0}", TypeName<T>());
    return component;
}

/// The T at a path below `root`.
template <class T>
Ref<T> FindComponent(const Node& root, std::string_view path, bool reportError = true) {
    const Ref<Node> node = root.Find(path);
    if (!reportError)
        return node ? node->Get<T>() : nullptr;
    if (!node)
        LogError("Transform is null, name = {0}", path);
    return ComponentOrError<T>(node);
}

template <class T>
Ref<T> FindComponent_BFS(Node& root, std::string_view name) {
    return ComponentOrError<T>(FindChild_ByName(root, name));
}

template <class T>
Ref<T> FindComponent_DFS(Node& root, std::string_view name) {
    const Ref<Node> node = FindChildGameObjectByName(root, name);
    if (!node)
        LogError("cann't find child transform {0} in {1}", name, root.GetName());
    return ComponentOrError<T>(node);
}

/// One T from each node of the subtree that has any, children before their parent.
template <class T>
std::vector<Ref<T>> FindComponentsInChildren(const Node& root, Search search = Search::All) {
    std::vector<Ref<T>> found;
    if (search == Search::Active && !root.IsActive())
        return found;
    for (const auto& child : root.Children())
        std::ranges::move(FindComponentsInChildren<T>(*child, search), std::back_inserter(found));
    if (const Ref<T> own = root.Get<T>())
        found.push_back(own);
    return found;
}

} // namespace quorin
