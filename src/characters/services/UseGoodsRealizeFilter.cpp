/*
 * Makes a new realizer on each lookup, from one table of makers keyed by item id.
 */
#include "characters/services/UseGoodsRealizeFilter.h"

namespace quorin {

std::unique_ptr<IUseConsumeRealize> UseGoodsRealizeFilter::Find(std::string_view id) {
    const auto binding = Bindings().find(id);
    return binding == Bindings().end() ? nullptr : binding->second();
}

UseGoodsRealizeFilter::Makers& UseGoodsRealizeFilter::Bindings() {
    // Local to the function, so that it exists as soon as the first static Bind call needs it,
    // whichever source file is initialized first.
    static Makers makers;
    return makers;
}

} // namespace quorin
