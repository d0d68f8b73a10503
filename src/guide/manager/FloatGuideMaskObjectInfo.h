#pragma once

#include "engine/draw/Sortable.h"
#include "engine/scene/Node.h"

#include <vector>

namespace quorin {

class BaseGuideMask;
class SortingGroup;
class SpriteRenderer;

/// Lifts one thing above a guide mask by other means than the mask's own, for a script that needs to,
/// and puts it back.
class FloatGuideMaskObjectInfo {
public:
    FloatGuideMaskObjectInfo(Ref<Node> target, Ref<BaseGuideMask> mask)
        : Target_(std::move(target)), Mask_(std::move(mask)) {}
    virtual ~FloatGuideMaskObjectInfo() = default;

    virtual void HeilightOn() = 0;
    virtual void HeilightOff() = 0;

protected:
    /// The order of the mask's own canvas, by which a lifted sprite rises; 0 for a mask without one.
    int LayerOffset() const;

    Ref<Node> Target_;
    Ref<BaseGuideMask> Mask_;
};

/// Moves a control into the mask's highlight parent, in front of all there, and back to the place that
/// it had when this was made.
class FloatGuideMaskObjectInfo_RectTransform final : public FloatGuideMaskObjectInfo {
public:
    FloatGuideMaskObjectInfo_RectTransform(Ref<Node> target, Ref<BaseGuideMask> mask);

    void HeilightOn() override;
    void HeilightOff() override;

private:
    Ref<Node> ParentOrigin_;
    int Sibling = 0;
};

/// Raises each of a set of sortables onto the layer UI, above the mask, and lowers them back to the
/// layer that they had when this was made. Lifting twice raises once.
template <class T>
class FloatGuideMaskObjectInfo_Sortables : public FloatGuideMaskObjectInfo {
public:
    FloatGuideMaskObjectInfo_Sortables(Ref<Node> target, Ref<BaseGuideMask> mask,
                                       const std::vector<Ref<T>>& sorted)
        : FloatGuideMaskObjectInfo(std::move(target), std::move(mask)) {
        for (const Ref<T>& sortable : sorted)
            if (sortable)
                m_Entries.push_back({sortable, sortable->GetOrder(), sortable->GetLayer()});
    }

    void HeilightOn() override {
        const int offset = LayerOffset();
        for (Entry& entry : m_Entries)
            if (entry.sortable && !entry.isOn) {
                entry.sortable->SetOrder(entry.sortable->GetOrder() + offset);
                entry.sortable->SetLayer(SortingLayer::UI);
                entry.isOn = true;
            }
    }

    void HeilightOff() override {
        const int offset = LayerOffset();
        for (Entry& entry : m_Entries)
            if (entry.sortable && entry.isOn) {
                entry.sortable->SetOrder(entry.sortable->GetOrder() - offset);
                entry.sortable->SetLayer(entry.layer);
                entry.isOn = false;
            }
    }

private:
    struct Entry {
        Ref<T> sortable;
        int order = 0;
        SortingLayer layer = SortingLayer::Default;
        bool isOn = false;
    };

    std::vector<Entry> m_Entries;
};

using FloatGuideMaskObjectInfo_SortingGroup = FloatGuideMaskObjectInfo_Sortables<SortingGroup>;
using FloatGuideMaskObjectInfo_SpriteRenderer = FloatGuideMaskObjectInfo_Sortables<SpriteRenderer>;

} // namespace quorin
