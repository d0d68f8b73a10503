/*
 * Lists the ids of the goods that name the given area among their targets. The name is compared as
 * text, so a cell must spell it exactly.
 */
#include "config/esports/GoodsAffectInESportsCfgs.h"

#include <algorithm>

namespace quorin {

std::vector<std::string> GoodsAffectInESportsCfgs::GetUseableGoodsWithType(ESportsAreaTypeEnum type) const {
    const auto area = EnumName(type);
    std::vector<std::string> goodsIDs;
    for (const Row& item : DesList()) {
        if (std::ranges::find(item.TargetAreaType, area) != item.TargetAreaType.end())
            goodsIDs.push_back(item.ID);
    }
    return goodsIDs;
}

} // namespace quorin
