#pragma once

#include "engine/base/AssetName.h"
#include "engine/data/Value.h"
#include "engine/scene/Node.h"

#include <functional>

namespace quorin {

/// Whether a new subtree's root is active.
enum class Activity { AsAuthored, Active, Inactive };

/// A tree of nodes and components to make copies of. Its data has every `extends` resolved already.
///
/// A node is a map. Keys that start with a capital are components, each a map of its fields (and
/// `enabled`); "Class#2" is a second one of a class. The other keys are:
///
///     name, tag, active    `name` replaces the key, so that siblings can share a name
///     at, z                anchored position; depth
///     size                 size beyond the anchors' span
///     anchor               [x, y], [minX, minY, maxX, maxY], or a word that also sets the pivot: Center,
///                          Top, Bottom, Left, Right, TopLeft..., Fill, FillTop, FillBottom, FillLeft,
///                          FillRight, FillX, FillY
///     margin               [left, top, right, bottom] or one number: sets `at` and `size` on the axes
///                          that stretch
///     pivot, scale, rotation
///     children             a map from name to node, back to front
///
/// A reference is looked for among the descendants of its component's node, nearest first, and then
/// from each ancestor in turn.
class Template {
public:
    using AssetListener = std::function<void(AssetKind kind, const Value& name)>;

    Template(std::string name, Value root) : m_Name(std::move(name)), m_Root(std::move(root)) {}

    const std::string& GetName() const { return m_Name; }
    const Value& GetData() const { return m_Root; }

    /// Builds a copy as the last child of `parent`, or at the top of the scene. OnBuilt, and on an active
    /// copy OnCreate and OnEnable, run inside the call. Throws DataError on faulty data.
    Node& Instantiate(const Ref<Node>& parent = {}, Activity activity = Activity::AsAuthored) const;

    /// Builds a copy without any lifecycle call and returns all that is wrong with it. `inspect` may
    /// look at the copy before it is thrown away. Needs a running App.
    std::vector<DataError> Check(const AssetListener& onAsset,
                                 const std::function<void(Node&)>& inspect = {}) const;

private:
    std::string m_Name;
    Value m_Root;
};

/// Copies a live subtree: its nodes, and the listed fields of its registered components.
/// References into the subtree lead into the copy; others stay as they are.
Node& Clone(const Node& source, const Ref<Node>& parent = {}, Activity activity = Activity::AsAuthored);

} // namespace quorin
