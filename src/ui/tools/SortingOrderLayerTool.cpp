/*
 * Lifts a node to a forced sorting order and layer, and can later put it back as it was. The first
 * `ForceSetOrder` on a node attaches a `SetOrderInfo`, which picks or adds a component to sort by
 * and saves its state; later calls only change the order and layer. `ResetOrder` restores that
 * state, removes what was added and then the record itself. The range query is separate: it only
 * reads the orders in use around a node.
 */
#include "ui/tools/SortingOrderLayerTool.h"

#include "core/log/LLog.h"
#include "engine/base/Format.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"

namespace quorin {

namespace {

/// Sits on a lifted node and remembers how to put it back.
class SetOrderInfo : public Component {
public:
    void Prepare(bool takesTaps) {
        Node& node = GetNode();
        // A canvas lifts the sprites under it too.
        if (node.GetInParents<Canvas>() && node.GetInChildren<Graphic>(Search::All)) {
            Canvas& canvas = Borrow<Canvas>();
            // Read before the next line overwrites it, since `Reset` has to give this setting
            // back.
            m_HadOwnOrder = canvas.HasOwnOrder();
            canvas.SetOwnOrder(true);
            if (takesTaps)
                Borrow<Raycaster>();
            m_Lifted = canvas;
        } else {
            m_Lifted = Borrow<SortingGroup>();
        }
        m_Layer = m_Lifted->GetLayer();
        m_Order = m_Lifted->GetOrder();
    }

    void Force(int order, SortingLayer layer) const {
        m_Lifted->SetLayer(layer);
        m_Lifted->SetOrder(order);
    }

    void Reset() {
        if (m_Lifted)
            Force(m_Order, m_Layer);
        if (const Ref<Canvas> canvas = m_Lifted.As<Canvas>())
            canvas->SetOwnOrder(m_HadOwnOrder);
        // A raycaster that others put on a borrowed canvas goes with that canvas.
        if (const Ref<Raycaster> raycaster = GetNode().Get<Raycaster>(); raycaster && WasAdded(m_Lifted))
            raycaster->RemoveNow();
        // The raycaster goes before this loop because the canvas stands ahead of it in the list.
        // If it was borrowed as well, its entry here is already empty, hence the test.
        for (const Ref<Component>& added : m_Added)
            if (added)
                added->RemoveNow();
        // Comes last, as it removes this very component. The next `ForceSetOrder` then finds no
        // record and saves the state afresh.
        RemoveNow();
    }

private:
    // Only what the node lacked is added and listed, so `Reset` leaves the node's own components
    // in place.
    template <class T>
    T& Borrow() {
        if (!GetNode().Get<T>())
            m_Added.emplace_back(GetNode().Add<T>());
        return *GetNode().Get<T>();
    }

    bool WasAdded(const Ref<Component>& component) const {
        return std::ranges::find(m_Added, component) != m_Added.end();
    }

    Ref<Sortable> m_Lifted;
    std::vector<Ref<Component>> m_Added;
    SortingLayer m_Layer = SortingLayer::Default;
    int m_Order = 0;
    bool m_HadOwnOrder = false;
};

} // namespace

void SortingOrderLayerTool::ForceSetOrder(const Ref<Node>& node, int order, SortingLayer layer,
                                          bool takesTaps) {
    if (!node)
        return;
    if (!node->IsActiveInTree())
        LLog::w("层级", Format("{0} 未激活，但是尝试修改其层级", node->GetName()));
    // Prepared only once: a second call must not save the forced order as the original one. For
    // the same reason `takesTaps` has an effect only on the first call after a reset.
    if (!node->Get<SetOrderInfo>())
        node->Add<SetOrderInfo>().Prepare(takesTaps);
    node->Get<SetOrderInfo>()->Force(order, layer);
}

void SortingOrderLayerTool::ResetOrder(const Ref<Node>& node) {
    if (const Ref<SetOrderInfo> info = node ? node->Get<SetOrderInfo>() : nullptr)
        info->Reset();
}

// Empty if nothing that sorts is found. The first order found starts the range, so a group at 3
// and a canvas at 10 give 3 to 10, with no 0 mixed in. Layers play no part.
std::optional<SortingOrderLayerTool::OrderRange>
SortingOrderLayerTool::GetSelfSortingOrderRange(const Node& node) {
    std::optional<OrderRange> range;
    const auto include = [&range](const Sortable& sortable) {
        const int order = sortable.GetOrder();
        range = range ? OrderRange{std::min(range->min, order), std::max(range->max, order)}
                      : OrderRange{order, order};
    };
    const auto includeCanvas = [&include](const Ref<Canvas>& canvas) {
        // A nested canvas without an order of its own is left out, as it is drawn in the order of
        // the canvas above it.
        if (canvas && (canvas->IsRoot() || canvas->HasOwnOrder()))
            include(*canvas);
    };

    for (const Ref<SpriteRenderer>& sprite : node.GetAllInChildren<SpriteRenderer>()) {
        // Inside a sorting group the group's order decides against the outside, so the sprite's
        // own order is not counted.
        if (const Ref<SortingGroup> group = sprite->GetNode().GetInParents<SortingGroup>())
            include(*group);
        else
            include(*sprite);
    }
    // Goes all the way up, so the range can include orders from canvases that hold the node, not
    // just from what lies below it.
    for (Ref<Node> above = node.GetParent(); above; above = above->GetParent())
        includeCanvas(above->Get<Canvas>());
    for (const Ref<Canvas>& canvas : node.GetAllInChildren<Canvas>())
        includeCanvas(canvas);
    return range;
}

} // namespace quorin
