#pragma once

#include "engine/draw/Sortable.h"

#include <tuple>

namespace quorin {

/// A place in the order in which things take taps.
struct InputObjectDeepInfo {
    SortingLayer layer = SortingLayer::Default;
    int orderInLayer = 0;
    int depth = 0;
    float zPos = 0;

    /// Whether `a` is in front of `b`: by layer, order and depth, and last by the smaller z.
    static bool IsBigger(const InputObjectDeepInfo& a, const InputObjectDeepInfo& b) {
        return std::tie(a.layer, a.orderInLayer, a.depth, b.zPos) >
               std::tie(b.layer, b.orderInLayer, b.depth, a.zPos);
    }
};

/// A component that takes taps in the world. Its own node needs a `HitBox`.
class ISortingInput2D {
public:
    virtual ~ISortingInput2D() = default;

    virtual InputObjectDeepInfo GetDeepInfo() const = 0;

    virtual void OnDown() {}
    /// A pointer that was pressed over nothing has slid onto it.
    virtual void OnOver() {}
    virtual void OnUp() {}
    /// After `OnUp`, if the press began on it and was short.
    virtual void OnClick() {}
};

/// The sorting group that decides where a node is drawn; empty if it lies in none.
Ref<Sortable> FindOutermostSortingGroup(Node& node);

/// Where a graphic of the UI stands against the sprite buttons of the world: a sprite button behind it
/// takes no tap. A sprite's usual depth of 0 ties below it, so where layer and order tie, the UI covers.
InputObjectDeepInfo GetUIDeepInfo(Node& graphic);

} // namespace quorin
