#pragma once

#include "engine/draw/Sortable.h"

#include "engine/base/Geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace quorin {

class HitBox;

/// Puts the scene into the one order that drawing and taps share. Memory is kept between calls.
///
/// A canvas or sorting group is a *scope*: it takes one place among its neighbours, and its members
/// are sorted among themselves.
class SceneOrder {
public:
    struct Item {
        Node* node = nullptr;
        /// Null for a hit box.
        Drawable* drawable = nullptr;
        /// In the world.
        Rect clip;
        /// Of the groups above.
        float alpha = 1;
        /// The hit box that the item stands for, among tap takers found anywhere.
        const HitBox* hitBox = nullptr;
    };

    /// Back to front. Valid until the next call or the next change to the scene.
    std::span<const Item> FindDrawables(Node& root);
    /// Likewise, what takes a tap at a point of the world.
    std::span<const Item> FindTapTakers(Node& root, Vec2 point);
    /// What takes taps anywhere, each with its clip, for asking about many points of an unchanged scene:
    /// those of `FindTapTakers` are the items among them that `TakesTapAt` the point, in the same order.
    std::span<const Item> FindAllTapTakers(Node& root);
    static bool TakesTapAt(const Item& item, Vec2 point);

private:
    static constexpr int kNoScope = -1;

    /// What a node inherits.
    struct Context {
        int scope = 0;
        /// The scope is a canvas, and not a sorting group or the scene.
        bool keepsTreeOrder = false;
        bool isOnCanvas = false;
        bool hasRaycaster = false;
        bool takesTaps = true;
        float alpha = 1;
        Rect clip;
    };

    /// The members are in the order in which they count.
    struct Rank {
        int scope = 0;
        SortingLayer layer = SortingLayer::Default;
        int order = 0;
        float nearness = 0;
        /// Of the entry, which is the order of the tree.
        int index = 0;

        auto operator<=>(const Rank&) const = default;
    };

    /// An item, or the place of a whole scope.
    struct Entry {
        Item item;
        int opensScope = kNoScope;
    };

    std::span<const Item> Find(Node& root);
    void Visit(Node& node, Context context);
    void EnterCanvas(Node& node, const DrawParts& parts, Context& context);
    void OpenScope(Node& node, const Sortable& owner, Context& context);
    void AddDrawable(Node& node, Drawable& drawable, Context context);
    void AddTapTakers(Node& node, const DrawParts& parts, Context context);
    void Add(const Entry& entry, const Sortable* sortable, const Context& context);
    void SortRanks();
    void Flatten(int scope);

    static void Lift(Context& context);
    static void LeaveCanvasIfLayered(const Sortable* sortable, Context& context);

    /// Unset while looking for drawables.
    std::optional<Vec2> m_TapPoint;
    /// Looking for tap takers at every point: m_TapPoint is then set, but unused.
    bool m_IsAnyPoint = false;
    int m_ScopeCount = 0;
    std::vector<Entry> m_Entries;
    std::vector<Rank> m_Ranks;
    std::vector<Rank> m_SortedRanks;
    /// Where each scope's ranks begin once sorted; one more, where the last ends.
    std::vector<std::ptrdiff_t> m_ScopeStarts;
    std::vector<std::ptrdiff_t> m_ScopeEnds;
    std::vector<Item> m_Items;
};

} // namespace quorin
