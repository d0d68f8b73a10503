/*
 * Finds a node's place in the tap order by walking up through its parents.
 */
#include "core/input/ISortingInput2D.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Node.h"

namespace quorin {

Ref<Sortable> FindOutermostSortingGroup(Node& node) {
    Ref<Sortable> outermost;
    for (Ref<Node> above = node; above; above = above->GetParent()) {
        // Each enabled group higher up replaces the one before, so the last to match is the
        // outermost.
        if (const auto group = above->Get<SortingGroup>(); group && group->IsEnabled())
            outermost = group;
    }
    return outermost;
}

InputObjectDeepInfo GetUIDeepInfo(Node& graphic) {
    Ref<Sortable> place = FindOutermostSortingGroup(graphic);
    // Runs only when no group was found, and stops at the nearest canvas that counts.
    for (Ref<Node> above = graphic; above && !place; above = above->GetParent())
        if (const auto canvas = above->Get<Canvas>(); canvas && (canvas->HasOwnOrder() || canvas->IsRoot()))
            place = canvas;
    return {.layer = place->GetLayer(), .orderInLayer = place->GetOrder(), .depth = 1};
}

} // namespace quorin
