#pragma once

#include "engine/draw/Sortable.h"
#include "engine/scene/Node.h"

namespace quorin {

/// Lifts a node above everything else for a while, and later puts it back exactly as it was. It works on
/// controls and on sprites alike.
class SortingOrderLayerTool {
public:
    struct OrderRange {
        int min = 0;
        int max = 0;
    };

    /// A lifted control takes taps only if it has a Raycaster or `takesTaps` gives it one.
    /// Lifting a node again changes its order, but not what `ResetOrder` goes back to.
    static void ForceSetOrder(const Ref<Node>& node, int order, SortingLayer layer = SortingLayer::UI,
                              bool takesTaps = false);
    static void ResetOrder(const Ref<Node>& node);

    /// The orders at which a node and its children are drawn; empty if nothing of them is.
    static std::optional<OrderRange> GetSelfSortingOrderRange(const Node& node);
};

} // namespace quorin
