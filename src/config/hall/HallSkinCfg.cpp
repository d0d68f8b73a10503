/*
 * Tells when a skin is on sale and what it puts in a slot.
 */
#include "config/hall/HallSkinCfg.h"

#include "config/RowSearch.h"
#include "core/text/Conversions.h"
#include "save/time/TimeHelper.h"

namespace quorin {

bool HallSkinCfgItem::IsSkinOpen() const {
    // Without exactly a start and an end, the skin is closed. A window from 100 to 200 is open
    // from 101 to 199.
    if (OpenBuyTime.size() != 2)
        return false;
    const std::int64_t now = TimeHelper::GetServerTime_Now();
    return ToLong(OpenBuyTime[0]) < now && now < ToLong(OpenBuyTime[1]);
}

std::optional<std::string> HallSkinCfgItem::GetItemPrefabByDecType(std::string_view decType) const {
    const SkinItem* look = FirstRow(SkinItems, [&](const SkinItem& item) { return item.DecType == decType; });
    return look ? std::optional(look->ItemPrefab) : std::nullopt;
}

} // namespace quorin
