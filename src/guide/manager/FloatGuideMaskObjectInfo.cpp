/*
 * Lifts a node by moving it under the mask's highlight parent, and later returns it to the parent
 * and sibling index read in the constructor, so build it while the node is still in its usual
 * place.
 */
#include "guide/manager/FloatGuideMaskObjectInfo.h"

#include "guide/manager/GuideMask.h"

namespace quorin {

int FloatGuideMaskObjectInfo::LayerOffset() const {
    const Ref<GuideMask> mask = Mask_.As<GuideMask>();
    return mask ? mask->LayerOrderBase() : 0;
}

FloatGuideMaskObjectInfo_RectTransform::FloatGuideMaskObjectInfo_RectTransform(Ref<Node> target,
                                                                               Ref<BaseGuideMask> mask)
    : FloatGuideMaskObjectInfo(std::move(target), std::move(mask)) {
    if (Target_) {
        ParentOrigin_ = Target_->GetParent();
        Sibling = Target_->GetSiblingIndex();
    }
}

void FloatGuideMaskObjectInfo_RectTransform::HeilightOn() {
    if (!Target_ || !Mask_)
        return;
    const Ref<GuideMask> mask = Mask_.As<GuideMask>();
    Target_->SetParent(mask ? mask->GetHighlightParent() : Ref<Node>(Mask_->GetNode()));
    Target_->SetAsLastSibling();
}

void FloatGuideMaskObjectInfo_RectTransform::HeilightOff() {
    // A parent that is gone leaves the target where it is rather than at the top of the scene.
    if (!Target_ || !ParentOrigin_)
        return;
    // The parent comes first, because a sibling index counts among the current parent's children:
    // an index of 2 set earlier would apply inside the mask.
    Target_->SetParent(ParentOrigin_);
    Target_->SetSiblingIndex(Sibling);
}

} // namespace quorin
