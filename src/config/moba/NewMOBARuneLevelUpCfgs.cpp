/*
 * Finds the row for a rune and level, and gathers the goods that a level-up consumes.
 */
#include "config/moba/NewMOBARuneLevelUpCfgs.h"

#include "config/RowSearch.h"
#include "config/rules/EnumCell.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "engine/base/Format.h"

namespace quorin {

std::vector<DefaultGoods> NewMOBARuneLevelUpCfg::GetConsumeGoods() const {
    // The order matters: each id is followed directly by its count.
    return DefaultGoods::Parse(std::vector{NeedConsumeID1, NeedConsumeCount1, NeedConsumeID2,
                                           NeedConsumeCount2, NeedConsumeID3, NeedConsumeCount3});
}

const NewMOBARuneLevelUpCfg* NewMOBARuneLevelUpCfgs::FindConfigByType(MOBARuneEnum type, int level) const {
    // A cell with "2" and one with "consciousness" both match consciousness.
    const auto isOfRune = [&](const Row& row) { return ParseEnumCell<MOBARuneEnum>(row.RuneType) == type; };
    // Separates a rune without rows, which is logged, from a missing level, which quietly gives
    // null.
    if (std::ranges::none_of(DesList(), isOfRune)) {
        LLog::e("符文配置", Format("未配置的符文类型{0}", EnumName(type)));
        return nullptr;
    }
    return LastRow(DesList(), [&](const Row& row) { return ToInt(row.Level, -1) == level && isOfRune(row); });
}

} // namespace quorin
