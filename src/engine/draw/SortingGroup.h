#pragma once

#include "engine/draw/Sortable.h"

namespace quorin {

/// Sorts a subtree as one thing, so that nothing comes between its parts. Their own layers, orders and
/// depths count only among themselves; of nested groups, the outermost decides the place.
class SortingGroup : public Sortable {
private:
    void Enlist(DrawParts& parts) override { parts.sortingGroup = this; }
};

} // namespace quorin
