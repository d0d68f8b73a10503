#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/draw/DrawParts.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Back to front.
NAMED_ENUM(SortingLayer, Background, Default, UI)

/// Something with a place in the one order of drawing and of taps: by layer, then order, then depth
/// (smaller z is nearer), then the order of the tree.
///
/// Under a canvas only the tree counts, for sprites too. What is on another layer than Default there
/// leaves the canvas and takes its own place.
class Sortable : public Component {
public:
    SortingLayer GetLayer() const { return m_Layer; }
    void SetLayer(SortingLayer layer) { m_Layer = layer; }
    int GetOrder() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }

protected:
    explicit Sortable(SortingLayer layer = SortingLayer::Default) : m_Layer(layer) {}

private:
    FIELDS(m_Layer, m_Order)

    SortingLayer m_Layer;
    int m_Order = 0;
};

} // namespace quorin
