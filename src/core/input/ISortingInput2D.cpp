#include "core/input/ISortingInput2D.h"

#include "engine/draw/SortingGroup.h"
#include "engine/scene/Node.h"

namespace quorin {

Ref<Sortable> FindOutermostSortingGroup(Node& node) {
    Ref<Sortable> outermost;
    for (Ref<Node> above = node; above; above = above->GetParent()) {
        if (const auto group = above->Get<SortingGroup>(); group && group->IsEnabled())
            outermost = group;
    }
    return outermost;
}

} // namespace quorin
