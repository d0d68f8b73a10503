/*
 * Reads a PC game's levels, level-up conditions and display texts. Levels are held as text and
 * turned into numbers for each comparison.
 */
#include "config/hall/PcGameCfgs.h"

#include "config/RowSearch.h"
#include "core/language/ToLanguage.h"
#include "core/text/Conversions.h"

namespace quorin {

DefaultConditioin GameLVs::GetLvupCondition() const {
    return DefaultConditioin(LevelUpType, LevelUpValue);
}

int PcGameCfg::MaxLevel() const {
    // The member `GameLVs` hides the type of that name, hence the `quorin::`.
    return HighestOf(GameLVs, [](const quorin::GameLVs& row) { return ToInt(row.Level); });
}

const GameLVs* PcGameCfg::GetGameLVsByLv(int level) const {
    // An unreadable level counts as 0, and must not be taken for "not bought yet".
    if (level == 0)
        return nullptr;
    // Of several rows with the same level, the last one counts.
    return LastRow(GameLVs, [&](const quorin::GameLVs& row) { return ToInt(row.Level) == level; });
}

std::string PcGameCfg::GetGoodsName() const {
    return ToLanguage(NameID);
}

std::string PcGameCfg::GetGoodsDescription() const {
    return ToLanguage(DescriptionID);
}

int PcGameCfgs::GetMaxLevel(std::string_view gameID) const {
    const PcGameCfg* game = FindConfig(gameID);
    // -1 keeps an unknown game apart from one without levels, which gives 0.
    return game ? game->MaxLevel() : -1;
}

} // namespace quorin
